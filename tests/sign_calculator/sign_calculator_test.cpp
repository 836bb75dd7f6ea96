// SPDX-License-Identifier: MIT
#include "calculator/folding.h"
#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "calculator/world_places.h"
#include "sign_calculator/sign_calculator.h"
#include "startup/startup.h"
#include "support/calculator_driver.h"
#include "support/user_input.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The font the reading window gives its children.
QFont window_font()
{
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(11);
    return font;
}

// Whether `text` shows whole in `label`: on one line unless the label wraps, and, wrapped, within
// its height.
bool shows_whole(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (!label->wordWrap())
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, room.width(), 10'000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

class SignCalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void starts_empty();
    void fits_its_panel();
    void lets_the_blue_show_through();
    void every_message_fits_data();
    void every_message_fits();
    void reads_what_the_user_types();
    void takes_dates_as_typed_data();
    void takes_dates_as_typed();
    void writes_the_year_in_full_on_leaving_data();
    void writes_the_year_in_full_on_leaving();
    void replaces_the_text_wherever_the_click_lands_data();
    void replaces_the_text_wherever_the_click_lands();
    void keeps_the_calendar_and_the_arrow_keys();
    void arrow_keys_stop_at_the_dates_the_field_holds_data();
    void arrow_keys_stop_at_the_dates_the_field_holds();
    void says_when_the_day_did_not_exist_data();
    void says_when_the_day_did_not_exist();
    void offers_places_of_the_world();
    void keeps_every_letter_typed_after_the_first_click();
    void holds_no_more_than_the_longest_place_name();
    void reads_either_town_whose_names_differ_by_accents();
    void shows_accented_capitals_whole();
    void hands_over_a_single_result_data();
    void hands_over_a_single_result();
    void hands_over_from_the_keyboard();

private:
    template <typename T> T* element(const char* name) { return ::element<T>(*calculator_, name); }

    QLabel* label(const char* name) { return element<QLabel>(name); }

    void enter(QDate date, std::optional<QTime> time, const QString& place)
    {
        enter_in_calculator(*calculator_, date, time, place);
    }

    std::unique_ptr<QWidget> panel_;
    SignCalculator* calculator_ = nullptr;
};

void SignCalculatorTest::initTestCase() { set_up_program(); }

void SignCalculatorTest::init()
{
    set_up_program();
    // The calculator in a blue panel, as in the reading window.
    panel_ = std::make_unique<QWidget>();
    panel_->setFont(window_font());
    panel_->setAutoFillBackground(true);
    QPalette blue = panel_->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    panel_->setPalette(blue);
    panel_->resize(353, 169);
    calculator_ = new SignCalculator(panel_.get());
    calculator_->move(2, 1);
    panel_->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
}

void SignCalculatorTest::cleanup()
{
    panel_.reset();
    calculator_ = nullptr;
}

void SignCalculatorTest::starts_empty()
{
    // Nothing is worked out before the user types a date: no sign, and nothing to hand over.
    auto* date_field = element<QLineEdit>("birth_date");
    QCOMPARE(date_field->text(), QString());
    QCOMPARE(date_field->placeholderText(), QStringLiteral("jj/mm/aaaa"));
    for (const char* row : { "result_sign", "result_decan", "result_ascendant" })
        QCOMPARE(label(row)->text(), QStringLiteral("—"));
    QVERIFY(label("result_note")->text().startsWith(u"Veuillez saisir la date de naissance"));
    auto* button = element<QPushButton>("hand_over");
    QVERIFY(!button->isEnabled());
    QSignalSpy spy(calculator_, &SignCalculator::result_handed_over);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 0);

    retype(date_field, QStringLiteral("05/08/1990"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QVERIFY(button->isEnabled());
    // Emptied again, the field shows its hint and the panel has nothing to give.
    retype(date_field, QString());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("—"));
    QVERIFY(!button->isEnabled());
}

