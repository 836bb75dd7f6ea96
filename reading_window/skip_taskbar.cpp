// SPDX-License-Identifier: MIT
#include "reading_window/skip_taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {
xcb_intern_atom_cookie_t ask_for_atom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, std::strlen(name), name);
}

xcb_atom_t atom_from(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
}

void keep_out_of_taskbar(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers with an interface but no connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Both questions go out before the first answer is awaited: one round trip to the server.
    const xcb_intern_atom_cookie_t state_cookie = ask_for_atom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skip_taskbar_cookie
        = ask_for_atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = atom_from(connection, state_cookie);
    const xcb_atom_t skip_taskbar = atom_from(connection, skip_taskbar_cookie);
    if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
        state, XCB_ATOM_ATOM, 32, 1, &skip_taskbar);
    xcb_flush(connection);
}
