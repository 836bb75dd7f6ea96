// SPDX-License-Identifier: MIT
// A reading window moved from a screen at scale 1 to one at scale 2 (a laptop beside an external
// monitor) must look exactly as one opened on the second screen. The test runs on two offscreen
// screens side by side, described to Qt's offscreen platform in a configuration file of its own.
#include "support/pixel_differences.h"
#include "support/window_driver.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

namespace {
// The second screen's left edge, in the first screen's pixels: the window fits on either.
constexpr int second_screen_left = 1100;

QJsonObject screen_description(const char* name, int left, double scale)
{
    // A screen's place and size are given in its own pixels.
    return QJsonObject { { "name", name }, { "x", left }, { "y", 0 },
        { "width", int(1100 * scale) }, { "height", int(800 * scale) }, { "logicalDpi", 96 },
        { "logicalBaseDpi", 96 }, { "dpr", scale } };
}

QByteArray two_screens()
{
    const QJsonObject configuration { { "windowFrameMargins", false },
        { "screens",
            QJsonArray { screen_description("scale 1", 0, 1),
                screen_description("scale 2", second_screen_left, 2) } } };
    return QJsonDocument(configuration).toJson();
}
}

class ScreenChangeTest : public QObject, WindowFixture {
    Q_OBJECT

    QScreen* second_screen() const { return QGuiApplication::screens().value(1); }

    // What the reading window paints, at its screen's scale. (The offscreen platform's own
    // screen grab gives the window's size in logical pixels, whatever the scale.)
    static QImage painted(ReadingWindow& window)
    {
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    // Qt smooths the chancery titles' edges a little differently at scale 2 once the same letters
    // were drawn at scale 1 in the process, moved window or not: two windows opened on the second
    // screen, one before and one after a window drawn on the first, differ there by up to 42
    // levels, which the eye does not see. Both phases' texts are drawn at both scales first, so
    // that only the window's own painting is compared.
    void initTestCase()
    {
        start_fixture();
        for (const int left : { 0, second_screen_left }) {
            auto window = std::make_unique<ReadingWindow>(folder_->path());
            window->move(left, 0);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->grab();
            submit_birth_data(*window);
            window->grab();
        }
        end_fixture();
    }
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void the_platform_offers_two_scales()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
        QCOMPARE(screens[1]->geometry().topLeft(), QPoint(second_screen_left, 0));
    }

    // In both phases: the rating phase hides panels the entry phase shows, and shows others.
    void a_moved_window_looks_as_one_opened_there_data()
    {
        QTest::addColumn<bool>("rating_phase");
        QTest::newRow("entry") << false;
        QTest::newRow("rating") << true;
    }

    void a_moved_window_looks_as_one_opened_there()
    {
        QFETCH(bool, rating_phase);
        const auto bring_to_phase = [&] {
            reading_->set_seed_source([] { return 1; });
            if (rating_phase)
                submit_birth_data(*reading_);
        };

        ReadingWindow& moved = open_reading_window();
        QCOMPARE(moved.screen(), QGuiApplication::screens().value(0));
        QCOMPARE(moved.devicePixelRatio(), 1.0);
        bring_to_phase();
        moved.grab(); // drawn once at scale 1, as the user first sees it
        moved.move(second_screen_left, 0);
        QTRY_COMPARE(moved.screen(), second_screen());
        QTRY_COMPARE(moved.devicePixelRatio(), 2.0);
        const QImage after_the_move = painted(moved);
        delete reading_;

        // The window opened on the second screen is placed there before it is first shown.
        reading_ = new ReadingWindow(folder_->path());
        reading_->move(second_screen_left, 0);
        reading_->show();
        QVERIFY(QTest::qWaitForWindowActive(reading_));
        QCOMPARE(reading_->screen(), second_screen());
        QCOMPARE(reading_->devicePixelRatio(), 2.0);
        bring_to_phase();
        const QImage opened_there = painted(*reading_);

        QCOMPARE(after_the_move.size(), QSize(2 * 1018, 2 * 703));
        const QString found = pixel_differences(after_the_move, QStringLiteral("the moved window"),
            opened_there, QStringLiteral("the one opened there"));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

int main(int argc, char* argv[])
{
    // The platform reads its screens when the application starts, so they are described first.
    QTemporaryDir folder;
    const QString description = folder.filePath(QStringLiteral("two_screens.json"));
    QFile file(description);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(two_screens()) <= 0)
        qFatal("Cannot write the screens' description in %s", qPrintable(folder.path()));
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(description));
    QApplication application(argc, argv);
    ScreenChangeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_change_test.moc"
