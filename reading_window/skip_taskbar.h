// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Asks the X11 window manager to keep `window` out of the task bar. Qt's xcb backend never sets
// _NET_WM_STATE_SKIP_TASKBAR itself, so it is added to the window's _NET_WM_STATE before the window
// is first mapped (Qt merges its own states with it then). Does nothing on other platforms.
//
// Minimizing and maximizing need no property of this kind: Qt's xcb backend already writes the
// window's flags into _MOTIF_WM_HINTS (close, move and resize functions; no minimize or maximize
// button). mutter honours those functions; openbox reads only resizing and moving from them, KWin
// those and closing, and both keep offering to minimize any normal window.
void keep_out_of_taskbar(QWidget& window);
