// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Makes `button` deaf to the second half of a double click (the window system's double-click
// interval and distance decide what that is): a button that appears where another one stood,
// under a user who double-clicks buttons out of habit, is not pressed by the second click.
void ignore_double_clicks(QWidget& button);
