// SPDX-License-Identifier: MIT
#pragma once

// What the tests do in the sign calculator, wherever it is shown: alone, or in the reading
// window's panel.

#include "support/user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTime>

#include <optional>

// Enters birth data in the calculator inside `holder` as a user would: the date and time typed
// over their fields' text, a click on « Heure inconnue » when needed, a place typed over the
// field's text. A failed check returns early; callers look at QTest::currentTestFailed().
inline void enter_in_calculator(
    const QWidget& holder, QDate date, std::optional<QTime> time, const QString& place)
{
    auto* date_field = element<QLineEdit>(holder, "birth_date");
    retype(date_field, date.toString(u"dd/MM/yyyy"));
    QCOMPARE(date_field->text(), date.toString(u"dd/MM/yyyy"));

    auto* unknown = element<QCheckBox>(holder, "time_unknown");
    if (unknown->isChecked() == time.has_value())
        QTest::mouseClick(unknown, Qt::LeftButton, {}, QPoint(6, unknown->height() / 2));
    QCOMPARE(unknown->isChecked(), !time.has_value());
    if (time) {
        auto* time_field = element<QLineEdit>(holder, "birth_time");
        retype(time_field, time->toString(u"HH:mm"));
        QCOMPARE(time_field->text(), time->toString(u"HH:mm"));
    }

    QLineEdit* place_text = element<QComboBox>(holder, "birth_place")->lineEdit();
    retype(place_text, place);
    QCOMPARE(place_text->text(), place);
}
