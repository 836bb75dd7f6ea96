// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/window_driver.h"
#include "support/window_elements.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// The six figures in the order shown: total, then levels 1 to 5.
QStringList figures(const QWidget& statistics)
{
    QStringList texts;
    for (const char* name : figure_fields)
        texts << element<QLineEdit>(statistics, name)->text();
    return texts;
}

// Activates `window` as a user would by clicking into it, and waits until it is active.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}
}

class StatisticsWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    // A click at `point` of the reading window, delivered to whatever lies there.
    void click_reading_window_at(QPoint point)
    {
        QTest::mouseClick(reading_->windowHandle(), Qt::LeftButton, {}, point);
    }

    QWidget* open_statistics()
    {
        click_reading_window_at(element(*reading_, "Label30")->geometry().center());
        QWidget* statistics = statistics_window();
        if (statistics && !QTest::qWaitForWindowActive(statistics))
            return nullptr;
        return statistics;
    }

    // A reading, rated at `level`.
    void read_and_rate(int level)
    {
        submit_birth_data(*reading_);
        rate(*reading_, level);
    }

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void opens_with_empty_figures_before_any_rating()
    {
        open_reading_window();
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(statistics->windowTitle(), "Statistiques");
        QVERIFY(!statistics->windowIcon().pixmap(32).isNull());
        QCOMPARE(figures(*statistics), QStringList(6, QString()));
        // Non-modal: the reading window goes on working.
        QVERIFY(!QApplication::activeModalWidget());
        submit_birth_data(*reading_);
        QVERIFY(element(*reading_, "Command2")->isVisible());
    }

    void layout_and_captions()
    {
        open_reading_window();
        const QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(statistics->size(), QSize(312, 206));
        const QStringList captions {
            "Nombre de données :", "Choix 1 :", "Choix2 :", "Choix3 :", "Choix4 :", "Choix5 :"
        };
        for (int row = 0; row < captions.size(); ++row) {
            const QLabel* label
                = element<QLabel>(*statistics, qPrintable(QStringLiteral("Label%1").arg(row + 1)));
            QCOMPARE(label->text(), captions[row]);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                qPrintable(captions[row]));
        }
        QCOMPARE(element<QPushButton>(*statistics, "Command1")->text(), "Fermer");
        QCOMPARE(element(*statistics, "Text1")->geometry(), QRect(120, 8, 65, 25));
        QCOMPARE(element(*statistics, "Command1")->geometry(), QRect(184, 160, 73, 33));
        // An ordinary window: resizable, with minimise and maximise buttons.
        QVERIFY(statistics->minimumSize() != statistics->maximumSize());
        QVERIFY(statistics->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }

    void focus_starts_on_fermer_then_the_figures()
    {
        open_reading_window();
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(QApplication::focusWidget(), element(*statistics, "Command1"));
        for (const char* name : figure_fields) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        }
    }

    void shows_the_tallies_data()
    {
        QTest::addColumn<QString>("ratings");
        QTest::addColumn<QStringList>("shown"); // total, then levels 1 to 5
        QTest::newRow("one at level 3") << "3" << QStringList { "1", "0", "0", "1", "0", "0" };
        QTest::newRow("one at level 1") << "1" << QStringList { "1", "1", "0", "0", "0", "0" };
        QTest::newRow("several") << "52255" << QStringList { "5", "0", "2", "0", "0", "3" };
    }

    void shows_the_tallies()
    {
        QFETCH(QString, ratings);
        QFETCH(QStringList, shown);
        open_reading_window();
        for (const QChar level : ratings)
            read_and_rate(level.digitValue());
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(figures(*statistics), shown);
    }

    void figures_change_only_on_activation()
    {
        open_reading_window();
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QVERIFY(activate(reading_));
        read_and_rate(2);
        // Rated while the statistics window stays in the background: its figures stay.
        QCOMPARE(figures(*statistics), QStringList(6, QString()));
        QVERIFY(activate(statistics));
        QCOMPARE(figures(*statistics), QStringList({ "1", "0", "1", "0", "0", "0" }));
    }

    void typed_figures_are_never_written_back()
    {
        open_reading_window();
        read_and_rate(4);
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QLineEdit* total = element<QLineEdit>(*statistics, "Text1");
        total->selectAll();
        QTest::keyClicks(total, "999");
        QCOMPARE(reading_->tally_texts()[total_tally], "1");
        QVERIFY(activate(reading_));
        QVERIFY(activate(statistics));
        QCOMPARE(total->text(), "1");
    }

    void a_second_click_only_brings_it_to_the_front()
    {
        open_reading_window();
        QWidget* first = open_statistics();
        QVERIFY(first);
        QVERIFY(activate(reading_));
        QCOMPARE(open_statistics(), first);
        QCOMPARE(statistics_windows().size(), 1);
    }

    void fermer_destroys_and_the_next_click_rebuilds()
    {
        open_reading_window();
        QPointer<QWidget> first = open_statistics();
        QVERIFY(first);
        element<QLineEdit>(*first, "Text3")->setText("typed");
        click(element(*first, "Command1"));
        QVERIFY(!first->isVisible());
        QTRY_VERIFY(!first);
        QVERIFY(!statistics_window());
        QWidget* second = open_statistics();
        QVERIFY(second);
        QCOMPARE(element<QLineEdit>(*second, "Text3")->text(), QString());
    }

    void close_box_destroys_it()
    {
        open_reading_window();
        QPointer<QWidget> statistics = open_statistics();
        QVERIFY(statistics);
        statistics->close();
        QTRY_VERIFY(!statistics);
    }

    // The hotspot is exactly Label30's rectangle (24, 128, 73 x 25).
    void hotspot_edges_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("opens");
        QTest::newRow("top-left corner") << QPoint(24, 128) << true;
        QTest::newRow("bottom-right corner") << QPoint(96, 152) << true;
        QTest::newRow("left of it") << QPoint(23, 140) << false;
        QTest::newRow("right of it") << QPoint(97, 140) << false;
        QTest::newRow("above it") << QPoint(60, 127) << false;
        QTest::newRow("below it") << QPoint(60, 153) << false;
        QTest::newRow("the sign caption") << QPoint(200, 140) << false;
        QTest::newRow("the left panel") << QPoint(300, 400) << false;
    }

    void hotspot_edges()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, opens);
        open_reading_window();
        click_reading_window_at(point);
        QCOMPARE(statistics_window() != nullptr, opens);
    }

    void no_key_and_no_control_opens_it()
    {
        ReadingWindow& reading = open_reading_window();
        for (const Qt::Key key :
            { Qt::Key_Return, Qt::Key_Space, Qt::Key_F1, Qt::Key_Escape, Qt::Key_S }) {
            QTest::keyClick(&reading, key);
            QTest::keyClick(&reading, key, Qt::AltModifier);
        }
        QVERIFY(!statistics_window());
        for (QPushButton* button : reading.findChildren<QPushButton*>()) {
            if (button->isVisible())
                click(button);
        }
        QVERIFY(!statistics_window());
        QVERIFY(element(reading, "Label30")->focusPolicy() == Qt::NoFocus);
    }

    // The statistics window outlives the reading window and keeps its last figures.
    void outlives_the_reading_window()
    {
        open_reading_window();
        read_and_rate(5);
        QPointer<QWidget> statistics = open_statistics();
        QVERIFY(statistics);
        QVERIFY(activate(reading_));
        reading_->close();
        QTRY_VERIFY(!reading_);
        QVERIFY(statistics);
        QVERIFY(activate(statistics));
        QCOMPARE(figures(*statistics), QStringList({ "1", "0", "0", "0", "0", "1" }));
        QCOMPARE(QApplication::topLevelWidgets().count(), 1);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
