// SPDX-License-Identifier: MIT
#include "calculator/world_places.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QSet>
#include <QtDebug>

#include <geonames.h>
#include <libintl.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// French names of the largest foreign cities whose name in GeoNames is not the French one, with
// that name and the country's ISO code. The French-speaking cities are in the curated list.
struct FrenchName {
    QStringView french;
    const char* geonames_name;
    const char* country;
};

constexpr FrenchName french_names[] = {
    { u"Londres", "London", "GB" },
    { u"Édimbourg", "Edinburgh", "GB" },
    { u"Douvres", "Dover", "GB" },
    { u"Cantorbéry", "Canterbury", "GB" },
    { u"Pékin", "Beijing", "CN" },
    { u"Canton", "Guangzhou", "CN" },
    { u"Hanoï", "Hanoi", "VN" },
    { u"Hô Chi Minh-Ville", "Ho Chi Minh City", "VN" },
    { u"Moscou", "Moscow", "RU" },
    { u"Saint-Pétersbourg", "Saint Petersburg", "RU" },
    { u"Varsovie", "Warsaw", "PL" },
    { u"Cracovie", "Krakow", "PL" },
    { u"Vienne", "Vienna", "AT" },
    { u"Venise", "Venice", "IT" },
    { u"Gênes", "Genoa", "IT" },
    { u"Padoue", "Padova", "IT" },
    { u"Bologne", "Bologna", "IT" },
    { u"Mantoue", "Mantova", "IT" },
    { u"Lisbonne", "Lisbon", "PT" },
    { u"Séville", "Seville", "ES" },
    { u"Barcelone", "Barcelona", "ES" },
    { u"Saragosse", "Zaragoza", "ES" },
    { u"Cordoue", "Córdoba", "ES" },
    { u"Valence", "Valencia", "ES" },
    { u"Athènes", "Athens", "GR" },
    { u"Thessalonique", "Thessaloniki", "GR" },
    { u"Bucarest", "Bucharest", "RO" },
    { u"Copenhague", "Copenhagen", "DK" },
    { u"Francfort-sur-le-Main", "Frankfurt am Main", "DE" },
    { u"Hambourg", "Hamburg", "DE" },
    { u"Aix-la-Chapelle", "Aachen", "DE" },
    { u"Mayence", "Mainz", "DE" },
    { u"Trèves", "Trier", "DE" },
    { u"Sarrebruck", "Saarbrücken", "DE" },
    { u"Dresde", "Dresden", "DE" },
    { u"Hanovre", "Hanover", "DE" },
    { u"Brunswick", "Braunschweig", "DE" },
    { u"Fribourg-en-Brisgau", "Freiburg im Breisgau", "DE" },
    { u"La Haye", "The Hague", "NL" },
    { u"Kiev", "Kyiv", "UA" },
    { u"Nicosie", "Nicosia", "CY" },
    { u"La Valette", "Valletta", "MT" },
    { u"Tbilissi", "Tbilisi", "GE" },
    { u"Erevan", "Yerevan", "AM" },
    { u"Le Caire", "Cairo", "EG" },
    { u"Alexandrie", "Alexandria", "EG" },
    { u"Le Cap", "Cape Town", "ZA" },
    { u"Addis-Abeba", "Addis Ababa", "ET" },
    { u"Séoul", "Seoul", "KR" },
    { u"Bombay", "Mumbai", "IN" },
    { u"Calcutta", "Kolkata", "IN" },
    { u"Katmandou", "Kathmandu", "NP" },
    { u"Téhéran", "Tehran", "IR" },
    { u"Bagdad", "Baghdad", "IQ" },
    { u"Damas", "Damascus", "SY" },
    { u"Alep", "Aleppo", "SY" },
    { u"Jérusalem", "Jerusalem", "IL" },
    { u"Djeddah", "Jeddah", "SA" },
    { u"Riyad", "Riyadh", "SA" },
    { u"Koweït", "Kuwait City", "KW" },
    { u"Mexico", "Mexico City", "MX" },
    { u"La Havane", "Havana", "CU" },
    { u"La Nouvelle-Orléans", "New Orleans", "US" },
    { u"Philadelphie", "Philadelphia", "US" },
    { u"Washington", "Washington D.C.", "US" },
};

// A city as GeoNames gives it, and then as the list names it.
struct City {
    int index = 0; // in libgeonames
    QString name;
    QByteArray country;
    QByteArray zone;
    double latitude = 0;
    double longitude = 0;
    unsigned population = 0;
    QString key; // comparison key of `name`
};

