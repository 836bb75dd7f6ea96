// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <span>

// A place of birth the calculator knows: its name as French speakers write it (with the region or
// country in brackets where two places share a name), where it lies and the time zone whose
// history gives its legal time.
struct Place {
    QStringView name;
    double latitude; // degrees, north positive
    double longitude; // degrees, east positive
    const char* zone; // IANA identifier, looked up in the system's time-zone data
};

// Every known place: the prefectures of France and its overseas departments, other large French
// towns, the overseas collectivities and the main cities of the French-speaking countries.
std::span<const Place> known_places();

// The place that takes the time when the user gives none.
const Place& paris();

// What a typed place name designates.
struct PlaceSearch {
    const Place* place = nullptr; // null when nothing or several places answer
    bool ambiguous = false; // the name without brackets is shared, as "Saint-Denis"
};

// Looks `typed` up without regard to case, accents, hyphens, apostrophes or extra spaces, first
// among the full names, then among the names without their bracketed region. Never guesses: a
// name that matches nothing, or several places, designates no place.
PlaceSearch find_place(QStringView typed);
