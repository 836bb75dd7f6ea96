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
        QTest::addColumn<bool>("x_display_answers");
        QTest::addColumn<QByteArray>("platform");

        // Nothing chosen: X where it answers, else Wayland, else nothing.
        QTest::newRow("X11 session") << QByteArray() << QByteArray(":0") << QByteArray()
                                     << QByteArray() << true << QByteArray("xcb");
        QTest::newRow("Wayland session with Xwayland")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray() << true
            << QByteArray("xcb");
        QTest::newRow("Wayland session without Xwayland")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray() << false
            << QByteArray("wayland");
        QTest::newRow("Wayland session whose X display is gone")
            << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray() << false
            << QByteArray("wayland");
        QTest::newRow("no display at all") << QByteArray() << QByteArray() << QByteArray()
                                           << QByteArray() << false << QByteArray();
        QTest::newRow("an X display that does not answer")
            << QByteArray() << QByteArray(":99") << QByteArray() << QByteArray() << false
            << QByteArray();

        // A platform named by the user is obeyed, -platform before QT_QPA_PLATFORM.
        QTest::newRow("QT_QPA_PLATFORM=wayland beside Xwayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray()
            << true << QByteArray("wayland");
        QTest::newRow("QT_QPA_PLATFORM=offscreen without any display")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray() << false
            << QByteArray("offscreen");
        QTest::newRow("QT_QPA_PLATFORM=xcb without X, in a Wayland session")
            << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << QByteArray() << false
            << QByteArray();
        QTest::newRow("-platform wayland over QT_QPA_PLATFORM=xcb")
            << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("-platform wayland") << true << QByteArray("wayland");
        QTest::newRow("-platform xcb over QT_QPA_PLATFORM=wayland")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("-platform xcb") << true << QByteArray("xcb");
        QTest::newRow("--platform offscreen")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("--platform offscreen")
            << false << QByteArray("offscreen");
        QTest::newRow("the last -platform counts")
            << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("-platform xcb -platform offscreen") << false << QByteArray("offscreen");
        QTest::newRow("-platform without a name is no choice")
            << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("-platform") << true
            << QByteArray("xcb");
        QTest::newRow("-display without a name is no choice")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("-display")
            << false << QByteArray("wayland");

        // -display asks for that X display, and for X.
        QTest::newRow("-display without DISPLAY")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("-display :5") << true
            << QByteArray("xcb");
        QTest::newRow("-display that does not answer, in a Wayland session")
            << QByteArray() << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("-display :99") << false << QByteArray();
    }

    void chooses_the_platform()
    {
        QFETCH(bool, x_display_answers);
        QFETCH(QByteArray, platform);
        QCOMPARE(choose_platform(settings_from_row(), x_display_answers), platform);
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
};

QTEST_GUILESS_MAIN(DisplayChoiceTest)
#include "display_choice_test.moc"
