// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/calculator_driver.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {
QString combo_text(const QWidget& window, const char* name)
{
    return element<QComboBox>(window, name)->currentText();
}

QStringList entry_texts(const QWidget& window)
{
    return { combo_text(window, "Combo1"), combo_text(window, "Combo2"),
        combo_text(window, "Combo3") };
}
}

// The calculator panel's « Reporter » button, seen from the reading window: it fills the entry
// in the entry phase and does nothing in the rating phase.
class CalculatorHandOverTest : public QObject, WindowFixture {
    Q_OBJECT

    QPushButton* hand_over_button() { return element<QPushButton>(*reading_, "hand_over"); }

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void fills_the_entry_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<std::optional<QTime>>("time");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("decan");
        QTest::addColumn<QString>("ascendant"); // empty when the panel gives none

        // A birth at Lyon on 5 August 1990: Lion, 2ème Décan, and at 14:30 Ascendant Scorpion.
        const QDate lyon(1990, 8, 5);
        QTest::newRow("with an ascendant") << lyon << std::optional<QTime>(QTime(14, 30)) << "Lyon"
                                           << "Lion"
                                           << "2ème Décan"
                                           << "Scorpion";
        // Without an hour or a place the panel gives no ascendant.
        QTest::newRow("hour unknown") << lyon << std::optional<QTime>() << "Lyon"
                                      << "Lion"
                                      << "2ème Décan"
                                      << "";
        QTest::newRow("no place") << lyon << std::optional<QTime>(QTime(14, 30)) << ""
                                  << "Lion"
                                  << "2ème Décan"
                                  << "";
        // 02:30 came twice at Paris that night: two ascendants, and none goes over.
        QTest::newRow("two ascendants")
            << QDate(2024, 10, 27) << std::optional<QTime>(QTime(2, 30)) << "Paris"
            << "Scorpion"
            << "1er Décan"
            << "";
    }

    void fills_the_entry()
    {
        QFETCH(QDate, date);
        QFETCH(std::optional<QTime>, time);
        QFETCH(QString, place);
        QFETCH(QString, sign);
        QFETCH(QString, decan);
        QFETCH(QString, ascendant);

        const ReadingWindow& window = open_reading_window();
        // Nothing is typed in the panel yet: there is nothing to hand over.
        const QStringList at_start = entry_texts(window);
        QVERIFY(!hand_over_button()->isEnabled());
        click(hand_over_button());
        QCOMPARE(entry_texts(window), at_start);

        // A first birth handed over, with its ascendant: Marseille, 3 March 1985, 14:30.
        enter_in_calculator(window, QDate(1985, 3, 3), QTime(14, 30), "Marseille");
        QVERIFY(!QTest::currentTestFailed());
        click(hand_over_button());
        QCOMPARE(entry_texts(window), QStringList({ "Poisson", "Cancer", "2ème Décan" }));

        // Then this one, over it: nothing of the first birth may stay.
        enter_in_calculator(window, date, time, place);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(hand_over_button()->isEnabled());
        click(hand_over_button());
        QCOMPARE(entry_texts(window), QStringList({ sign, ascendant, decan }));
        // Chosen from the lists, as a click in them would.
        const auto* sign_list = element<QComboBox>(window, "Combo1");
        QCOMPARE(sign_list->itemText(sign_list->currentIndex()), sign);
        const auto* ascendant_list = element<QComboBox>(window, "Combo2");
        QCOMPARE(ascendant_list->currentIndex() < 0, ascendant.isEmpty());
        QCOMPARE(QApplication::focusWidget(), element(window, "Command1"));

        // The reading follows what the entry now says.
        submit_birth_data(window);
        QCOMPARE(element<QLabel>(window, "Label3")->text(), sign);
        QCOMPARE(element<QLabel>(window, "Label4")->text(), decan);
        QCOMPARE(element<QLabel>(window, "Label5")->text(),
            ascendant.isEmpty() ? QString() : "Ascendant " + ascendant);

        // After a rating the lists read "?????????"; the next hand-over replaces that too.
        rate(window, 3);
        QVERIFY(element(window, "Command1")->isVisible());
        QVERIFY(hand_over_button()->isEnabled());
        click(hand_over_button());
        QCOMPARE(entry_texts(window), QStringList({ sign, ascendant, decan }));
        QCOMPARE(QApplication::focusWidget(), element(window, "Command1"));
    }

    void does_nothing_while_a_reading_is_rated()
    {
        const ReadingWindow& window = open_reading_window();
        enter_birth_data(window, "Verseau", "Bélier", "3ème Décan");
        submit_birth_data(window);
        enter_in_calculator(window, QDate(1990, 8, 5), QTime(14, 30), "Lyon");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(element<QLabel>(window, "result_sign")->text(), "Lion");

        QVERIFY(!hand_over_button()->isEnabled());
        click(hand_over_button());
        QTest::keyClick(hand_over_button(), Qt::Key_Space);
        QCOMPARE(entry_texts(window), QStringList({ "Verseau", "Bélier", "3ème Décan" }));
        QCOMPARE(element<QLabel>(window, "Label3")->text(), "Verseau");
        QCOMPARE(element<QLabel>(window, "Label5")->text(), "Ascendant Bélier");
        QVERIFY(element(window, "Command2")->isVisible());
        QVERIFY(!element(window, "Command1")->isVisible());
    }
};

QTEST_MAIN(CalculatorHandOverTest)
#include "calculator_hand_over_test.moc"
