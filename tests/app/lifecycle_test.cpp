// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The program's lifecycle, run in the application's own event loop as the program runs it.
class LifecycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderCopy> folder_;
    QStringList problems_;

    // Runs `steps` one after the other from inside the event loop, and returns the loop's exit
    // status once it ends. A loop still running after ten seconds is stopped with status -1.
    int run_event_loop(QList<std::function<void()>> steps)
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(-1); });
        watchdog.start(10000);
        // Owned here, so that no step can run once this loop has returned.
        QTimer stepper;
        connect(&stepper, &QTimer::timeout, [&] {
            if (!steps.isEmpty())
                steps.takeFirst()();
        });
        stepper.start(50);
        return QApplication::exec();
    }

    void expect(bool condition, const char* what)
    {
        if (!condition)
            problems_ << QString::fromLatin1(what);
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<ProgramFolderCopy>();
        problems_.clear();
    }
    void cleanup() { folder_.reset(); }

    void closing_the_reading_window_ends_the_program()
    {
        QPointer<ReadingWindow> reading = new ReadingWindow(folder_->path());
        const int status = run_event_loop({
            [&] { reading->show(); },
            [&] { reading->close(); },
        });
        QCOMPARE(status, 0);
        QVERIFY(!reading);
    }

    void statistics_window_keeps_the_program_running_until_it_closes()
    {
        QPointer<ReadingWindow> reading = new ReadingWindow(folder_->path());
        QPointer<QWidget> statistics;
        const int status = run_event_loop({
            [&] { reading->show(); },
            [&] {
                submit_birth_data(*reading);
                rate(*reading, 3);
                QTest::mouseClick(reading->windowHandle(), Qt::LeftButton, {},
                    element(*reading, "Label30")->geometry().center());
                statistics = statistics_window();
                expect(statistics, "the hotspot opened no statistics window");
            },
            [&] { reading->activateWindow(); },
            [&] { reading->close(); },
            [&] {
                expect(!reading, "the reading window outlived its close");
                expect(
                    statistics && statistics->isVisible(), "the statistics window closed with it");
                // Activating it now must neither crash nor bring the reading window back.
                statistics->activateWindow();
            },
            [&] {
                expect(
                    statistics->isActiveWindow(), "the statistics window could not be activated");
                expect(
                    element<QLineEdit>(*statistics, "Text1")->text() == u"1", "the total was lost");
                expect(
                    element<QLineEdit>(*statistics, "Text4")->text() == u"1", "level 3 was lost");
                expect(QApplication::topLevelWidgets().size() == 1, "another window came back");
                click(element(*statistics, "Command1"));
            },
        });
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join("; ")));
        QCOMPARE(status, 0);
        QVERIFY(!statistics);
    }

    void closing_the_statistics_window_first_keeps_the_program_running()
    {
        QPointer<ReadingWindow> reading = new ReadingWindow(folder_->path());
        const int status = run_event_loop({
            [&] { reading->show(); },
            [&] {
                QTest::mouseClick(reading->windowHandle(), Qt::LeftButton, {},
                    element(*reading, "Label30")->geometry().center());
            },
            [&] { click(element(*statistics_window(), "Command1")); },
            [&] {
                expect(reading && reading->isVisible(), "the reading window went with it");
                expect(!statistics_window(), "the statistics window was not destroyed");
                reading->close();
            },
        });
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join("; ")));
        QCOMPARE(status, 0);
    }
};

QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
