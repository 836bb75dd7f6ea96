// SPDX-License-Identifier: MIT
#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "sign_calculator/sign_calculator.h"
#include "startup/startup.h"
#include "support/user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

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
    void init();
    void cleanup();
    void fits_its_panel();
    void lets_the_blue_show_through();
    void every_message_fits_data();
    void every_message_fits();
    void reads_what_the_user_types();

private:
    template <typename T> T* element(const char* name) { return ::element<T>(*calculator_, name); }

    QLabel* label(const char* name) { return element<QLabel>(name); }

    // Enters birth data as a user would: digits typed into the date and time fields (each
    // section fills and hands over to the next), a click on the check box, a place typed over
    // the field's text. A failed check returns early; callers look at currentTestFailed().
    void enter(QDate date, std::optional<QTime> time, const QString& place)
    {
        auto* date_field = element<QDateEdit>("birth_date");
        date_field->setFocus();
        date_field->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(date_field, date.toString(u"ddMMyyyy"));
        QCOMPARE(date_field->date(), date);

        auto* unknown = element<QCheckBox>("time_unknown");
        if (unknown->isChecked() == time.has_value())
            QTest::mouseClick(unknown, Qt::LeftButton, {}, QPoint(6, unknown->height() / 2));
        if (time) {
            auto* time_field = element<QTimeEdit>("birth_time");
            time_field->setFocus();
            time_field->setSelectedSection(QDateTimeEdit::HourSection);
            QTest::keyClicks(time_field, time->toString(u"HHmm"));
            QCOMPARE(time_field->time(), *time);
        }

        QLineEdit* place_text = element<QComboBox>("birth_place")->lineEdit();
        place_text->setFocus();
        place_text->selectAll();
        if (place.isEmpty())
            QTest::keyClick(place_text, Qt::Key_Delete);
        else
            type_text(place_text, place);
        QCOMPARE(place_text->text(), place);
    }

    std::unique_ptr<QWidget> panel_;
    SignCalculator* calculator_ = nullptr;
};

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
    for (const char* name : { "birth_date", "birth_time" }) {
        const auto* field = element<QAbstractSpinBox>(name);
        QVERIFY2(field->width() >= field->minimumSizeHint().width(), name);
        QVERIFY2(field->height() >= field->minimumSizeHint().height(), name);
    }
    const auto* unknown = element<QCheckBox>("time_unknown");
    QVERIFY(unknown->width() >= unknown->sizeHint().width());
    QVERIFY(unknown->height() >= unknown->sizeHint().height());

    // A note no place of the list can bring, measured against the note's room all the same.
    const Place polar { u"Longyearbyen", 78.2232, 15.6267, "Arctic/Longyearbyen" };
    const QString polar_note = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), &polar).note;
    QVERIFY(polar_note.contains(u"cercle polaire"));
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
    QVERIFY(!element<QTimeEdit>("birth_time")->isEnabled());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("Lion"));
    QCOMPARE(label("result_ascendant")->text(), QStringLiteral("—"));
    QVERIFY(label("result_note")->text().contains(u"L'ascendant demande l'heure"));

    // A place the list does not hold: a message and no result at all.
    enter(QDate(1990, 8, 5), std::nullopt, QStringLiteral("Atlantide"));
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(label("result_sign")->text(), QStringLiteral("—"));
    QCOMPARE(label("result_decan")->text(), QStringLiteral("—"));
    QVERIFY(label("result_note")->text().contains(u"ne figure pas dans la liste"));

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

QTEST_MAIN(SignCalculatorTest)
#include "sign_calculator_test.moc"
