// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "startup/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    set_up_program();
    auto* reading_window = new ReadingWindow; // deletes itself when the user closes it
    reading_window->show();
    return application.exec();
}
