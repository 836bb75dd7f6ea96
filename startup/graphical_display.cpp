// SPDX-License-Identifier: MIT
#include "startup/graphical_display.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
// Whether a Wayland compositor listens on `socket`; Qt would abort if none did.
bool wayland_answers(const QByteArray& socket)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (socket.isEmpty() || std::size_t(socket.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socket.constData(), socket.size());
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    const bool answers
        = ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(connection);
    return answers;
}

// xcb alone, with or without its arguments (xcb:NAME=VALUE); a list that names it among others
// ("xcb;wayland") is Qt's to try in turn.
bool is_xcb(const QByteArray& platform) { return platform == "xcb" || platform.startsWith("xcb:"); }

// The value of Qt's last `-NAME VALUE` option (also written --NAME), or `fallback` without one.
QByteArray option_value(
    const QList<QByteArray>& arguments, QByteArrayView name, const QByteArray& fallback)
{
    QByteArray value = fallback;
    for (qsizetype at = 0; at + 1 < arguments.size(); ++at) {
        QByteArrayView option(arguments[at]);
        if (option.startsWith("--"))
            option = option.sliced(1);
        if (option.startsWith('-') && option.sliced(1) == name)
            value = arguments[++at];
    }
    return value;
}
}

DisplaySettings DisplaySettings::from_process(int argc, char** argv)
{
    DisplaySettings settings { qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
        qgetenv("WAYLAND_DISPLAY"), {} };
    for (int at = 1; at < argc; ++at)
        settings.arguments.append(argv[at]);
    return settings;
}

QByteArray DisplaySettings::chosen_platform() const
{
    return option_value(arguments, "platform", qt_qpa_platform);
}

QByteArray DisplaySettings::x_display() const
{
    return option_value(arguments, "display", display);
}

bool DisplaySettings::x_display_by_option() const
{
    return !option_value(arguments, "display", {}).isEmpty();
}

QByteArray DisplaySettings::wayland_socket(const QByteArray& runtime_folder) const
{
    if (wayland_display.startsWith('/'))
        return wayland_display;
    if (wayland_display.isEmpty() || runtime_folder.isEmpty())
        return {};
    return runtime_folder + '/' + wayland_display;
}

QByteArray choose_platform(
    const DisplaySettings& settings, bool x_display_answers, bool wayland_display_answers)
{
    const QByteArray chosen = settings.chosen_platform();
    if (!chosen.isEmpty())
        return !is_xcb(chosen) || x_display_answers ? chosen : QByteArray();
    if (settings.x_display_by_option())
        return x_display_answers ? "xcb" : QByteArray();
    if (!x_display_answers && !wayland_display_answers)
        return {};
    QList<QByteArray> platforms;
    if (x_display_answers)
        platforms.append("xcb");
    if (!settings.wayland_display.isEmpty())
        platforms.append("wayland");
    return platforms.join(';');
}

GraphicalDisplay::GraphicalDisplay(int argc, char** argv)
{
    const DisplaySettings settings = DisplaySettings::from_process(argc, argv);
    const QByteArray chosen = settings.chosen_platform();
    const QByteArray display = settings.x_display();
    bool x_display_answers = false;
    // Another platform (Wayland, offscreen, VNC...) asked for by name is Qt's affair.
    if ((chosen.isEmpty() || is_xcb(chosen)) && !display.isEmpty()) {
        connection_ = xcb_connect(display.constData(), nullptr);
        x_display_answers = xcb_connection_has_error(connection_) == 0;
        if (!x_display_answers)
            release();
    }
    // Only asked when it could be chosen: with no platform named and no X display answering.
    const bool wayland_display_answers = chosen.isEmpty() && !x_display_answers
        && wayland_answers(settings.wayland_socket(qgetenv("XDG_RUNTIME_DIR")));
    const QByteArray platform
        = choose_platform(settings, x_display_answers, wayland_display_answers);
    found_ = !platform.isEmpty();
    if (found_) {
        // Qt reads it when the application is built; left alone, Qt would pick Wayland in a
        // Wayland session even where Xwayland answers.
        if (chosen.isEmpty())
            qputenv("QT_QPA_PLATFORM", platform);
        return;
    }

    QByteArray why = display.isEmpty() ? QByteArray("DISPLAY is not set")
                                       : "the X display " + display + " does not answer";
    if (chosen.isEmpty() && !settings.wayland_display.isEmpty() && !settings.x_display_by_option())
        why += ", and the Wayland display " + settings.wayland_display + " does not answer";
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