void SignCalculatorTest::fits_its_panel()
{
    QCOMPARE(calculator_->size(), QSize(347, 160));
    QCOMPARE(calculator_->minimumSize(), QSize(347, 160));
    QCOMPARE(calculator_->maximumSize(), QSize(347, 160));
    QCOMPARE(QFontInfo(calculator_->font()).family(), QStringLiteral("Lato"));

    const QRect inside = calculator_->rect();
    for (QWidget* child : calculator_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisible())
            continue;
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
    }
    for (QLabel* caption : calculator_->findChildren<QLabel*>())
        QVERIFY2(shows_whole(caption, caption->text()), qPrintable(caption->objectName()));

    // The fields are as wide as their own text needs.
    for (const auto& [name, text] :
        { std::pair("birth_date", "28/01/1974"), std::pair("birth_time", "07:38") }) {
        const auto* field = element<QLineEdit>(name);
        QStyleOptionFrame option;
        option.initFrom(field);
        const QSize room = field->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
            QSize(field->fontMetrics().horizontalAdvance(QString::fromLatin1(text)) + 4,
                field->fontMetrics().height()),
            field);
        QVERIFY2(field->width() >= room.width(),
            qPrintable(
                QStringLiteral("%1: %2 < %3").arg(name).arg(field->width()).arg(room.width())));
        QVERIFY2(field->height() >= field->minimumSizeHint().height(), name);
    }
    for (const QWidget* control : std::initializer_list<const QWidget*> {
             element<QCheckBox>("time_unknown"), element<QPushButton>("hand_over") }) {
        QVERIFY2(
            control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        QVERIFY2(
            control->height() >= control->sizeHint().height(), qPrintable(control->objectName()));
    }

    // A note no place of the list can bring, measured against the note's room all the same.
    const Place polar { u"Rovaniemi", 66.5, 25.72, "Europe/Helsinki" };
    const QString polar_note = calculate_sign(QDate(1990, 8, 5), QTime(22, 20), &polar).note;
    QVERIFY(polar_note.contains(u"l'écliptique se confond presque avec l'horizon"));
    QVERIFY(shows_whole(label("result_note"), polar_note));

    // The longest place name shows whole in the place field.
    const QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
    const QFontMetrics metrics(place_text->font());
    int widest = 0;
    for (const Place& place : known_places())
        widest = std::max(widest, metrics.horizontalAdvance(place.name.toString()));
    QVERIFY2(widest + 6 <= place_text->width(),
        qPrintable(QStringLiteral("%1 px for %2").arg(place_text->width()).arg(widest)));
}

void SignCalculatorTest::lets_the_blue_show_through()
{
    const QColor blue(0, 0, 255);
    for (QLabel* caption : calculator_->findChildren<QLabel*>())
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(element<QCheckBox>("time_unknown")->palette().color(QPalette::WindowText),
        QColor(Qt::white));

    const QImage shown = panel_->grab().toImage();
    const QPoint origin = calculator_->pos();
    // Empty room right of the sign, and the calculator's last row of pixels.
    const QLabel* sign = label("result_sign");
    QCOMPARE(shown.pixelColor(origin + sign->geometry().topRight() + QPoint(-2, 2)), blue);
    QCOMPARE(shown.pixelColor(origin + QPoint(calculator_->width() - 2, calculator_->height() - 1)),
        blue);

    // A caption is drawn in white on that blue.
    const QLabel* caption = label("result_sign_label");
    const QRect area = caption->geometry().translated(origin);
    bool white_seen = false;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            QVERIFY2(pixel.blue() >= 200, qPrintable(pixel.name()));
            white_seen = white_seen || (pixel.red() > 220 && pixel.green() > 220);
        }
    QVERIFY(white_seen);
}

void SignCalculatorTest::every_message_fits_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<std::optional<QTime>>("time");
    QTest::addColumn<QString>("place");

    const std::optional<QTime> unknown;
    QTest::newRow("equinox, time known, no place")
        << QDate(2024, 3, 20) << std::optional<QTime>(QTime(4, 5)) << "";
    QTest::newRow("equinox, time unknown, no place") << QDate(2024, 3, 20) << unknown << "";
    QTest::newRow("solstice day, time unknown: longest sign and decan")
        << QDate(2021, 12, 22) << unknown << "Nouméa";
    QTest::newRow("decan changes, time unknown")
        << QDate(2024, 3, 30) << unknown << "Saint-Pierre (Saint-Pierre-et-Miquelon)";
    QTest::newRow("time skipped, long place name") << QDate(2024, 3,
        10) << std::optional<QTime>(QTime(2, 30)) << "Saint-Pierre (Saint-Pierre-et-Miquelon)";
    QTest::newRow("time repeated")
        << QDate(2024, 10, 27) << std::optional<QTime>(QTime(2, 30)) << "Paris";
    // Saint-Pierre-et-Miquelon set its clocks back on the day the Sun passed 10° of Scorpion:
    // the longest note, two sentences.
    QTest::newRow("time repeated on a decan change") << QDate(2014, 11,
        2) << std::optional<QTime>(QTime(1, 30)) << "Saint-Pierre (Saint-Pierre-et-Miquelon)";
    QTest::newRow("place unknown")
        << QDate(1990, 8, 5) << std::optional<QTime>(QTime(14, 30)) << "Atlantide";
    QTest::newRow("place shared") << QDate(1990, 8, 5) << std::optional<QTime>(QTime(14, 30))
                                  << "Saint-Denis";
    QTest::newRow("place shared by many, far away")
        << QDate(1990, 8, 5) << std::optional<QTime>(QTime(14, 30)) << "Springfield";
    QTest::newRow("date out of range")
        << QDate(1899, 12, 31) << std::optional<QTime>(QTime(12, 0)) << "Paris";
}

