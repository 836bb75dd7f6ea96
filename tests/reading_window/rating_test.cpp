// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/window_driver.h"
#include "support/window_elements.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// A row of five box states as the user sees them: C checked, G grayed, U cleared.
QString box_states(const QWidget& window)
{
    QString states;
    for (const char* name : { "Check1", "Check2", "Check3", "Check4", "Check5" }) {
        switch (element<QCheckBox>(window, name)->checkState()) {
        case Qt::Checked:
            states += u'C';
            break;
        case Qt::PartiallyChecked:
            states += u'G';
            break;
        case Qt::Unchecked:
            states += u'U';
            break;
        }
    }
    return states;
}
}

class RatingTest : public QObject, WindowFixture {
    Q_OBJECT

    // A reading is on screen, waiting for its rating.
    ReadingWindow& window_in_rating_phase()
    {
        ReadingWindow& window = open_reading_window();
        submit_birth_data(window);
        return window;
    }

    void click_boxes(const QString& levels)
    {
        for (const QChar level : levels)
            click_rating_box(*reading_, level.digitValue());
    }

    QStringList tally_field_texts() const
    {
        QStringList texts;
        for (const char* name : tally_fields)
            texts << element<QLineEdit>(*reading_, name)->text();
        return texts;
    }

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void graying_rule_data()
    {
        QTest::addColumn<QString>("clicks"); // the levels clicked, in order
        QTest::addColumn<QString>("states");
        QTest::newRow("nothing") << ""
                                 << "UUUUU";
        QTest::newRow("check 2 grays the others") << "2"
                                                  << "GCGGG";
        QTest::newRow("clearing 2 brings nothing back") << "22"
                                                        << "GUGGG";
        QTest::newRow("a grayed box, clicked, is checked") << "13"
                                                           << "GGCGG";
        QTest::newRow("check, clear, check again") << "444"
                                                   << "GGGCG";
        QTest::newRow("top to bottom") << "12345"
                                       << "GGGGC";
        QTest::newRow("bottom to top") << "54321"
                                       << "CGGGG";
        QTest::newRow("cleared after a gray, then another") << "1135"
                                                            << "GGGGC";
    }

    void graying_rule()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, states);
        const ReadingWindow& window = window_in_rating_phase();
        click_boxes(clicks);
        QCOMPARE(box_states(window), states);
    }

    void space_bar_follows_the_same_rule()
    {
        const ReadingWindow& window = window_in_rating_phase();
        QWidget* box = element(window, "Check4");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box_states(window), "GGGCG");
    }

    void submit_rating_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("counted_level"); // 0: nothing is counted
        QTest::newRow("no box") << "" << 0;
        QTest::newRow("level 1") << "1" << 1;
        QTest::newRow("level 3") << "3" << 3;
        QTest::newRow("level 5") << "5" << 5;
        QTest::newRow("cleared again") << "22" << 0;
        QTest::newRow("a grayed box checked") << "25" << 5;
        QTest::newRow("all grayed or cleared") << "244" << 0;
    }

    void submit_rating()
    {
        QFETCH(QString, clicks);
        QFETCH(int, counted_level);
        const ReadingWindow& window = window_in_rating_phase();
        click_boxes(clicks);
        const QString states = box_states(window);
        ::submit_rating(window);
        if (counted_level == 0) {
            // Nothing changes: same phase, same boxes, tallies still empty.
            QVERIFY(element(window, "Command2")->isVisible());
            QVERIFY(!element(window, "Command1")->isVisible());
            QCOMPARE(box_states(window), states);
            QCOMPARE(tally_field_texts(), QStringList(6, QString()));
            return;
        }
        QStringList expected(5, QStringLiteral("0"));
        expected[counted_level - 1] = QStringLiteral("1");
        expected << QStringLiteral("1");
        QCOMPARE(tally_field_texts(), expected);
        QVERIFY(element(window, "Command1")->isVisible());
        QCOMPARE(box_states(window), "UUUUU");
    }

    // Clearing the boxes after a rating tells whoever listens, the screen reader among them, as
    // for any other change of a box: each box, checked or grayed, turns off once.
    void cleared_boxes_say_so()
    {
        const ReadingWindow& window = window_in_rating_phase();
        click_boxes("4");
        std::vector<std::unique_ptr<QSignalSpy>> toggled, changed;
        for (const char* name : { "Check1", "Check2", "Check3", "Check4", "Check5" }) {
            auto* box = element<QCheckBox>(window, name);
            toggled.push_back(std::make_unique<QSignalSpy>(box, &QCheckBox::toggled));
            changed.push_back(std::make_unique<QSignalSpy>(box, &QCheckBox::stateChanged));
        }
        ::submit_rating(window);
        QCOMPARE(box_states(window), "UUUUU");
        for (std::size_t box = 0; box < toggled.size(); ++box) {
            QCOMPARE(toggled[box]->size(), 1);
            QCOMPARE(toggled[box]->first().first().toBool(), false);
            QCOMPARE(changed[box]->size(), 1);
            QCOMPARE(changed[box]->first().first().toInt(), int(Qt::Unchecked));
        }
        // A cleared box checks again at the next reading's first click.
        submit_birth_data(window);
        click_boxes("4");
        QCOMPARE(box_states(window), "GGGCG");
    }

    void ten_ratings_add_up()
    {
        const ReadingWindow& window = window_in_rating_phase();
        const QString levels = QStringLiteral("1223334445");
        for (const QChar level : levels) {
            click_boxes(level);
            ::submit_rating(window);
            submit_birth_data(window);
        }
        QCOMPARE(tally_field_texts(), QStringList({ "1", "2", "3", "3", "1", "10" }));
    }

    // A reading can be rated once: the rating controls are gone until the next reading.
    void a_reading_is_rated_once()
    {
        const ReadingWindow& window = window_in_rating_phase();
        click_boxes("2");
        ::submit_rating(window);
        for (const char* name : { "Check1", "Check2", "Check3", "Check4", "Check5", "Command2" })
            QVERIFY(!element(window, name)->isVisible());
    }
};

QTEST_MAIN(RatingTest)
#include "rating_test.moc"
