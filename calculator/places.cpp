// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include "calculator/folding.h"
#include "calculator/world_places.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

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

// The rows of both lists, the most populous first, each once.
void add_world_rows(
    QList<const Place*>& found, QList<qsizetype> rows, const QList<qsizetype>& other_rows = {})
{
    rows += other_rows;
    std::sort(rows.begin(), rows.end());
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

namespace {

PlaceSearch find_named_place(QStringView typed)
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
        add_world_rows(found, world_rows_with_key(wanted), world_rows_with_other_key(wanted));
        if (!found.isEmpty())
            return search_result(found, typed);
    }
    add_world_rows(
        found, world_rows_with_short_key(wanted), world_rows_with_other_short_key(wanted));
    if (const Place* known = known_place_named_in_world(wanted); known && !found.contains(known))
        found.append(known);
    return search_result(found, typed);
}

// A place name followed by where it lies, as people add it: "Paris, France", "Saint-Étienne
// (Loire)", "Marseille 13008", "Lyon 3e".
struct DecoratedName {
    QString city;
    QString area; // a country, region or department, folded; empty for a postcode or district
};

std::optional<DecoratedName> split_decoration(QStringView typed)
{
    static const QRegularExpression numbered(
        QStringLiteral("^(.*\\S)[\\s,]+(\\d{5}|\\d{1,2}\\s*(e|er|re|ère|eme|ème|è)(\\s+arr("
                       "ondissement|\\.)?)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression located(
        QStringLiteral("^([^,()]*[^,()\\s])\\s*(,\\s*([^,()]+)|\\(\\s*([^,()]+)\\))$"));
    const QString text = typed.trimmed().toString();
    // Longer text names no place, decorated or not, and is not worth the expressions' time.
    if (text.size() > longest_place_name())
        return std::nullopt;
    if (const QRegularExpressionMatch match = numbered.match(text); match.hasMatch())
        return DecoratedName { match.captured(1), {} };
    if (const QRegularExpressionMatch match = located.match(text); match.hasMatch()) {
        const QString area = match.captured(3).isEmpty() ? match.captured(4) : match.captured(3);
        if (const auto number = split_decoration(match.captured(1) + u' ' + area.trimmed()))
            return number;
        return DecoratedName { match.captured(1), folded_name(area) };
    }
    return std::nullopt;
}

// The places whose name, without region, has the key `key`: the curated ones, then the world's.
QList<const Place*> places_named(const QString& key)
{
    QList<const Place*> found;
    add_matches(found, place_keys().short_form, key);
    add_world_rows(found, world_rows_with_short_key(key), world_rows_with_other_short_key(key));
    if (const Place* known = known_place_named_in_world(key); known && !found.contains(known))
        found.append(known);
    return found;
}

bool is_curated(const Place* place)
{
    return place >= known_places().data() && place < known_places().data() + known_places().size();
}

// The words of the region and country in a place's key, between spaces: " loire france ".
QString where_words(const Place* place)
{
    QString words
        = u' ' + folded_name(place->name).sliced(folded_name(without_region(place->name)).size());
    if (is_curated(place))
        words += u' ' + folded_name(known_place_country(*place));
    for (QChar& c : words)
        if (c == u'(' || c == u')' || c == u',')
            c = u' ';
    return words.simplified().prepend(u' ').append(u' ');
}

bool lies_in(const Place* place, const QString& area)
{
    const QString where = where_words(place);
    const bool in_france = where.endsWith(u" france ");
    if (area.isEmpty())
        return in_france;
    return where.contains(u' ' + area + u' ') || (in_france && is_french_area(area));
}

PlaceSearch find_decorated_place(QStringView typed)
{
    const std::optional<DecoratedName> decorated = split_decoration(typed);
    if (!decorated)
        return {};
    QList<const Place*> found;
    for (const Place* place : places_named(folded_name(decorated->city)))
        if (lies_in(place, decorated->area))
            found.append(place);
    PlaceSearch search;
    if (found.size() == 1)
        search.place = found.first();
    else if (found.size() > 1) {
        search.ambiguous = true;
        search.candidates = found;
    }
    return search;
}

// The number of letters to change, add, drop or swap with their neighbour to turn `a` into `b`,
// or more than `most` when that takes more than `most`. Only a band of the table is worked out.
int distance_within(QStringView a, QStringView b, int most)
{
    const qsizetype length = b.size();
    // Three rows of the table, on the stack: the search runs this for every city at a keystroke.
    constexpr qsizetype widest = 256;
    if (std::abs(a.size() - length) > most || length + 2 >= widest)
        return most + 1;
    const int beyond = most + 1;
    std::array<int, widest> rows[3];
    int* before = rows[0].data();
    int* previous = rows[1].data();
    int* current = rows[2].data();
    // Only the cells within `most` of the diagonal can stay within `most`; those just outside the
    // band count as beyond it.
    for (qsizetype j = 0; j <= std::min<qsizetype>(length, most); ++j)
        previous[j] = static_cast<int>(j);
    if (most + 1 <= length)
        previous[most + 1] = beyond;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        const qsizetype first = std::max<qsizetype>(1, i - most);
        const qsizetype last = std::min<qsizetype>(length, i + most);
        current[first - 1] = first == 1 ? static_cast<int>(i) : beyond;
        int best = current[first - 1];
        for (qsizetype j = first; j <= last; ++j) {
            const int changed = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j]
                = std::min({ previous[j] + 1, current[j - 1] + 1, previous[j - 1] + changed });
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
            best = std::min(best, current[j]);
        }
        if (last < length)
            current[last + 1] = beyond;
        if (best > most)
            return beyond;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[length], beyond);
}

} // namespace

