// SPDX-License-Identifier: MIT
#include "startup/graphical_display.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include <xcb/xcb.h>

GraphicalDisplay::GraphicalDisplay(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QByteArray display = qgetenv("DISPLAY");
    // Qt's own options, which come before the environment: -platform NAME, and -display NAME for X.
    for (int at = 1; at + 1 < argc; ++at) {
        QByteArrayView option(argv[at]);
        if (option.startsWith("--"))
            option = option.sliced(1);
        if (option == "-platform")
            platform = argv[++at];
        else if (option == "-display")
            display = argv[++at];
    }
    // Another platform (Wayland, offscreen, VNC...) was asked for by name: it is Qt's affair.
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        found_ = true;
        return;
    }
    if (!display.isEmpty()) {
        connection_ = xcb_connect(display.constData(), nullptr);
        found_ = xcb_connection_has_error(connection_) == 0;
        if (!found_)
            release();
    }
    // In a Wayland session Qt chooses Wayland itself.
    if (!found_ && platform.isEmpty() && !qgetenv("WAYLAND_DISPLAY").isEmpty())
        found_ = true;
    if (found_)
        return;

    const QByteArray why = display.isEmpty() ? QByteArray("DISPLAY is not set")
                                             : "the X display " + display + " does not answer";
    const QByteArray line = "vudurivivu: no graphical display found (" + why
        + "); start it from a desktop session, or under a virtual one with xvfb-run\n";
    std::fputs(line.constData(), stderr);
}

GraphicalDisplay::~GraphicalDisplay() { release(); }

void GraphicalDisplay::release()
{
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}