void SignCalculatorTest::every_message_fits()
{
    QFETCH(QDate, date);
    QFETCH(std::optional<QTime>, time);
    QFETCH(QString, place);

    enter(date, time, place);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!label("result_note")->text().isEmpty());
    for (const char* name : { "result_sign", "result_decan", "result_ascendant", "result_note" })
        QVERIFY2(shows_whole(label(name), label(name)->text()),
            qPrintable(QStringLiteral("%1: %2").arg(name, label(name)->text())));
}

void SignCalculatorTest::reads_what_the_user_types()
{
    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Lyon"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_decan")->text(), QStringLiteral("2ème Décan"));
    // 12:30 UTC at Lyon, one of the ascendants checked against the horizon reference.
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("Scorpion"));
    QCOMPARE(label("result_note")->text(), QString());

    // Time unknown: the time field is set aside, and the ascendant with it.
    auto* unknown = element<QCheckBox>("time_unknown");
    QTest::mouseClick(unknown, Qt::LeftButton, {}, QPoint(6, unknown->height() / 2));
    QVERIFY(unknown->isChecked());
    QVERIFY(!element<QLineEdit>("birth_time")->isEnabled());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("—"));
    QVERIFY(label("result_note")->text().contains(u"L'ascendant demande l'heure"));

    // A place the list does not hold: the sign and decan as without a place, and a message.
    enter(QDate(1990, 8, 5), std::nullopt, QStringLiteral("Atlantide"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_decan")->text(), QStringLiteral("2ème Décan"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("—"));
    QVERIFY(label("result_note")->text().contains(u"ne figure pas dans la liste"));

    // A misspelt one: the names it may stand for, in the note and in the list.
    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Marseile"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("—"));
    QVERIFY2(label("result_note")->text().contains(u"Vouliez-vous dire : Marseille ?"),
        qPrintable(label("result_note")->text()));
    QLineEdit* place_line = element<QComboBox>("birth_place")->lineEdit();
    retype(place_line, QStringLiteral("Marseile"));
    QCompleter* completer = place_line->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->model()->index(0, 0).data().toString(), QStringLiteral("Marseille"));

    // Where the place lies, written after it, is read as such.
    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Marseille 13008"));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(label("result_ascendant")->text() != QStringLiteral("—"));

    // No place: Paris time, said so.
    enter(QDate(2024, 3, 20), std::nullopt, QString());
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Poisson ou Bélier, selon l'heure"));
    QVERIFY(label("result_note")->text().contains(u"l'heure de Paris"));

    // The arrow key walks the list of places, which starts with Abidjan.
    auto* places = element<QComboBox>("birth_place");
    QTest::keyClick(places, Qt::Key_Down);
    QCOMPARE(places->currentText(), QStringLiteral("Abidjan"));
    QVERIFY(!label("result_note")->text().contains(u"l'heure de Paris"));
}

