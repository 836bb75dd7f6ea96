// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include "calculator/folding.h"
#include "calculator/world_places.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

struct PlaceKeys {
    QList<QString> full;
    QList<QString> short_form;
};

// Made at the first search: every keystroke in the place field searches the whole curated list.
const PlaceKeys& place_keys()
{
    static const PlaceKeys keys = [] {
        PlaceKeys built;
        for (const Place& place : known_places()) {
            built.full.append(folded_name(place.name));
            built.short_form.append(folded_name(without_region(place.name)));
        }
        return built;
    }();
    return keys;
}

void add_matches(QList<const Place*>& found, const QList<QString>& keys, const QString& wanted)
{
    for (qsizetype row = 0; row < keys.size(); ++row)
        if (keys[row] == wanted)
            found.append(&known_places()[static_cast<std::size_t>(row)]);
}

void add_world_rows(QList<const Place*>& found, const QList<qsizetype>& rows)
{
    for (const qsizetype row : rows)
        if (const Place* place = &world_place(row); !found.contains(place))
            found.append(place);
}

// Several places answer to a name when only accents or case tell their names apart, as
// "Malkapur" and "Malkāpur" in one Indian state: the one whose name is exactly what the user
// chose from the list is meant.
PlaceSearch search_result(const QList<const Place*>& found, QStringView typed)
{
    PlaceSearch search;
    QList<const Place*> exact;
    std::copy_if(found.begin(), found.end(), std::back_inserter(exact),
        [typed](const Place* place) { return place->name == typed; });
    if (found.size() == 1 || exact.size() == 1)
        search.place = found.size() == 1 ? found.first() : exact.first();
    else if (found.size() > 1) {
        search.ambiguous = true;
        search.candidates = found;
    }
    return search;
}

} // namespace

const QList<const Place*>& known_places_in_order()
{
    static const QList<const Place*> ordered = [] {
        QList<const Place*> list;
        for (const qsizetype index : known_places_in_french_order())
            list.append(&known_places()[static_cast<std::size_t>(index)]);
        return list;
    }();
    return ordered;
}

const Place& paris()
{
    static const Place& row = *find_place(u"Paris").place;
    return row;
}

PlaceSearch find_place(QStringView typed)
{
    const QString wanted = folded_name(typed);
    if (wanted.isEmpty())
        return {};
    typed = typed.trimmed();
    QList<const Place*> found;
    const PlaceKeys& keys = place_keys();
    add_matches(found, keys.full, wanted);
    if (!found.isEmpty())
        return search_result(found, typed);
    add_matches(found, keys.short_form, wanted);
    // A curated name without a region is the one French speakers mean ("Paris"); one with a
    // region is shared, possibly with towns elsewhere in the world ("Tripoli (Liban)").
    if (found.size() == 1 && found.first()->name == without_region(found.first()->name))
        return search_result(found, typed);
    if (found.isEmpty()) {
        add_world_rows(found, world_rows_with_key(wanted));
        if (!found.isEmpty())
            return search_result(found, typed);
    }
    add_world_rows(found, world_rows_with_short_key(wanted));
    if (const Place* known = known_place_named_in_world(wanted); known && !found.contains(known))
        found.append(known);
    return search_result(found, typed);
}

QStringList place_suggestions(QStringView typed, qsizetype limit)
{
    const QString wanted = folded_name(typed);
    QStringList suggestions;
    if (wanted.isEmpty())
        return suggestions;
    // Names that begin with what is typed come before those that only contain it.
    QStringList containing;
    const PlaceKeys& keys = place_keys();
    for (const Place* place : known_places_in_order()) {
        const QString& key = keys.full[place - known_places().data()];
        if (key.startsWith(wanted))
            suggestions.append(place->name.toString());
        else if (key.contains(wanted))
            containing.append(place->name.toString());
    }
    suggestions += containing;
    containing.clear();
    if (suggestions.size() >= limit)
        return suggestions.first(limit);

    QStringList world_suggestions;
    for (qsizetype row = 0; row < world_city_count() && world_suggestions.size() < limit; ++row) {
        const QStringView key = world_city_key(row);
        if (key.startsWith(wanted))
            world_suggestions.append(world_city_name(row).toString());
        else if (containing.size() < limit && key.contains(wanted))
            containing.append(world_city_name(row).toString());
    }
    suggestions += world_suggestions;
    suggestions += containing;
    return suggestions.first(std::min(limit, suggestions.size()));
}
