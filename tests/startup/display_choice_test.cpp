// SPDX-License-Identifier: MIT
#include "startup/graphical_display.h"

#include <QTest>

namespace {
DisplaySettings settings_from_row()
{
    QFETCH(QByteArray, qt_qpa_platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland_display);
    QFETCH(QByteArray, arguments);
    return { qt_qpa_platform, display, wayland_display, arguments.split(' ') };
}

void add_settings_columns()
{
    QTest::addColumn<QByteArray>("qt_qpa_platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland_display");
    QTest::addColumn<QByteArray>("arguments");
}
}

// Which platform the program starts Qt on, from the user's settings and whether an X server
// answers, before any window exists.
class DisplayChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void chooses_the_platform_data()
    {
        add_settings_columns();
        // Which of the displays named answer: "X", "Wayland", "both" or "none".
        QTest::addColumn<QByteArray>("answering");
        QTest::addColumn<QByteArray>("platform");
        const auto row = [](const char* name, QByteArray qt_qpa_platform, QByteArray display,
                             QByteArray wayland_display, QByteArray arguments, QByteArray answering,
                             QByteArray platform) {
            QTest::newRow(name) << qt_qpa_platform << display << wayland_display << arguments
                                << answering << platform;
        };

        // Nothing chosen: Qt's list, X first, of the displays there are; nothing when none answers.
        row("X11 session", "", ":0", "", "", "X", "xcb");
        row("Wayland session with Xwayland", "", ":0", "wayland-0", "", "both", "xcb;wayland");
        row("Wayland session without Xwayland", "", "", "wayland-0", "", "Wayland", "wayland");
        row("Wayland session whose X display is gone", "", ":1", "wayland-0", "", "Wayland",
            "wayland");
        row("a Wayland display that does not answer", "", "", "wayland-0", "", "none", "");
        row("no display at all", "", "", "", "", "none", "");
        row("an X display that does not answer", "", ":99", "", "", "none", "");

        // A platform named by the user is obeyed, -platform before QT_QPA_PLATFORM.
        row("QT_QPA_PLATFORM=wayland beside Xwayland", "wayland", ":0", "wayland-0", "", "both",
            "wayland");
        row("QT_QPA_PLATFORM=offscreen without any display", "offscreen", "", "", "", "none",
            "offscreen");
        row("QT_QPA_PLATFORM=xcb without X, in a Wayland session", "xcb", "", "wayland-0", "",
            "Wayland", "");
        row("-platform wayland over QT_QPA_PLATFORM=xcb", "xcb", ":0", "wayland-0",
            "-platform wayland", "both", "wayland");
        row("-platform xcb over QT_QPA_PLATFORM=wayland", "wayland", ":0", "wayland-0",
            "-platform xcb", "both", "xcb");
        row("--platform offscreen", "", "", "", "--platform offscreen", "none", "offscreen");
        row("the last -platform counts", "", "", "", "-platform xcb -platform offscreen", "none",
            "offscreen");
        row("-platform without a name is no choice", "", ":0", "", "-platform", "X", "xcb");
        row("a list named by the user is Qt's to try", "xcb;wayland", "", "wayland-0", "",
            "Wayland", "xcb;wayland");
        row("xcb with its arguments, without X", "xcb:nograb", "", "wayland-0", "", "Wayland", "");
        row("-display without a name is no choice", "", "", "wayland-0", "-display", "Wayland",
            "wayland");

        // -display asks for that X display, and for X.
        row("-display without DISPLAY", "", "", "", "-display :5", "X", "xcb");
        row("-display that does not answer, in a Wayland session", "", ":0", "wayland-0",
            "-display :99", "Wayland", "");
        row("-display in a Wayland session", "", "", "wayland-0", "-display :5", "both", "xcb");
    }

    void chooses_the_platform()
    {
        QFETCH(QByteArray, answering);
        QFETCH(QByteArray, platform);
        const bool x = answering == "X" || answering == "both";
        const bool wayland = answering == "Wayland" || answering == "both";
        QCOMPARE(choose_platform(settings_from_row(), x, wayland), platform);
    }

    void asks_the_x_display_qt_would_use_data()
    {
        add_settings_columns();
        QTest::addColumn<QByteArray>("x_display");

        QTest::newRow("DISPLAY") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray()
                                 << QByteArray(":0");
        QTest::newRow("-display over DISPLAY") << QByteArray() << QByteArray(":0") << QByteArray()
                                               << QByteArray("-display :5") << QByteArray(":5");
        QTest::newRow("--display, among other arguments")
            << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("-platform xcb --display host:3.0 -reverse") << QByteArray("host:3.0");
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                              << QByteArray() << QByteArray();
    }

    void asks_the_x_display_qt_would_use()
    {
        QFETCH(QByteArray, x_display);
        QCOMPARE(settings_from_row().x_display(), x_display);
    }

    // Where the compositor's socket is looked for, as libwayland looks for it.
    void finds_the_wayland_socket_data()
    {
        QTest::addColumn<QByteArray>("wayland_display");
        QTest::addColumn<QByteArray>("runtime_folder");
        QTest::addColumn<QByteArray>("socket");

        QTest::newRow("a name, in the runtime folder")
            << QByteArray("wayland-0") << QByteArray("/run/user/1000")
            << QByteArray("/run/user/1000/wayland-0");
        QTest::newRow("an absolute path, as it is")
            << QByteArray("/tmp/compositor/wayland-1") << QByteArray("/run/user/1000")
            << QByteArray("/tmp/compositor/wayland-1");
        QTest::newRow("an absolute path without a runtime folder")
            << QByteArray("/tmp/wayland-1") << QByteArray() << QByteArray("/tmp/wayland-1");
        QTest::newRow("a name without a runtime folder")
            << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("no WAYLAND_DISPLAY")
            << QByteArray() << QByteArray("/run/user/1000") << QByteArray();
    }

    void finds_the_wayland_socket()
    {
        QFETCH(QByteArray, wayland_display);
        QFETCH(QByteArray, runtime_folder);
        QFETCH(QByteArray, socket);
        const DisplaySettings settings { {}, {}, wayland_display, {} };
        QCOMPARE(settings.wayland_socket(runtime_folder), socket);
    }
};

QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "display_choice_test.moc"
