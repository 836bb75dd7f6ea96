// SPDX-License-Identifier: MIT
#pragma once

#include "calculator/places.h"

#include <QHash>
#include <QString>

#include <span>

// The cities of the world beyond the curated list: every city of 15,000 inhabitants or more that
// the system's GeoNames data (Debian's libgeonames) holds, with its coordinates and IANA zone,
// except those the curated list already holds. Each is named with its country in French, as
// "London (Royaume-Uni)" and "London (Canada)", and with its region as well where one country has
// two cities of that name, as "Springfield (Illinois, États-Unis)". The largest foreign cities
// are listed under their French names too, as "Londres (Royaume-Uni)". The most populous first.
//
// Read on first use, not at start-up: reading the 24,000 cities takes a noticeable fraction of a
// second.
std::span<const Place> world_places();

// Whether the world's cities have been read yet: the program's start must not read them.
bool world_places_read();

// The names under which GeoNames knows places of the curated list ("geneva" for Genève), as
// comparison keys, with the place each one designates.
const QHash<QString, const Place*>& world_names_of_known_places();