// The country's name in French, from ICU's locale data ("Royaume-Uni", "États-Unis"); GeoNames'
// English name where ICU has none.
template <typename EnglishName>
QString country_in_french(const QByteArray& code, const EnglishName& english)
{
    static QHash<QByteArray, QString> names;
    const auto known = names.constFind(code);
    if (known != names.constEnd())
        return *known;
    icu::UnicodeString french;
    icu::Locale("", code.constData()).getDisplayCountry(icu::Locale::getFrench(), french);
    QString name = QString(reinterpret_cast<const QChar*>(french.getBuffer()), french.length());
    if (name.isEmpty() || name == QString::fromLatin1(code))
        name = english();
    names.insert(code, name);
    return name;
}

// libgeonames, opened when the world is first needed rather than linked: it brings GIO with
// it, whose loading alone would add some 5 ms to every start of the program.
struct Geonames {
    decltype(&geonames_get_n_cities) get_n_cities = nullptr;
    decltype(&geonames_get_city) get_city = nullptr;
    decltype(&geonames_city_free) city_free = nullptr;
    decltype(&geonames_city_get_name) name = nullptr;
    decltype(&geonames_city_get_state) state = nullptr;
    decltype(&geonames_city_get_country) country = nullptr;
    decltype(&geonames_city_get_country_code) country_code = nullptr;
    decltype(&geonames_city_get_timezone) timezone = nullptr;
    decltype(&geonames_city_get_latitude) latitude = nullptr;
    decltype(&geonames_city_get_longitude) longitude = nullptr;
    decltype(&geonames_city_get_population) population = nullptr;
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qWarning("libgeonames lacks %s: %s", name, qPrintable(library.errorString()));
    return function != nullptr;
}

// None when the library cannot be opened: the calculator then knows the curated places only.
std::optional<Geonames> open_geonames()
{
    // Never unloaded: the cities' data stays in use until the program ends.
    static QLibrary library(QStringLiteral("geonames"), 0);
    if (!library.load()) {
        qWarning("Cannot open libgeonames (Debian package libgeonames0): %s",
            qPrintable(library.errorString()));
        return std::nullopt;
    }
    Geonames geonames;
    const bool complete = resolve(library, "geonames_get_n_cities", geonames.get_n_cities)
        && resolve(library, "geonames_get_city", geonames.get_city)
        && resolve(library, "geonames_city_free", geonames.city_free)
        && resolve(library, "geonames_city_get_name", geonames.name)
        && resolve(library, "geonames_city_get_state", geonames.state)
        && resolve(library, "geonames_city_get_country", geonames.country)
        && resolve(library, "geonames_city_get_country_code", geonames.country_code)
        && resolve(library, "geonames_city_get_timezone", geonames.timezone)
        && resolve(library, "geonames_city_get_latitude", geonames.latitude)
        && resolve(library, "geonames_city_get_longitude", geonames.longitude)
        && resolve(library, "geonames_city_get_population", geonames.population);
    return complete ? std::optional(geonames) : std::nullopt;
}

// What the list needs of every city. Each field read costs about as much as the others, so the
// region and the country's English name wait until they are needed.
City city_at(const Geonames& geonames, int index)
{
    GeonamesCity* record = geonames.get_city(index);
    City city;
    city.index = index;
    city.name = QString::fromUtf8(geonames.name(record));
    city.country = QByteArray(geonames.country_code(record));
    city.zone = QByteArray(geonames.timezone(record));
    city.latitude = geonames.latitude(record);
    city.longitude = geonames.longitude(record);
    city.population = geonames.population(record);
    geonames.city_free(record);
    return city;
}

template <typename Field> QString field_of(const Geonames& geonames, int index, Field field)
{
    GeonamesCity* record = geonames.get_city(index);
    QString text = QString::fromUtf8(field(record));
    geonames.city_free(record);
    return text;
}

