// SPDX-License-Identifier: MIT
// The yardsticks for the program's start-up: a bare Qt window of the reading window's size and
// title, started the same way. Built as bare_window, it holds nothing. Built as picture_window,
// it shows the picture named in VUDURIVIVU_BENCH_PICTURE (a screenshot of the program's first
// frame) as one pixmap: the same pixels, with no text laid out.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("VUDURIVIVU v1.1"));
    window.setFixedSize(1018, 703);
#ifdef WITH_PICTURE
    const QString picture_path = qEnvironmentVariable("VUDURIVIVU_BENCH_PICTURE");
    const QPixmap picture(picture_path);
    if (picture.isNull()) {
        std::fprintf(stderr,
            "picture_window: cannot read the picture '%s' of "
            "VUDURIVIVU_BENCH_PICTURE\n",
            qPrintable(picture_path));
        return 1;
    }
    QLabel label(&window);
    label.setPixmap(picture);
    label.setGeometry(window.rect());
#endif
    window.show();
    return application.exec();
}
