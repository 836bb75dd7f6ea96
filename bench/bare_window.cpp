// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up: a bare Qt window of the reading window's size and
// title, with nothing in it, started the same way. Built as bare_window_with_label, it shows one
// line of text as well: what a window pays for having fonts at all.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("VUDURIVIVU v1.1"));
    window.setFixedSize(1018, 703);
#ifdef WITH_LABEL
    QLabel label(QStringLiteral("Votre horoscope"), &window);
#endif
    window.show();
    return application.exec();
}
