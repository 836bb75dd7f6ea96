// SPDX-License-Identifier: MIT
#pragma once

struct xcb_connection_t;

// A look, before the application exists, at whether the program can open its windows: a display
// it can reach, or a platform chosen through QT_QPA_PLATFORM (or Qt's -platform option) that needs
// none. `argc` and `argv` are the program's, as the application will get them. Without one, Qt
// would end the program through an abort; when there is none, this says so on standard error in
// one line, and how to get one.
//
// It keeps its connection to the X server until `release` or its end: an X server whose last
// client leaves starts afresh, and for that moment turns away the application's own connection.
class GraphicalDisplay {
public:
    GraphicalDisplay(int argc, char** argv);
    ~GraphicalDisplay();
    GraphicalDisplay(const GraphicalDisplay&) = delete;
    GraphicalDisplay& operator=(const GraphicalDisplay&) = delete;

    bool found() const { return found_; }
    // Lets the X server go, once the application has a connection of its own.
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
    bool found_ = false;
};
