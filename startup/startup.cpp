// SPDX-License-Identifier: MIT
#include "startup/startup.h"

#include "startup/fonts.h"
#include "startup/french_language.h"
#include "startup/look.h"

#include <QApplication>
#include <QIcon>

void set_up_program()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    speak_french();
    install_font_substitutes();
    show_focus_frame();
    use_plain_face_for_pop_ups();
    // Read once for both windows; each window shows the application's icon unless given its own.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vudurivivu.png")));
}
