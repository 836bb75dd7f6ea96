// SPDX-License-Identifier: MIT
#include "sign_calculator/sign_calculator.h"

#include "calculator/places.h"
#include "calculator/sign_calculation.h"

#include <QCollator>
#include <QCompleter>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace {

const QString nothing_to_show = QStringLiteral("—");

} // namespace

SignCalculator::SignCalculator(QWidget* parent)
    : QWidget(parent)
{
    ui_.setupUi(this);
    // The panel's blue shows through: nothing here paints a background of its own.
    setAutoFillBackground(false);
    // Day and month names, and Monday first, in the calendar that drops down from the date.
    setLocale(QLocale(QLocale::French, QLocale::France));

    for (QWidget* caption : std::initializer_list<QWidget*> { ui_.birth_date_label,
             ui_.birth_time_label, ui_.time_unknown, ui_.birth_place_label, ui_.result_sign_label,
             ui_.result_decan_label, ui_.result_ascendant_label, ui_.result_sign, ui_.result_decan,
             ui_.result_ascendant, ui_.result_note }) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(palette);
    }

    offer_places();

    connect(ui_.birth_date, &QDateEdit::dateChanged, this, &SignCalculator::show_reading);
    connect(ui_.birth_time, &QTimeEdit::timeChanged, this, &SignCalculator::show_reading);
    connect(ui_.time_unknown, &QCheckBox::toggled, this, &SignCalculator::show_reading);
    connect(ui_.birth_place, &QComboBox::editTextChanged, this, &SignCalculator::show_reading);
    show_reading();
}

void SignCalculator::offer_places()
{
    QStringList names;
    for (const Place& place : known_places())
        names.append(place.name.toString());
    QCollator french(QLocale(QLocale::French, QLocale::France));
    std::sort(names.begin(), names.end(),
        [&french](const QString& a, const QString& b) { return french.compare(a, b) < 0; });
    ui_.birth_place->addItems(names);
    ui_.birth_place->setCurrentIndex(-1);
    ui_.birth_place->lineEdit()->setPlaceholderText(QStringLiteral("Ville de naissance"));

    // Typing any part of a name ("etienne") offers the places that contain it.
    QCompleter* completer = ui_.birth_place->completer();
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
}

void SignCalculator::show_reading()
{
    const bool time_known = !ui_.time_unknown->isChecked();
    ui_.birth_time->setEnabled(time_known);
    const std::optional<QTime> time
        = time_known ? std::optional<QTime>(ui_.birth_time->time()) : std::nullopt;

    const SignReading reading
        = calculate_sign(ui_.birth_date->date(), time, ui_.birth_place->currentText());
    ui_.result_sign->setText(reading.sign.isEmpty() ? nothing_to_show : reading.sign);
    ui_.result_decan->setText(reading.decan.isEmpty() ? nothing_to_show : reading.decan);
    ui_.result_ascendant->setText(
        reading.ascendant.isEmpty() ? nothing_to_show : reading.ascendant);
    ui_.result_note->setText(reading.note);
}
