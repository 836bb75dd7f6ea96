// SPDX-License-Identifier: MIT
#include "calculator/world_places.h"

#include "calculator/folding.h"
#include "calculator/world_table.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

namespace {

std::span<const world_table::City> cities()
{
    return { world_table::cities, world_table::city_count };
}

const world_table::City& city(qsizetype row) { return cities()[static_cast<std::size_t>(row)]; }

// The rows of `index` whose key, as `key_of` gives it, is `key`, in row order.
template <typename KeyOf>
QList<qsizetype> rows_with(const std::uint16_t* index, QStringView key, KeyOf key_of)
{
    struct ByKey {
        KeyOf key_of;
        bool operator()(std::uint16_t row, QStringView key) const { return key_of(row) < key; }
        bool operator()(QStringView key, std::uint16_t row) const { return key < key_of(row); }
    };
    const std::span<const std::uint16_t> rows(index, world_table::city_count);
    const auto [first, last] = std::equal_range(rows.begin(), rows.end(), key, ByKey { key_of });
    return QList<qsizetype>(first, last);
}

} // namespace

qsizetype world_city_count() { return world_table::city_count; }

QStringView world_city_name(qsizetype row)
{
    return QStringView(world_table::names + city(row).name, city(row).name_length);
}

QStringView world_city_key(qsizetype row)
{
    return QStringView(world_table::keys + city(row).key, city(row).key_length);
}

QStringView world_city_short_key(qsizetype row)
{
    return world_city_key(row).first(city(row).short_key_length);
}

const Place& world_place(qsizetype row)
{
    // Node-based: a place keeps its address as others are added.
    static std::unordered_map<qsizetype, Place> made;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    const auto [at, added] = made.try_emplace(row,
        Place { world_city_name(row), city(row).latitude, city(row).longitude,
            world_table::zones[city(row).zone] });
    return at->second;
}

QList<qsizetype> world_rows_with_key(QStringView key)
{
    return rows_with(
        world_table::by_key, key, [](std::uint16_t row) { return world_city_key(row); });
}

QList<qsizetype> world_rows_with_short_key(QStringView key)
{
    return rows_with(world_table::by_short_key, key,
        [](std::uint16_t row) { return world_city_short_key(row); });
}

namespace {

std::span<const world_table::OtherName> other_names()
{
    return { world_table::other_names, world_table::other_name_count };
}

QStringView other_key(const world_table::OtherName& name)
{
    return QStringView(world_table::keys + name.key, name.key_length);
}

} // namespace

QList<qsizetype> world_rows_with_other_key(QStringView key)
{
    QList<qsizetype> rows;
    for (const world_table::OtherName& name : other_names())
        if (other_key(name) == key)
            rows.append(name.row);
    return rows;
}

QList<qsizetype> world_rows_with_other_short_key(QStringView key)
{
    QList<qsizetype> rows;
    for (const world_table::OtherName& name : other_names())
        if (other_key(name).first(name.short_key_length) == key)
            rows.append(name.row);
    return rows;
}

qsizetype world_other_name_count() { return world_table::other_name_count; }

QStringView world_other_name_key(qsizetype index)
{
    return other_key(other_names()[static_cast<std::size_t>(index)]);
}

qsizetype world_other_name_row(qsizetype index)
{
    return other_names()[static_cast<std::size_t>(index)].row;
}

QStringView known_place_country(const Place& place)
{
    return world_table::known_place_countries[&place - known_places().data()];
}

bool is_french_area(QStringView key)
{
    static const QSet<QString> areas = [] {
        QSet<QString> keys;
        for (std::uint32_t at = 0; at < world_table::french_area_count; ++at)
            keys.insert(folded_name(world_table::french_areas[at]));
        return keys;
    }();
    return areas.contains(key.toString());
}

const Place* known_place_named_in_world(QStringView key)
{
    const std::span<const world_table::KnownName> names(
        world_table::known_names, world_table::known_name_count);
    const auto known = std::find_if(names.begin(), names.end(), [key](const auto& name) {
        return QStringView(world_table::keys + name.key, name.key_length) == key;
    });
    return known == names.end() ? nullptr : &known_places()[known->place];
}

QList<qsizetype> known_places_in_french_order()
{
    const std::span<const std::uint16_t> order(
        world_table::known_places_in_french_order, known_places().size());
    return QList<qsizetype>(order.begin(), order.end());
}

qsizetype longest_place_name() { return world_table::longest_place_name; }
