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
    // The socket of the Wayland compositor, as libwayland finds it: WAYLAND_DISPLAY when it is an
    // absolute path, else that name inside `runtime_folder` (XDG_RUNTIME_DIR). Empty without
    // WAYLAND_DISPLAY, and for a name without a runtime folder, which libwayland refuses.
    QByteArray wayland_socket(const QByteArray& runtime_folder) const;
};

// The platform, or Qt's list of platforms to try in turn, to start Qt on; empty when the program
// cannot open a window.
//
// A platform the user named is always obeyed (xcb only when its X display answers). Otherwise Qt
// is handed "xcb;wayland": it starts on X where it can, even inside a Wayland session (through
// Xwayland), since only there can the reading window be placed at the top-left and kept out of
// the task bar, and on Wayland otherwise, which then places the window and shows it in the task
// bar. The list leaves out xcb when no X display answers, for Qt would warn about it on its way to
// Wayland, and wayland when no WAYLAND_DISPLAY is set. What Qt's list lacks is kept here: when
// nothing answers, Qt would abort, and an X display named by -display asks for X alone, not passed
// over for Wayland when it does not answer.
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

    bool found() const { return found_; }
    // Lets the X server go, once the application has a connection of its own.
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
    bool found_ = false;
};
