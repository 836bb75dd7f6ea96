// SPDX-License-Identifier: MIT
#include "startup/startup.h"

#include "startup/fonts.h"
#include "startup/french_language.h"
#include "startup/look.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

void set_up_program()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    finish_listing_program_faces();
    speak_french();
    install_font_substitutes();
    show_focus_frame();
    use_plain_face_for_pop_ups();
    // Wayland docks and task switchers find the program's desktop entry, its name and icon by this
    // id; on X11 the entry's StartupWMClass does the same.
    QGuiApplication::setDesktopFileName(QStringLiteral(VUDURIVIVU_APP_ID));
    // Read once for both windows; each window shows the application's icon unless given its own.
    // The format is named, so that Qt reads the PNG itself instead of first asking every image
    // plug-in whether it knows the file.
    QImageReader icon_file(QStringLiteral(":/vudurivivu.png"), "png");
    icon_file.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon_file.read())));
}
