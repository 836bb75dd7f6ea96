// SPDX-License-Identifier: MIT
#pragma once

// Whether the program can open its windows: a display it can reach, or a platform chosen through
// QT_QPA_PLATFORM that needs none. When there is none, says so on standard error in one line, and
// how to get one. Call before the application exists, which would otherwise end the program
// through an abort.
bool graphical_display_found();
