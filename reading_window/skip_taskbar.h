// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Asks the X11 window manager to keep `window` out of the task bar. Qt's xcb backend never sets
// _NET_WM_STATE_SKIP_TASKBAR itself, so it is added to the window's _NET_WM_STATE before the window
// is first mapped (Qt merges its own states with it then). Does nothing on other platforms.
void keep_out_of_taskbar(QWidget& window);
