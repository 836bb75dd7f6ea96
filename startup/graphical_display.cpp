// SPDX-License-Identifier: MIT
#include "startup/graphical_display.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include <xcb/xcb.h>

namespace {
// Whether the X server that DISPLAY names accepts a connection.
bool x_display_answers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}
}

bool graphical_display_found()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Another platform (Wayland, offscreen, VNC...) was asked for by name: it is Qt's affair.
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && x_display_answers())
        return true;
    // In a Wayland session Qt chooses Wayland itself.
    if (platform.isEmpty() && !qgetenv("WAYLAND_DISPLAY").isEmpty())
        return true;

    const QByteArray why = display.isEmpty() ? QByteArray("DISPLAY is not set")
                                             : "the X display " + display + " does not answer";
    std::fprintf(stderr,
        "vudurivivu: no graphical display found (%s); start it from a desktop session, or under "
        "a virtual one with xvfb-run\n",
        why.constData());
    return false;
}
