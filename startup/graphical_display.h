// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

struct xcb_connection_t;

// What decides where the program's windows can open: Qt's platform and display settings from the
// environment, before Qt's own command-line options (-platform NAME, -display NAME) override them.
struct DisplaySettings {
    QByteArray qt_qpa_platform; // QT_QPA_PLATFORM
    QByteArray display; // DISPLAY
    QByteArray wayland_display; // WAYLAND_DISPLAY
    QList<QByteArray> arguments; // the program's arguments, without its name

    static DisplaySettings from_process(int argc, char** argv);
    // The platform the user named: -platform, else QT_QPA_PLATFORM; empty when they named none.
    QByteArray chosen_platform() const;
    // The X display Qt's xcb platform would connect to: -display, else DISPLAY.
    QByteArray x_display() const;
    bool x_display_by_option() const;
    // The socket of the Wayland compositor: WAYLAND_DISPLAY, inside XDG_RUNTIME_DIR unless it is a
    // whole path. Empty without WAYLAND_DISPLAY.
    QByteArray wayland_socket(const QByteArray& runtime_folder) const;
};

// The platform to start Qt on; empty when the program cannot open a window.
//
// A platform the user named is always obeyed (xcb only when its X display answers). Otherwise an
// X display that answers wins, even inside a Wayland session (through Xwayland): only there can the
// reading window be placed at the top-left and kept out of the task bar. With no X display,
// Wayland where its compositor answers, which then places the window and shows it in the task
// bar. An X display named by -display asks for X: it is not passed over for Wayland when it does
// not answer.
QByteArray choose_platform(
    const DisplaySettings& settings, bool x_display_answers, bool wayland_display_answers);

// A look, before the application exists, at whether the program can open its windows, and on what
// platform: `argc` and `argv` are the program's, as the application will get them. Without a
// platform that can start, Qt would end the program through an abort; when there is none, this
// says so on standard error in one line, and how to get one. When the user named no platform, it
// sets QT_QPA_PLATFORM to the chosen one for the application to read.
//
// It keeps its connection to the X server until `release` or its end: an X server whose last
// client leaves starts afresh, and for that moment turns away the application's own connection.
class GraphicalDisplay {
public:
    GraphicalDisplay(int argc, char** argv);
    ~GraphicalDisplay();
    GraphicalDisplay(const GraphicalDisplay&) = delete;
    GraphicalDisplay& operator=(const GraphicalDisplay&) = delete;

    bool found() const { return !platform_.isEmpty(); }
    QByteArray platform() const { return platform_; }
    // Lets the X server go, once the application has a connection of its own.
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
    QByteArray platform_;
};
