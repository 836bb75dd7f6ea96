// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// How far a typed date or time can be read.
enum class TypedStatus {
    complete,
    empty,
    incomplete, // still being typed, or a year in fewer than four digits
    impossible, // every part is there, but no such day or hour exists: 31/02/1990, 25:00
    unreadable, // not a date or time at all
};

struct TypedDate {
    TypedStatus status = TypedStatus::empty;
    QDate date; // valid only when complete
    bool century_chosen = false; // the year was typed in two digits, and its century chosen
};

struct TypedTime {
    TypedStatus status = TypedStatus::empty;
    QTime time; // valid only when complete
};

// Reads a date as people write it: day, month and year separated by "/", ".", "-" or spaces
// ("28/01/1974", "28.1.1974"), eight or six digits in a row ("28011974", "280174"), the month in
// French letters ("28 janvier 1974", "1er févr. 1974", "28 JANV 1974"), or year first
// ("1974-01-28"), after a « le » or not ("le 28 janvier 1974"). A year in two digits ("28/01/74")
// is the latest year ending in them that is not after `today`'s: 1974 in 2027, 2005 for "05".
// A year in one or three digits is still being typed.
TypedDate read_typed_date(QStringView text, QDate today = QDate::currentDate());

// Reads a time of day: "07:38", "7:38", "7h38", "7 h 38", "7h", "0738".
TypedTime read_typed_time(QStringView text);

// The French sentence that tells the user what is wrong with the typed date or time; empty when
// it is complete.
QString typed_date_problem(TypedStatus status);
QString typed_time_problem(TypedStatus status);

// The forms the fields write themselves: "28/01/1974" and "07:38".
QString date_text(QDate date);
QString time_text(QTime time);

// A field's text and cursor after an arrow key.
struct SteppedText {
    QString text;
    int cursor = 0;
};

// The dates a field can hold: a year has four digits, and there is no year 0.
inline const QDate first_typed_date(1, 1, 1);
inline const QDate last_typed_date(9999, 12, 31);

// The date `steps` days, months or years later (earlier when negative), as the part of
// "dd/MM/yyyy" the cursor stands in; a date typed in another form counts in days and is
// rewritten in that one. A step past first_typed_date or last_typed_date stops there. None when
// the text is not a complete date.
std::optional<SteppedText> step_typed_date(
    QStringView text, int cursor, int steps, QDate today = QDate::currentDate());

// The same for a time, in hours or minutes of "HH:mm", around the clock.
std::optional<SteppedText> step_typed_time(QStringView text, int cursor, int steps);
