// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The world's cities as the build writes them (tools/make_world_table.cpp, from the system's
// GeoNames data): read-only data with no pointer in it but the zones', so that nothing is read,
// sorted or relocated when the program runs, and only the pages a search touches are ever loaded.
namespace world_table {

// One city, the most populous first. Its name and the comparison key of that name are stretches
// of the pools below; the key of the name without its bracketed country and region is the
// beginning of the full key.
struct City {
    std::uint32_t name; // where the name begins in `names`
    std::uint32_t key; // where the key begins in `keys`
    std::uint16_t name_length;
    std::uint16_t key_length;
    std::uint16_t short_key_length;
    std::uint16_t zone; // in `zones`
    float latitude;
    float longitude;
};

// A name under which GeoNames knows a place of the curated list ("geneva" for Genève), as a
// comparison key, with that place's index in known_places().
struct KnownName {
    std::uint32_t key; // in `keys`
    std::uint16_t key_length;
    std::uint16_t place;
};

// Another name of a city the list gives in French, as a comparison key, full ("london (royaume
// uni)" for Londres) and without country and region (its beginning), with the city's row.
struct OtherName {
    std::uint32_t key; // in `keys`
    std::uint16_t key_length;
    std::uint16_t short_key_length;
    std::uint16_t row;
};

extern const char16_t names[];
extern const char16_t keys[];
extern const char* const zones[];
extern const City cities[];
extern const std::uint32_t city_count;
// The rows of `cities` in the order of their full keys, then of their short keys (code unit by
// code unit, the order of QStringView's comparison), each run of equal keys in row order.
extern const std::uint16_t by_key[];
extern const std::uint16_t by_short_key[];
extern const KnownName known_names[];
extern const std::uint32_t known_name_count;
extern const OtherName other_names[];
extern const std::uint32_t other_name_count;
// The country of each curated place, in French, in the order of known_places().
extern const char16_t* const known_place_countries[];
// The names of France's regions and departments in French.
extern const char16_t* const french_areas[];
extern const std::uint32_t french_area_count;
// The curated places' indices in the order of a French index, as ICU's French collation ranks
// their names.
extern const std::uint16_t known_places_in_french_order[];
// The length of the longest name the place list offers, curated or not.
extern const std::uint32_t longest_place_name;

} // namespace world_table