// The curated place that stands where `city` does, if any: the curated coordinates were taken
// from GeoNames to 0.0001°, and the nearest other towns (suburbs, districts) lie over 0.002° away.
const Place* known_place_at(const City& city)
{
    constexpr double same_town = 0.001;
    // The curated places by squares of a hundredth of a degree, so that each city is compared
    // with the few that stand in its square and those around it.
    using Square = std::pair<int, int>;
    const auto square_of = [](double latitude, double longitude) {
        return Square(static_cast<int>(std::floor(latitude * 100)),
            static_cast<int>(std::floor(longitude * 100)));
    };
    static const QMultiHash<Square, const Place*> squares = [&] {
        QMultiHash<Square, const Place*> built;
        for (const Place& place : known_places())
            built.insert(square_of(place.latitude, place.longitude), &place);
        return built;
    }();
    const Square centre = square_of(city.latitude, city.longitude);
    for (int north = -1; north <= 1; ++north)
        for (int east = -1; east <= 1; ++east)
            for (auto [at, end]
                 = squares.equal_range(Square(centre.first + north, centre.second + east));
                 at != end; ++at)
                if (std::abs((*at)->latitude - city.latitude) < same_town
                    && std::abs((*at)->longitude - city.longitude) < same_town)
                    return *at;
    return nullptr;
}

struct World {
    std::vector<City> cities; // owns the names and zones the places point into
    std::vector<Place> places;
    QHash<QString, const Place*> names_of_known_places;
};

World read_world()
{
    // libgeonames translates city names into the language of the user's locale where its
    // catalogue has them. The list must read the same for everyone, with our own French names
    // for the largest cities, so its catalogue is never found.
    bindtextdomain("geonames", "/dev/null");

    World world;
    const std::optional<Geonames> geonames = open_geonames();
    if (!geonames)
        return world;
    std::vector<City> cities;
    const int count = geonames->get_n_cities();
    cities.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        City city = city_at(*geonames, index);
        if (city.name.isEmpty() || city.zone.isEmpty())
            continue;
        city.key = comparison_key(city.name);
        if (const Place* known = known_place_at(city)) {
            if (comparison_key(without_region(known->name)) != city.key)
                world.names_of_known_places.insert(city.key, known);
            continue;
        }
        cities.push_back(std::move(city));
    }
    std::stable_sort(cities.begin(), cities.end(),
        [](const City& a, const City& b) { return a.population > b.population; });

    // The French names: a second entry for the city, or its own name where they differ only by
    // accents ("Hanoï").
    std::vector<City> renamed;
    for (const FrenchName& french : french_names) {
        const QString key = comparison_key(QString::fromUtf8(french.geonames_name));
        const auto city = std::find_if(cities.begin(), cities.end(), [&](const City& candidate) {
            return candidate.key == key && candidate.country == french.country;
        });
        if (city == cities.end()) {
            qWarning("GeoNames data lacks %s (%s)", french.geonames_name, french.country);
            continue;
        }
        City entry = *city;
        entry.name = french.french.toString();
        entry.key = comparison_key(entry.name);
        if (entry.key == city->key)
            *city = entry;
        else
            renamed.push_back(entry);
    }
    cities.insert(cities.end(), renamed.begin(), renamed.end());
    std::stable_sort(cities.begin(), cities.end(),
        [](const City& a, const City& b) { return a.population > b.population; });

    QHash<QString, int> same_name_in_country;
    for (const City& city : cities)
        ++same_name_in_country[city.key + u'\n' + QString::fromLatin1(city.country)];
    QSet<QString> names;
    world.cities.reserve(cities.size());
    for (City& city : cities) {
        const QString country = country_in_french(
            city.country, [&] { return field_of(*geonames, city.index, geonames->country); });
        const bool shared
            = same_name_in_country.value(city.key + u'\n' + QString::fromLatin1(city.country)) > 1;
        const QString region
            = shared ? field_of(*geonames, city.index, geonames->state) : QString();
        city.name = !region.isEmpty()
            ? QStringLiteral("%1 (%2, %3)").arg(city.name, region, country)
            : QStringLiteral("%1 (%2)").arg(city.name, country);
        // GeoNames lists a few towns twice under one name and region: the larger one stays.
        if (names.contains(city.name))
            continue;
        names.insert(city.name);
        world.cities.push_back(std::move(city));
    }
    world.places.reserve(world.cities.size());
    for (const City& city : world.cities)
        world.places.push_back(
            Place { city.name, city.latitude, city.longitude, city.zone.constData() });
    return world;
}

bool world_read = false;

const World& world()
{
    static const World read = [] {
        world_read = true;
        return read_world();
    }();
    return read;
}

} // namespace

std::span<const Place> world_places() { return world().places; }

bool world_places_read() { return world_read; }

const QHash<QString, const Place*>& world_names_of_known_places()
{
    return world().names_of_known_places;
}
