// SPDX-License-Identifier: MIT
#pragma once

// Makes the program end in order when the session ends (SIGTERM, SIGHUP) or the user presses
// Ctrl+C in its terminal (SIGINT): its windows close as if the user had closed them, and it exits
// with status 0. Call once, when the application exists.
void close_windows_on_session_signals();
