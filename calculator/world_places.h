// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/places.h"

#include <QList>
#include <QStringView>

// The cities of the world beyond the curated list: every city of 15,000 inhabitants or more that
// the GeoNames data of the build machine (Debian's libgeonames) holds, with its coordinates and
// IANA zone, except those the curated list already holds. Each is named with its country in
// French, as "Londres (Royaume-Uni)" and "London (Canada)", and with its region, in French where
// Debian's iso-codes has it, where one country has two cities of that name, as "Springfield
// (Illinois, États-Unis)". A city with a French name is listed once, under it; its other names
// still find it (see world_rows_with_other_key()). The most populous first.
//
// Written into the program when it is built (tools/make_world_table.cpp): nothing is read or
// sorted when it runs, and each city is a row of a read-only table, addressed by its rank.
qsizetype world_city_count();
QStringView world_city_name(qsizetype row);

// The comparison key of the city's full name, and of its name without country and region
// ("london" for "London (Canada)"), which begins the full key.
QStringView world_city_key(qsizetype row);
QStringView world_city_short_key(qsizetype row);

// The city as a place, made when it is first asked for and kept until the program ends.
const Place& world_place(qsizetype row);

// The rows whose full key, or whose short key, is `key`, the most populous first.
QList<qsizetype> world_rows_with_key(QStringView key);
QList<qsizetype> world_rows_with_short_key(QStringView key);

// The rows of the cities the list gives in French whose other name has the full key, or the short
// key, `key` ("london (royaume uni)", "london" for Londres), the most populous first.
QList<qsizetype> world_rows_with_other_key(QStringView key);
QList<qsizetype> world_rows_with_other_short_key(QStringView key);

// The other names of the cities the list gives in French, as full comparison keys, each with the
// row of its city, in row order.
qsizetype world_other_name_count();
QStringView world_other_name_key(qsizetype index);
qsizetype world_other_name_row(qsizetype index);

// The country of a curated place, in French ("Suisse" for Genève); empty if ICU had none.
QStringView known_place_country(const Place& place);

// Whether `key` is the comparison key of one of France's regions or departments ("loire").
bool is_french_area(QStringView key);

// The curated place GeoNames knows under the comparison key `key` ("geneva" for Genève), if any.
const Place* known_place_named_in_world(QStringView key);

// The indices in known_places() of the curated places, in the order of a French index.
QList<qsizetype> known_places_in_french_order();

// The length of the longest name the place list offers, curated or not: longer text matches
// nothing.
qsizetype longest_place_name();
