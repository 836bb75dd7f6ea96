// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/places.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// What the calculator tells the user for one set of birth data.
struct SignReading {
    enum class Status {
        computed,
        date_out_of_range, // before 1900 or after 2099
        unknown_place, // the typed place matches nothing in the list: read as without a place
        ambiguous_place, // the typed place matches several
        skipped_time, // the clocks jumped over the time of birth
        skipped_day, // the clocks jumped over the whole day of birth, the hour unknown
        zone_unavailable, // the system's time-zone data lacks the place's zone
        sky_unavailable, // ERFA refused the instant
    };

    Status status = Status::computed;
    // Written as the reading window's lists offer them ("Lion", "2ème Décan", "Vierge"), or two of
    // them when the birth data leave the choice open. Empty when nothing can be said.
    QString sign;
    QString decan;
    // Empty when not given: no time, no place, or, near a polar circle, the ecliptic almost along
    // the horizon.
    QString ascendant;
    QString note; // French sentences on what the user should know or check; may be empty
};

// The first and last years the calculator accepts.
inline constexpr int first_birth_year = 1900;
inline constexpr int last_birth_year = 2099;

// The reading for a birth on `date`, at `time` of local legal time (none when unknown), at `place`
// (null when not given: the time is then taken as Paris time and no ascendant is given).
SignReading calculate_sign(QDate date, std::optional<QTime> time, const Place* place);

// The same, with the place as the user typed it: empty means no place.
SignReading calculate_sign(QDate date, std::optional<QTime> time, QStringView typed_place);
