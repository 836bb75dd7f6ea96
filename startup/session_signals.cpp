// SPDX-License-Identifier: MIT
#include "startup/session_signals.h"

#include <QApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::array session_signals { SIGTERM, SIGHUP, SIGINT };

// A signal handler may do next to nothing; it writes one byte into this pipe, and the event loop
// does the rest when it reads it.
int signal_pipe[2] = { -1, -1 };

void note_signal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

void close_windows(QSocketNotifier* notifier)
{
    // Once is enough: the signals that follow may fill the pipe, whose writes then fail unheard.
    notifier->setEnabled(false);
    QApplication::closeAllWindows();
    // A window that stayed open would not keep the program from ending.
    QCoreApplication::quit();
}
}

void close_windows_on_session_signals()
{
    if (signal_pipe[0] >= 0)
        return;
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for the end of the session: %s", strerrordesc_np(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(
        notifier, &QSocketNotifier::activated, notifier, [notifier] { close_windows(notifier); });

    struct sigaction action { };
    action.sa_handler = &note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : session_signals)
        ::sigaction(signal, &action, nullptr);
}
