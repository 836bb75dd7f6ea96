// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up: a bare Qt window of the reading window's size and
// title, with nothing in it, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("VUDURIVIVU v1.1"));
    window.setFixedSize(1018, 703);
    window.show();
    return application.exec();
}
