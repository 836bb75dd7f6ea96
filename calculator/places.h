// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>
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

// The same places in French alphabetical order (accents, case and punctuation ranked as ICU's
// French collation ranks them, when the program is built), as the place list offers them.
const QList<const Place*>& known_places_in_order();

// The place that takes the time when the user gives none.
const Place& paris();

// What a typed place name designates.
struct PlaceSearch {
    const Place* place = nullptr; // null when nothing or several places answer
    bool ambiguous = false; // the name without brackets is shared, as "Saint-Denis" or "London"
    QList<const Place*> candidates; // the places that answer, when there are several
};

// Looks `typed` up without regard to case, accents, hyphens, apostrophes or extra spaces (see
// folded_name() in folding.h): first
// among the full names of the curated list, then among its names without their bracketed region,
// then, unless that found a name French speakers use alone ("Paris"), among the world's cities
// (see world_places.h), by full name and then by name without country. Never guesses: a name that
// matches nothing, or several places, designates no place, unless exactly one of those places
// bears the very name typed: "Malkāpur (Maharashtra, Inde)" and "Malkapur (Maharashtra, Inde)"
// are two towns.
//
// "St", "Ste" and "St." read as "Saint" and "Sainte". Where the name alone designates nothing, a
// trailing country, region, department, postcode or district is read as saying where the place
// lies: "Paris, France", "Saint-Étienne (Loire)", "Marseille 13008", "Lyon 3e".
PlaceSearch find_place(QStringView typed);

// The names a misspelt place may stand for: those one or two letters away (changed, added,
// dropped or swapped with the next one; one only for names under seven letters, none under
// four), curated places first, then the world's cities, the most populous first. At most `limit`.
QStringList nearest_place_names(QStringView typed, qsizetype limit);

// The names the completion list offers for `typed`, at most `limit` of them: the curated places
// first, in French alphabetical order, then the world's cities, the most populous first; in each,
// the names that begin with what is typed before those that only contain it. A city the list gives
// in French is offered under that name when another of its names is typed. When no name begins
// with or contains what is typed, the nearest names (see nearest_place_names()).
QStringList place_suggestions(QStringView typed, qsizetype limit);

// A place's name without its bracketed region or country: "Saint-Denis" for "Saint-Denis (La
// Réunion)".
QStringView without_region(QStringView name);
