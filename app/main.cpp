// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "startup/fonts.h"
#include "startup/graphical_display.h"
#include "startup/session_signals.h"
#include "startup/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    GraphicalDisplay display(argc, argv);
    if (!display.found())
        return 1;
    start_listing_program_faces();
    QApplication application(argc, argv);
    display.release();
    set_up_program();
    close_windows_on_session_signals();
    auto* reading_window = new ReadingWindow; // deletes itself when the user closes it
    reading_window->show();
    return application.exec();
}