PlaceSearch find_place(QStringView typed)
{
    const PlaceSearch search = find_named_place(typed);
    if (search.place || search.ambiguous)
        return search;
    return find_decorated_place(typed);
}

QStringList nearest_place_names(QStringView typed, qsizetype limit)
{
    const std::optional<DecoratedName> decorated = split_decoration(typed);
    const QString wanted = folded_name(decorated ? QStringView(decorated->city) : typed);
    // Short names have too many neighbours for a guess to help.
    const int most = wanted.size() < 4 ? 0 : wanted.size() < 7 ? 1 : 2;
    QStringList names;
    if (most == 0 || wanted.size() > longest_place_name())
        return names;
    const PlaceKeys& keys = place_keys();
    for (const Place* place : known_places_in_order())
        if (names.size() < limit
            && distance_within(wanted, keys.short_form[place - known_places().data()], most)
                <= most)
            names.append(place->name.toString());
    QList<qsizetype> other_rows;
    for (qsizetype at = 0; at < world_other_name_count(); ++at) {
        const QStringView key = world_other_name_key(at);
        if (distance_within(wanted, key.first(key.indexOf(u" (")), most) <= most)
            other_rows.append(world_other_name_row(at));
    }
    auto other = other_rows.cbegin();
    for (qsizetype row = 0; row < world_city_count() && names.size() < limit; ++row) {
        const bool by_other_name = other != other_rows.cend() && *other == row;
        if (by_other_name)
            ++other;
        if (by_other_name || distance_within(wanted, world_city_short_key(row), most) <= most)
            names.append(world_city_name(row).toString());
    }
    return names;
}

QStringList place_suggestions(QStringView typed, qsizetype limit)
{
    // "St" typed last may be growing into "Strasbourg" as well as standing for "Saint".
    const QString wanted = folded_name(typed);
    const QString as_typed = folded_name_as_typed(typed);
    QStringList suggestions;
    if (wanted.isEmpty())
        return suggestions;
    const bool one_reading = as_typed == wanted;
    const auto begins = [&](QStringView key) {
        return key.startsWith(wanted) || (!one_reading && key.startsWith(as_typed));
    };
    const auto holds = [&](QStringView key) {
        return key.contains(wanted) || (!one_reading && key.contains(as_typed));
    };
    // Names that begin with what is typed come before those that only contain it.
    QStringList containing;
    const PlaceKeys& keys = place_keys();
    for (const Place* place : known_places_in_order()) {
        const QString& key = keys.full[place - known_places().data()];
        if (begins(key))
            suggestions.append(place->name.toString());
        else if (holds(key))
            containing.append(place->name.toString());
    }
    suggestions += containing;
    containing.clear();
    if (suggestions.size() >= limit)
        return suggestions.first(limit);

    // A city the list gives in French is offered under that name for any of its names.
    QList<qsizetype> begun_by_other_name;
    QList<qsizetype> held_by_other_name;
    for (qsizetype at = 0; at < world_other_name_count(); ++at) {
        const QStringView key = world_other_name_key(at);
        if (begins(key))
            begun_by_other_name.append(world_other_name_row(at));
        else if (holds(key))
            held_by_other_name.append(world_other_name_row(at));
    }
    auto begun = begun_by_other_name.cbegin();
    auto held = held_by_other_name.cbegin();
    const auto passes = [](auto& at, const QList<qsizetype>& rows, qsizetype row) {
        const bool here = at != rows.cend() && *at == row;
        if (here)
            ++at;
        return here;
    };
    QStringList world_suggestions;
    for (qsizetype row = 0; row < world_city_count() && world_suggestions.size() < limit; ++row) {
        const QStringView key = world_city_key(row);
        const bool other_begins = passes(begun, begun_by_other_name, row);
        const bool other_holds = passes(held, held_by_other_name, row);
        if (other_begins || begins(key))
            world_suggestions.append(world_city_name(row).toString());
        else if (containing.size() < limit && (other_holds || holds(key)))
            containing.append(world_city_name(row).toString());
    }
    suggestions += world_suggestions;
    suggestions += containing;
    // A name that matches nothing gets the names it may be a misspelling of.
    if (suggestions.isEmpty())
        return nearest_place_names(typed, limit);
    return suggestions.first(std::min(limit, suggestions.size()));
}