void SignCalculatorTest::takes_dates_as_typed_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("in_note");

    // 28 January 1974, 07:38 in Paris: the Sun at 8° of Verseau.
    QTest::newRow("28/01/1974 07:38") << "28/01/1974"
                                      << "07:38"
                                      << "Verseau"
                                      << "";
    QTest::newRow("28.01.1974 7:38") << "28.01.1974"
                                     << "7:38"
                                     << "Verseau"
                                     << "";
    QTest::newRow("28011974 7h38") << "28011974"
                                   << "7h38"
                                   << "Verseau"
                                   << "";
    QTest::newRow("28/1/1974 0738") << "28/1/1974"
                                    << "0738"
                                    << "Verseau"
                                    << "";
    QTest::newRow("28 janvier 1974") << "28 janvier 1974"
                                     << "07:38"
                                     << "Verseau"
                                     << "";
    // Refused: a message, and no result, not even the one shown before.
    QTest::newRow("31/02/1990") << "31/02/1990"
                                << "07:38"
                                << "—"
                                << "Cette date n'existe pas";
    QTest::newRow("one-digit year") << "28/01/7"
                                    << "07:38"
                                    << "—"
                                    << "Date incomplète";
    QTest::newRow("year being typed") << "28/01/197"
                                      << "07:38"
                                      << "—"
                                      << "Date incomplète";
    QTest::newRow("no date") << ""
                             << "07:38"
                             << "—"
                             << "Veuillez saisir la date";
    QTest::newRow("not a date") << "demain"
                                << "07:38"
                                << "—"
                                << "Date illisible";
    QTest::newRow("25:00") << "28/01/1974"
                           << "25:00"
                           << "—"
                           << "Cette heure n'existe pas";
    QTest::newRow("hour alone") << "28/01/1974"
                                << "7"
                                << "—"
                                << "Heure incomplète";
    QTest::newRow("no time") << "28/01/1974"
                             << ""
                             << "—"
                             << "Heure inconnue";
    QTest::newRow("year out of range") << "28/01/1874"
                                       << "07:38"
                                       << "—"
                                       << "de 1900 à 2099";
}

void SignCalculatorTest::takes_dates_as_typed()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, sign);
    QFETCH(QString, in_note);

    // A result on screen first, for another date.
    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Paris"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));

    retype(element<QLineEdit>("birth_date"), date);
    retype(element<QLineEdit>("birth_time"), time);
    QCOMPARE(element<QLineEdit>("birth_date")->text(), date);
    QCOMPARE(label("result_sign")->text(), sign);
    if (sign == u"—") {
        QCOMPARE(label("result_decan")->text(), sign);
        QCOMPARE(label("result_ascendant")->text(), sign);
    } else {
        QCOMPARE(label("result_decan")->text(), QStringLiteral("1er Décan"));
        QVERIFY(label("result_ascendant")->text() != u"—");
    }
    QVERIFY2(
        label("result_note")->text().contains(in_note), qPrintable(label("result_note")->text()));
    QVERIFY2(shows_whole(label("result_note"), label("result_note")->text()),
        qPrintable(label("result_note")->text()));
}

void SignCalculatorTest::writes_the_year_in_full_on_leaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leaving_key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sign");

    // The century is the latest not in the future, from 1985 to 2084 (the years these rows hold).
    QTest::newRow("3/3/85, Tab") << "3/3/85" << int(Qt::Key_Tab) << "03/03/1985"
                                 << "Poisson";
    QTest::newRow("03.03.85, Return") << "03.03.85" << int(Qt::Key_Return) << "03/03/1985"
                                      << "Poisson";
    QTest::newRow("3 MARS 85, Shift+Tab") << "3 MARS 85" << int(Qt::Key_Backtab) << "03/03/1985"
                                          << "Poisson";
    QTest::newRow("le 3 mars 85") << "le 3 mars 85" << int(Qt::Key_Tab) << "03/03/1985"
                                  << "Poisson";
    QTest::newRow("28/01/05: this century") << "28/01/05" << int(Qt::Key_Tab) << "28/01/2005"
                                            << "Verseau";
    // A year in four digits is left as typed, and so is a date still incomplete.
    QTest::newRow("le 3 mars 1985") << "le 3 mars 1985" << int(Qt::Key_Tab) << "le 3 mars 1985"
                                    << "Poisson";
    QTest::newRow("3/3/8") << "3/3/8" << int(Qt::Key_Tab) << "3/3/8"
                           << "—";
}

void SignCalculatorTest::writes_the_year_in_full_on_leaving()
{
    QFETCH(QString, typed);
    QFETCH(int, leaving_key);
    QFETCH(QString, shown);
    QFETCH(QString, sign);

    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Paris"));
    QVERIFY(!QTest::currentTestFailed());
    auto* field = element<QLineEdit>("birth_date");
    retype(field, typed);
    // Read as typed at once, and written out only once the user is done with it.
    QCOMPARE(field->text(), typed);
    QCOMPARE(label("result_sign")->text(), sign);
    QTest::keyClick(field, static_cast<Qt::Key>(leaving_key),
        leaving_key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    if (leaving_key != Qt::Key_Return)
        QTRY_VERIFY(!field->hasFocus());
    QCOMPARE(field->text(), shown);
    QCOMPARE(label("result_sign")->text(), sign);
}

void SignCalculatorTest::replaces_the_text_wherever_the_click_lands_data()
{
    QTest::addColumn<double>("across");
    QTest::newRow("on the day") << 0.15;
    QTest::newRow("on the month") << 0.45;
    QTest::newRow("on the year") << 0.8;
    QTest::newRow("after the text") << 0.98;
}

void SignCalculatorTest::replaces_the_text_wherever_the_click_lands()
{
    QFETCH(double, across);

    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Paris"));
    QVERIFY(!QTest::currentTestFailed());
    element<QComboBox>("birth_place")->setFocus();
    for (const auto& [name, typed] :
        { std::pair("birth_date", "28/01/1974"), std::pair("birth_time", "07:38") }) {
        auto* field = element<QLineEdit>(name);
        const QPoint spot(static_cast<int>(field->width() * across), field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, {}, spot);
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, QString::fromLatin1(typed));
        QCOMPARE(field->text(), QString::fromLatin1(typed));
        // A second click places the cursor, to mend one figure.
        QTest::mouseClick(field, Qt::LeftButton, {}, spot);
        QVERIFY(!field->hasSelectedText());
    }
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Verseau"));
}

