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
        QTest::addColumn<std::optional<QTime>>("time");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("ascendant"); // empty when the panel gives none

        // A birth at Lyon on 5 August 1990: Lion, 2ème Décan, and at 14:30 Ascendant Scorpion.
        QTest::newRow("with an ascendant") << std::optional<QTime>(QTime(14, 30)) << "Lyon"
                                           << "Scorpion";
        // Without an hour or a place the panel gives no ascendant.
        QTest::newRow("hour unknown") << std::optional<QTime>() << "Lyon"
                                      << "";
        QTest::newRow("no place") << std::optional<QTime>(QTime(14, 30)) << ""
                                  << "";
    }

    void fills_the_entry()
    {
        QFETCH(std::optional<QTime>, time);
        QFETCH(QString, place);
        QFETCH(QString, ascendant);

        const ReadingWindow& window = open_reading_window();
        enter_birth_data(window, "Verseau", "Bélier", "3ème Décan");
        enter_in_calculator(window, QDate(1990, 8, 5), time, place);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(hand_over_button()->isEnabled());
        click(hand_over_button());
        // The user's own ascendant stays when the panel gives none.
        const QString ascendant_entered = ascendant.isEmpty() ? "Bélier" : ascendant;
        QCOMPARE(entry_texts(window), QStringList({ "Lion", ascendant_entered, "2ème Décan" }));
        QCOMPARE(element<QComboBox>(window, "Combo1")->currentIndex(), 6);
        QCOMPARE(QApplication::focusWidget(), element(window, "Command1"));

        // The reading follows what the entry now says.
        submit_birth_data(window);
        QCOMPARE(element<QLabel>(window, "Label3")->text(), "Lion");
        QCOMPARE(element<QLabel>(window, "Label4")->text(), "2ème Décan");
        QCOMPARE(element<QLabel>(window, "Label5")->text(), "Ascendant " + ascendant_entered);

        // After a rating the lists read "?????????"; the next hand-over replaces that too.
        rate(window, 3);
        QVERIFY(element(window, "Command1")->isVisible());
        QVERIFY(hand_over_button()->isEnabled());
        click(hand_over_button());
        QCOMPARE(entry_texts(window),
            QStringList({ "Lion", ascendant.isEmpty() ? "?????????" : ascendant, "2ème Décan" }));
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