void SignCalculatorTest::keeps_the_calendar_and_the_arrow_keys()
{
    enter(QDate(1974, 1, 28), QTime(7, 38), QStringLiteral("Paris"));
    QVERIFY(!QTest::currentTestFailed());
    auto* date_field = element<QLineEdit>("birth_date");

    // The button drops a French calendar down at the typed date; Alt+Down does too.
    // It is built when first asked for, not with the panel.
    QVERIFY(!calculator_->findChild<QCalendarWidget*>());
    QTest::mouseClick(element<QToolButton>("birth_date_calendar"), Qt::LeftButton);
    auto* calendar = calculator_->findChild<QCalendarWidget*>("birth_date_calendar_grid");
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(1974, 1, 28));
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QVERIFY(!element<QToolButton>("birth_date_calendar")->accessibleName().isEmpty());
    // A click on another day puts it in the field and closes the calendar.
    auto* days = calendar->findChild<QTableView*>();
    QVERIFY(days);
    calendar->setSelectedDate(QDate(1974, 2, 20));
    const QRect day = days->visualRect(days->currentIndex());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, day.center());
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(date_field->text(), QStringLiteral("20/02/1974"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Poisson"));

    date_field->setFocus();
    QTest::keyClick(date_field, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->selectedDate(), QDate(1974, 2, 20));
    QTest::keyClick(days, Qt::Key_Escape);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(date_field->text(), QStringLiteral("20/02/1974"));

    // The arrow keys step the part the cursor stands in, and the result follows.
    date_field->setFocus();
    date_field->setCursorPosition(4);
    QTest::keyClick(date_field, Qt::Key_Down);
    QCOMPARE(date_field->text(), QStringLiteral("20/01/1974"));
    QCOMPARE(date_field->cursorPosition(), 4);
    // The Sun enters Verseau at about 11:45 UTC on 20 January 1974.
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Capricorne"));
    date_field->setCursorPosition(0);
    QTest::keyClick(date_field, Qt::Key_Up);
    QCOMPARE(date_field->text(), QStringLiteral("21/01/1974"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Verseau"));
    QTest::keyClick(date_field, Qt::Key_PageDown);
    QCOMPARE(date_field->text(), QStringLiteral("11/01/1974"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Capricorne"));

    auto* time_field = element<QLineEdit>("birth_time");
    time_field->setFocus();
    time_field->setCursorPosition(4);
    QTest::keyClick(time_field, Qt::Key_Up);
    QCOMPARE(time_field->text(), QStringLiteral("07:39"));
    time_field->setCursorPosition(1);
    QTest::keyClick(time_field, Qt::Key_Down);
    QCOMPARE(time_field->text(), QStringLiteral("06:39"));
}

void SignCalculatorTest::arrow_keys_stop_at_the_dates_the_field_holds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("31/12/9999, day up") << "31/12/9999" << 1 << Qt::Key_Up << "31/12/9999";
    QTest::newRow("15/12/9999, month up") << "15/12/9999" << 4 << Qt::Key_Up << "31/12/9999";
    QTest::newRow("9995, ten years up") << "28/01/9995" << 9 << Qt::Key_PageUp << "31/12/9999";
    QTest::newRow("01/01/0001, day down") << "01/01/0001" << 0 << Qt::Key_Down << "01/01/0001";
    QTest::newRow("0005, ten years down") << "28/01/0005" << 10 << Qt::Key_PageDown << "01/01/0001";
}

void SignCalculatorTest::arrow_keys_stop_at_the_dates_the_field_holds()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(Qt::Key, key);
    QFETCH(QString, shown);

    auto* date_field = element<QLineEdit>("birth_date");
    retype(date_field, typed);
    date_field->setCursorPosition(cursor);
    QTest::keyClick(date_field, key);
    QTest::keyClick(date_field, key);
    QCOMPARE(date_field->text(), shown);
    QCOMPARE(date_field->cursorPosition(), cursor);
    // The year is read, and refused for what it is, not as a date being typed.
    QVERIFY2(label("result_note")->text().contains(u"de 1900 à 2099"),
        qPrintable(label("result_note")->text()));
}

void SignCalculatorTest::says_when_the_day_did_not_exist_data()
{
    QTest::addColumn<std::optional<QTime>>("time");
    QTest::addColumn<QString>("note");

    // Samoa's clocks went from the end of 29 December 2011 straight to 31 December.
    QTest::newRow("hour unknown") << std::optional<QTime>()
                                  << "À Apia (Samoa), le 30/12/2011 n'a pas existé : les horloges "
                                     "sont passées de UTC-10 à UTC+14. Veuillez vérifier la date "
                                     "de naissance.";
    QTest::newRow("hour given")
        << std::optional<QTime>(QTime(8, 22))
        << "À Apia (Samoa), l'heure 08:22 n'a pas existé ce jour-là : les horloges sont passées de "
           "UTC-10 à UTC+14. Veuillez vérifier l'heure de naissance.";
}

void SignCalculatorTest::says_when_the_day_did_not_exist()
{
    QFETCH(std::optional<QTime>, time);
    QFETCH(QString, note);

    enter(QDate(2011, 12, 30), time, QStringLiteral("Apia"));
    QVERIFY(!QTest::currentTestFailed());
    for (const char* name : { "result_sign", "result_decan", "result_ascendant" })
        QCOMPARE(label(name)->text(), QStringLiteral("—"));
    QCOMPARE(label("result_note")->text(), note);
    QVERIFY(shows_whole(label("result_note"), note));
}

void SignCalculatorTest::offers_places_of_the_world()
{
    enter(QDate(1990, 8, 5), QTime(14, 30), QString());
    QVERIFY(!QTest::currentTestFailed());
    QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();

    // Curated places first, then the world's, with their countries.
    retype(place_text, QStringLiteral("lond"));
    QCompleter* completer = place_text->completer();
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int row = 0; row < completer->model()->rowCount(); ++row)
        offered << completer->model()->index(row, 0).data().toString();
    // London is offered under its French name alone, first of the world's.
    QVERIFY2(offered.indexOf("Londres (Royaume-Uni)") >= 0, qPrintable(offered.join(u", ")));
    QVERIFY2(!offered.contains("London (Royaume-Uni)"), qPrintable(offered.join(u", ")));
    QVERIFY2(offered.indexOf("Londres (Royaume-Uni)") < offered.indexOf("London (Canada)"),
        qPrintable(offered.join(u", ")));
    QVERIFY2(offered.indexOf("Longueuil") < offered.indexOf("Londres (Royaume-Uni)"),
        qPrintable(offered.join(u", ")));
    // Unfinished, the name designates no place: the sign as without one.
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("—"));

    // The name alone is shared: the note says by whom.
    retype(place_text, QStringLiteral("London"));
    QVERIFY2(label("result_note")->text().contains(u"Londres (Royaume-Uni), London (Canada)"),
        qPrintable(label("result_note")->text()));
    QVERIFY(shows_whole(label("result_note"), label("result_note")->text()));

    // Picked from the list: the one in Ontario.
    retype(place_text, QStringLiteral("london"));
    QTRY_VERIFY(completer->popup()->isVisible());
    const QModelIndexList canada
        = completer->completionModel()->match(completer->completionModel()->index(0, 0),
            Qt::DisplayRole, "London (Canada)", 1, Qt::MatchExactly);
    QCOMPARE(canada.size(), 1);
    QAbstractItemView* popup = completer->popup();
    popup->setCurrentIndex(canada.first());
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(place_text->text(), QStringLiteral("London (Canada)"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QVERIFY(label("result_ascendant")->text() != u"—");

    // St for Saint, and a place followed by where it lies.
    for (const QString& typed : { QStringLiteral("st-etienne"), QStringLiteral("Lyon 3e") }) {
        retype(place_text, typed);
        QVERIFY2(label("result_ascendant")->text() != u"—", qPrintable(typed));
        QVERIFY2(!label("result_note")->text().contains(u"ne figure pas"),
            qPrintable(label("result_note")->text()));
    }

    // A French name; then Tromsø, beyond the Arctic Circle, where the ecliptic rises all the same.
    retype(place_text, QStringLiteral("Hanoï"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QVERIFY(label("result_ascendant")->text() != u"—");
    retype(place_text, QStringLiteral("Tromsø"));
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("Scorpion"));
}

void SignCalculatorTest::keeps_every_letter_typed_after_the_first_click()
{
    // The world's cities are in the program itself: the first click into the field has nothing
    // to read, and the letters typed straight after it are all kept, each one narrowing the list.
    QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
    QTest::mouseClick(place_text, Qt::LeftButton);
    QVERIFY(place_text->hasFocus());
    QCompleter* completer = place_text->completer();
    QString typed;
    for (const QChar letter : QStringLiteral("Londr")) {
        QTest::keyClick(place_text, letter.toLatin1());
        typed += letter;
        QCOMPARE(place_text->text(), typed);
        QVERIFY(completer->popup()->isVisible());
        QVERIFY(completer->model()->rowCount() > 0);
        for (int row = 0; row < completer->model()->rowCount(); ++row) {
            const QString name = completer->model()->index(row, 0).data().toString();
            QVERIFY2(folded_name(name).contains(folded_name(typed)), qPrintable(name));
        }
    }
    QCOMPARE(
        completer->model()->index(0, 0).data().toString(), QStringLiteral("Londres (Royaume-Uni)"));
}

void SignCalculatorTest::reads_either_town_whose_names_differ_by_accents()
{
    // Malkapur and Malkāpur are two towns of Maharashtra whose names differ only by an accent, so
    // the search finds both for either: each, chosen from the list, is the one town with that
    // exact name and gives a reading, with no « Plusieurs lieux portent ce nom ».
    enter(QDate(1990, 8, 5), QTime(14, 30), QString());
    QVERIFY(!QTest::currentTestFailed());
    QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
    for (const QString& name : { QStringLiteral("Malkapur (Maharashtra, Inde)"),
             QStringLiteral("Malkāpur (Maharashtra, Inde)") }) {
        retype(place_text, QStringLiteral("malkapur (m"));
        QAbstractItemView* popup = place_text->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        const QModelIndexList rows = popup->model()->match(
            popup->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QTest::mouseClick(
            popup->viewport(), Qt::LeftButton, {}, popup->visualRect(rows.first()).center());
        QCOMPARE(place_text->text(), name);
        QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
        QVERIFY2(!label("result_note")->text().contains(u"Plusieurs lieux"),
            qPrintable(label("result_note")->text()));
    }
}

void SignCalculatorTest::holds_no_more_than_the_longest_place_name()
{
    // Longer text names no place, and a paste of thousands of accents must not freeze the field.
    qsizetype longest = 0;
    for (const Place& place : known_places())
        longest = std::max(longest, place.name.size());
    for (qsizetype row = 0; row < world_city_count(); ++row)
        longest = std::max(longest, world_city_name(row).size());
    QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
    QCOMPARE(place_text->maxLength(), longest);

    place_text->setFocus();
    QGuiApplication::clipboard()->setText(u'e' + QString(16'000, QChar(0x0301)));
    QTest::keyClick(place_text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(place_text->text().size(), longest);
    QVERIFY(place_text->text().startsWith(u"e\u0301"));
}

void SignCalculatorTest::shows_accented_capitals_whole()
{
    enter(QDate(2021, 3, 28), QTime(2, 30), QStringLiteral("Paris"));
    QVERIFY(!QTest::currentTestFailed());
    const QLabel* note = label("result_note");
    QVERIFY2(note->text().startsWith(u"À Paris, l'heure 02:30 n'a pas existé"),
        qPrintable(note->text()));
    QVERIFY(shows_whole(note, note->text()));

    // The label draws its text in its contents rectangle and cuts whatever sticks out. Drawn the
    // same way with room to spare above, no pixel of the text may stand above that rectangle.
    constexpr int room = 20;
    QImage drawn(note->size() + QSize(0, 2 * room), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setFont(note->font());
        painter.setPen(Qt::white);
        painter.drawText(note->contentsRect().translated(0, room),
            static_cast<int>(note->alignment()) | Qt::TextWordWrap, note->text());
    }
    int top = drawn.height();
    for (int y = 0; y < drawn.height() && top == drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) > 0) {
                top = y;
                break;
            }
    QVERIFY2(top >= room, qPrintable(QStringLiteral("%1 pixel(s) cut off").arg(room - top)));
}

void SignCalculatorTest::hands_over_a_single_result_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<std::optional<QTime>>("time");
    QTest::addColumn<QString>("place");
    // Empty when the button stays disabled.
    QTest::addColumn<QStringList>("handed_over");
    QTest::addColumn<QString>("ascendant_shown");

    const std::optional<QTime> unknown;
    const std::optional<QTime> afternoon = QTime(14, 30);
    QTest::newRow("time and place")
        << QDate(1990, 8, 5) << afternoon << "Lyon"
        << QStringList { "Lion", "2ème Décan", "Scorpion" } << "Scorpion";
    QTest::newRow("time unknown: no ascendant") << QDate(1990, 8, 5) << unknown << "Lyon"
                                                << QStringList { "Lion", "2ème Décan", "" } << "—";
    QTest::newRow("no place: no ascendant")
        << QDate(1990, 8, 5) << afternoon << "" << QStringList { "Lion", "2ème Décan", "" } << "—";
    // 02:30 came twice at Paris that night: two ascendants, an hour apart.
    QTest::newRow("ascendant left open")
        << QDate(2024, 10, 27) << std::optional<QTime>(QTime(2, 30)) << "Paris"
        << QStringList { "Scorpion", "1er Décan", "" } << "Lion ou Vierge";
    QTest::newRow("sign left to the hour")
        << QDate(2024, 3, 20) << unknown << "" << QStringList() << "";
    QTest::newRow("decan left to the hour")
        << QDate(2024, 3, 30) << unknown << "Saint-Pierre (Saint-Pierre-et-Miquelon)"
        << QStringList() << "";
    QTest::newRow("place unknown: as without a place")
        << QDate(1990, 8, 5) << afternoon << "Atlantide" << QStringList { "Lion", "2ème Décan", "" }
        << "—";
    QTest::newRow("date out of range")
        << QDate(1899, 12, 31) << afternoon << "Paris" << QStringList() << "";
}

void SignCalculatorTest::hands_over_a_single_result()
{
    QFETCH(QDate, date);
    QFETCH(std::optional<QTime>, time);
    QFETCH(QString, place);
    QFETCH(QStringList, handed_over);
    QFETCH(QString, ascendant_shown);

    enter(date, time, place);
    QVERIFY(!QTest::currentTestFailed());
    auto* button = element<QPushButton>("hand_over");
    QSignalSpy spy(calculator_, &SignCalculator::result_handed_over);
    QCOMPARE(button->isEnabled(), !handed_over.isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    if (handed_over.isEmpty()) {
        QCOMPARE(spy.size(), 0);
        return;
    }
    QCOMPARE(spy.size(), 1);
    // A screen reader hears whether the ascendant's list is filled or emptied.
    QCOMPARE(button->accessibleDescription().contains(u"vide celle de l'ascendant"),
        handed_over[2].isEmpty());
    const QList<QVariant> sent = spy.first();
    QCOMPARE(
        QStringList({ sent[0].toString(), sent[1].toString(), sent[2].toString() }), handed_over);
    // What goes over is what the panel shows.
    QCOMPARE(label("result_sign")->text(), handed_over[0]);
    QCOMPARE(label("result_decan")->text(), handed_over[1]);
    QCOMPARE(label("result_ascendant")->text(), ascendant_shown);
}

void SignCalculatorTest::hands_over_from_the_keyboard()
{
    // A date typed halfway gives no result, nothing to hand over.
    retype(element<QLineEdit>("birth_date"), QStringLiteral("05/08"));
    auto* button = element<QPushButton>("hand_over");
    QVERIFY(!button->isEnabled());
    enter(QDate(1990, 8, 5), QTime(14, 30), QStringLiteral("Lyon"));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(button->isEnabled());
    QVERIFY(!button->accessibleName().isEmpty());
    QVERIFY(button->accessibleName().contains(u"Reporter"));

    // Tab leads from the place to the button, which Space and Return press.
    QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
    place_text->completer()->popup()->hide();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QSignalSpy spy(calculator_, &SignCalculator::result_handed_over);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(spy.size(), 1);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(spy.size(), 2);

    // While the window takes no result, the button is disabled, and enabled again after.
    calculator_->set_hand_over_allowed(false);
    QVERIFY(!button->isEnabled());
    QTest::keyClick(button, Qt::Key_Space);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 2);
    calculator_->set_hand_over_allowed(true);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 3);
}

QTEST_MAIN(SignCalculatorTest)
#include "sign_calculator_test.moc"
