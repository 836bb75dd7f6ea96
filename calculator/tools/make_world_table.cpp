// SPDX-License-Identifier: MIT
// Writes the world's cities as a C++ source of read-only tables (see world_table.h), at build
// time: the program then needs neither libgeonames nor ICU to know them, and reads nothing and
// sorts nothing when it runs.
// Usage: make_world_table OUTPUT.cpp
#include "calculator/folding.h"
#include "calculator/places.h"

#include <QCollator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <geonames.h>
#include <libintl.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// French names of the largest foreign cities whose name in GeoNames is not the French one, with
// that name and the country's ISO code. The French-speaking cities are in the curated list. They
// come first: ICU's names of the cities that name a time zone complete them.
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
    { u"Nouvelle-Delhi", "New Delhi", "IN" },
    { u"Mourmansk", "Murmansk", "RU" },
    { u"Saint-Gall", "St. Gallen", "CH" },
    { u"Santiago du Chili", "Santiago", "CL" },
};

// The countries whose towns bear French official names, where "Saint" is written in full.
constexpr const char* french_countries[]
    = { "FR", "GP", "MQ", "GF", "RE", "YT", "PM", "BL", "MF", "NC", "PF", "WF" };

// A city as GeoNames gives it, and then as the list names it.
struct City {
    int index = 0; // in libgeonames
    QString name;
    QByteArray country;
    QByteArray zone;
    double latitude = 0;
    double longitude = 0;
    unsigned population = 0;
    QString key; // folded_name() of `name`
    qsizetype short_key_length = 0;
    QString other_name; // GeoNames' name, where the list gives the French one
    bool in_french = false;
};

QString text_of(const gchar* (*field)(GeonamesCity*), int index)
{
    GeonamesCity* record = geonames_get_city(index);
    QString text = QString::fromUtf8(field(record));
    geonames_city_free(record);
    return text;
}

bool is_french(const QByteArray& country)
{
    return std::find(std::begin(french_countries), std::end(french_countries), country)
        != std::end(french_countries);
}

// A French town's name as its commune writes it: GeoNames shortens some ("St-Malo") and leaves
// out the hyphen of others ("Saint Egreve").
QString official_name(QString name, const QByteArray& country)
{
    if (!is_french(country))
        return name;
    static const QRegularExpression shortened(
        QStringLiteral("(?<!\\pL)(St|Ste|Saint|Sainte)(\\. ?|-| )(?=\\pL)"));
    QString written;
    qsizetype from = 0;
    for (auto match = shortened.globalMatch(name); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        written += QStringView(name).sliced(from, found.capturedStart() - from);
        const QString word = found.captured(1);
        written += word == u"St" || word == u"Saint" ? u"Saint-" : u"Sainte-";
        from = found.capturedEnd();
    }
    return written + name.sliced(from);
}

City city_at(int index)
{
    GeonamesCity* record = geonames_get_city(index);
    City city;
    city.index = index;
    city.name = QString::fromUtf8(geonames_city_get_name(record));
    city.country = QByteArray(geonames_city_get_country_code(record));
    city.zone = QByteArray(geonames_city_get_timezone(record));
    city.latitude = geonames_city_get_latitude(record);
    city.longitude = geonames_city_get_longitude(record);
    city.population = geonames_city_get_population(record);
    geonames_city_free(record);
    city.name = official_name(city.name, city.country);
    city.key = folded_name(city.name);
    return city;
}

// The curated place that stands where `city` does, if any: the curated coordinates were taken
// from GeoNames to 0.0001°, and the nearest other towns (suburbs, districts) lie over 0.002° away.
const Place* known_place_at(const City& city)
{
    constexpr double same_town = 0.001;
    for (const Place& place : known_places())
        if (std::abs(place.latitude - city.latitude) < same_town
            && std::abs(place.longitude - city.longitude) < same_town)
            return &place;
    return nullptr;
}

struct World {
    std::vector<City> cities;
    std::map<QString, const Place*> names_of_known_places; // GeoNames' keys for curated places
};

// Every city of libgeonames but those of the curated list, whose other names are kept.
World read_cities()
{
    // libgeonames translates city names into the language of the user's locale where its
    // catalogue has them: the table must be the same whoever builds it.
    bindtextdomain("geonames", "/dev/null");
    World world;
    const int count = geonames_get_n_cities();
    for (int index = 0; index < count; ++index) {
        City city = city_at(index);
        if (city.name.isEmpty() || city.zone.isEmpty())
            continue;
        if (const Place* known = known_place_at(city)) {
            if (folded_name(without_region(known->name)) != city.key)
                world.names_of_known_places.emplace(city.key, known);
            continue;
        }
        world.cities.push_back(std::move(city));
    }
    return world;
}

QString from_icu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A French name for the city, from either list.
struct CityInFrench {
    QString french;
    QString geonames_name;
    QByteArray country;
    QByteArray zone; // empty when any zone of the country will do
};

// The French names CLDR gives the cities that name a time zone ("Europe/London": Londres), as
// ICU carries them, where they differ from the English ones beyond accents.
std::vector<CityInFrench> zone_cities_in_french(const std::vector<City>& cities)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::TimeZoneNames> french(
        icu::TimeZoneNames::createInstance(icu::Locale::getFrench(), status));
    const std::unique_ptr<icu::TimeZoneNames> english(
        icu::TimeZoneNames::createInstance(icu::Locale::getEnglish(), status));
    if (U_FAILURE(status))
        qFatal("ICU has no names of time zones: %s", u_errorName(status));
    std::map<QByteArray, CityInFrench> by_zone;
    for (const City& city : cities) {
        if (by_zone.count(city.zone))
            continue;
        const icu::UnicodeString zone = icu::UnicodeString::fromUTF8(city.zone.constData());
        icu::UnicodeString in_french;
        icu::UnicodeString in_english;
        french->getExemplarLocationName(zone, in_french);
        english->getExemplarLocationName(zone, in_english);
        char region[4] = {};
        UErrorCode region_status = U_ZERO_ERROR;
        icu::TimeZone::getRegion(zone, region, sizeof region, region_status);
        CityInFrench named { from_icu(in_french), from_icu(in_english), QByteArray(region),
            city.zone };
        // A few name their country as well, "Tripoli (Libye)": the list adds its own.
        if (named.french.isEmpty() || named.french.contains(u'(') || U_FAILURE(region_status)
            || folded_name(named.french) == folded_name(named.geonames_name))
            named.french.clear();
        by_zone.emplace(city.zone, named);
    }
    std::vector<CityInFrench> found;
    for (const auto& [zone, named] : by_zone)
        if (!named.french.isEmpty())
            found.push_back(named);
    return found;
}

// Each city that has a French name takes it: the list offers it under that name alone, and its
// GeoNames name still finds it. The curated French names come first.
int give_french_names(std::vector<City>& cities)
{
    std::vector<CityInFrench> names;
    for (const FrenchName& french : french_names)
        names.push_back({ french.french.toString(), QString::fromUtf8(french.geonames_name),
            QByteArray(french.country), {} });
    const std::vector<CityInFrench> from_zones = zone_cities_in_french(cities);
    names.insert(names.end(), from_zones.begin(), from_zones.end());
    int renamed = 0;
    for (const CityInFrench& french : names) {
        const QString key = folded_name(french.geonames_name);
        // The most populous city of that name in that country: "Valence (Espagne)" is not the
        // larger Valencia of Venezuela.
        auto city = cities.end();
        for (auto candidate = cities.begin(); candidate != cities.end(); ++candidate)
            if (candidate->key == key && candidate->country == french.country
                && (french.zone.isEmpty() || candidate->zone == french.zone)
                && (city == cities.end() || candidate->population > city->population))
                city = candidate;
        if (city == cities.end()) {
            // A zone's city may lie under 15,000 inhabitants, which the data leaves out.
            if (french.zone.isEmpty())
                std::fprintf(stderr, "GeoNames data lacks %s (%s)\n",
                    qPrintable(french.geonames_name), french.country.constData());
            continue;
        }
        if (city->in_french)
            continue;
        city->in_french = true;
        if (folded_name(french.french) != city->key)
            city->other_name = city->name;
        city->name = french.french;
        city->key = folded_name(city->name);
        ++renamed;
    }
    return renamed;
}

// The country's name in French, from ICU's locale data ("Royaume-Uni", "États-Unis"); GeoNames'
// English name where ICU has none.
QString country_in_french(const City& city)
{
    icu::UnicodeString french;
    icu::Locale("", city.country.constData()).getDisplayCountry(icu::Locale::getFrench(), french);
    QString name = QString(reinterpret_cast<const QChar*>(french.getBuffer()), french.length());
    if (name.isEmpty() || name == QString::fromLatin1(city.country))
        name = text_of(geonames_city_get_country, city.index);
    return name;
}

// The translations of a gettext catalogue (.mo file), original to translation.
QHash<QString, QString> read_catalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s: %s", qPrintable(path), qPrintable(file.errorString()));
    const QByteArray data = file.readAll();
    const auto word = [&](qsizetype at) -> std::uint32_t {
        if (at < 0 || at + 4 > data.size())
            qFatal("%s is cut short", qPrintable(path));
        std::uint32_t value = 0;
        for (int byte = 3; byte >= 0; --byte)
            value = value << 8 | static_cast<std::uint8_t>(data[at + byte]);
        return value;
    };
    if (word(0) != 0x950412de)
        qFatal("%s is not a little-endian gettext catalogue", qPrintable(path));
    const auto string_at = [&](std::uint32_t table, std::uint32_t row) {
        const std::uint32_t length = word(table + 8 * row);
        const std::uint32_t offset = word(table + 8 * row + 4);
        if (qsizetype(offset) + qsizetype(length) > data.size())
            qFatal("%s is cut short", qPrintable(path));
        return QString::fromUtf8(data.constData() + offset, length);
    };
    QHash<QString, QString> translations;
    for (std::uint32_t row = 0; row < word(8); ++row)
        translations.insert(string_at(word(12), row), string_at(word(16), row));
    return translations;
}

// A region's name as GeoNames and ISO 3166-2 may each write it, without the kind of region:
// "murmansk" for "Murmansk Oblast", "uttar pradesh" for "State of Uttar Pradesh".
QString region_key(const QString& name)
{
    static const QRegularExpression kind(QStringLiteral(
        "^(state|province|region|republic|canton|county|department|governorate|prefecture) of "
        "| (state|province|region|oblast|oblast'|kray|krai|prefecture|governorate|department|"
        "county|district|voivodeship|canton)$"));
    return folded_name(name).remove(kind);
}

// Regions GeoNames names in English where ISO 3166-2 gives their own language's name, with their
// codes: "Bavaria" is Bayern, DE-BY.
struct RegionInEnglish {
    const char* code;
    const char* geonames_name;
};

constexpr RegionInEnglish regions_in_english[] = {
    { "DE-BY", "Bavaria" },
    { "DE-HE", "Hesse" },
    { "DE-NI", "Lower Saxony" },
    { "DE-NW", "North Rhine-Westphalia" },
    { "DE-RP", "Rhineland-Palatinate" },
    { "DE-SN", "Saxony" },
    { "DE-ST", "Saxony-Anhalt" },
    { "DE-TH", "Thuringia" },
};

// Where the catalogue's French is mistaken: "Sôo Paulo", "Turinge", "Virginia occidentale".
struct RegionCorrection {
    const char* code;
    QStringView french;
};

constexpr RegionCorrection region_corrections[] = {
    { "BR-SP", u"São Paulo" },
    { "DE-TH", u"Thuringe" },
    { "DE-NW", u"Rhénanie-du-Nord-Westphalie" },
    { "US-WV", u"Virginie-Occidentale" },
};

// The letters of `text` that carry an accent.
qsizetype accented_letters(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x80
            && QString(c).normalized(QString::NormalizationForm_D).size() > 1;
    });
}

// The countries' subdivisions as Debian's iso-codes lists them (ISO 3166-2), with its French
// catalogue of their names, both read as files so that the build machine's locale changes nothing.
struct IsoRegions {
    QJsonArray entries;
    QHash<QString, QString> french;
};

IsoRegions read_iso_regions()
{
    const QString codes = QStringLiteral("/usr/share/iso-codes/json/iso_3166-2.json");
    QFile file(codes);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s: %s", qPrintable(codes), qPrintable(file.errorString()));
    return { QJsonDocument::fromJson(file.readAll())[u"3166-2"].toArray(),
        read_catalogue(QStringLiteral("/usr/share/locale/fr/LC_MESSAGES/iso_3166-2.mo")) };
}

// The French names of the countries' first-level regions, from Debian's iso-codes, by country
// code and region_key(), where French names or accents them otherwise ("Californie", "Québec").
// The catalogue writes some names without their accents ("Ceara" for Ceará): those stay as they
// are.
QHash<QString, QString> regions_in_french()
{
    const IsoRegions iso = read_iso_regions();
    QHash<QString, QString> regions;
    for (const QJsonValue entry : iso.entries) {
        if (entry[u"parent"].isString())
            continue;
        const QString code = entry[u"code"].toString();
        const QString name = entry[u"name"].toString();
        QString in_french = iso.french.value(name);
        for (const RegionCorrection& correction : region_corrections)
            if (code == QLatin1String(correction.code))
                in_french = correction.french.toString();
        if (in_french.isEmpty() || in_french == name
            || (folded_name(in_french) == folded_name(name)
                && accented_letters(in_french) < accented_letters(name)))
            continue;
        const QString country = code.section(u'-', 0, 0);
        regions.insert(country + u'\n' + region_key(name), in_french);
        for (const RegionInEnglish& english : regions_in_english)
            if (code == QLatin1String(english.code))
                regions.insert(
                    country + u'\n' + region_key(QString::fromUtf8(english.geonames_name)),
                    in_french);
    }
    return regions;
}

QString region_of(const City& city)
{
    static const QHash<QString, QString> french = regions_in_french();
    const QString region = text_of(geonames_city_get_state, city.index);
    return french.value(QString::fromLatin1(city.country) + u'\n' + region_key(region), region);
}

QString bracketed(const City& city, const QString& base, bool with_region)
{
    const QString region = with_region ? region_of(city) : QString();
    const QString country = country_in_french(city);
    return region.isEmpty() ? QStringLiteral("%1 (%2)").arg(base, country)
                            : QStringLiteral("%1 (%2, %3)").arg(base, region, country);
}

// Each city named with its country, and with its region too where that country has another city
// of that name, accents aside, or where a curated place bears that name already. GeoNames lists
// a few towns twice under one name and region: the more populous one stays.
std::vector<City> named(std::vector<City> cities)
{
    QSet<QString> curated;
    for (const Place& place : known_places())
        curated.insert(folded_name(place.name));
    QHash<QString, int> same_name_in_country;
    for (const City& city : cities)
        ++same_name_in_country[city.key + u'\n' + QString::fromLatin1(city.country)];
    QSet<QString> taken;
    std::vector<City> kept;
    for (City& city : cities) {
        const QString base = city.name;
        city.name = bracketed(city, base,
            same_name_in_country.value(city.key + u'\n' + QString::fromLatin1(city.country)) > 1);
        if (curated.contains(folded_name(city.name)))
            city.name = bracketed(city, base, true);
        if (taken.contains(city.name) || curated.contains(folded_name(city.name)))
            continue;
        taken.insert(city.name);
        city.short_key_length = folded_name(base).size();
        city.key = folded_name(city.name);
        if (!city.key.startsWith(folded_name(base)))
            qFatal("The key of %s does not begin with that of its name", qPrintable(city.name));
        kept.push_back(std::move(city));
    }
    return kept;
}

// A UTF-16 string literal of `text`, in pieces the compiler reads easily.
void write_literal(QTextStream& out, QStringView text)
{
    out << "u\"";
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\' && c != u'?')
            out << c;
        else
            out << QStringLiteral("\\x%1\" u\"").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out << "\"\n";
}

// A pool of strings, each written once however many rows point into it.
class Pool {
public:
    std::uint32_t add(const QString& text)
    {
        const auto known = offsets_.constFind(text);
        if (known != offsets_.constEnd())
            return *known;
        const auto offset = static_cast<std::uint32_t>(text_.size());
        text_ += text;
        offsets_.insert(text, offset);
        return offset;
    }
    const QString& text() const { return text_; }

private:
    QString text_;
    QHash<QString, std::uint32_t> offsets_;
};

struct Tables {
    Pool names;
    Pool keys;
    QList<QByteArray> zones;
};

std::uint16_t zone_index(QList<QByteArray>& zones, const QByteArray& zone)
{
    qsizetype at = zones.indexOf(zone);
    if (at < 0) {
        at = zones.size();
        zones.append(zone);
    }
    return static_cast<std::uint16_t>(at);
}

void write_pool(QTextStream& out, const char* name, const Pool& pool)
{
    out << "const char16_t " << name << "[] =\n";
    constexpr qsizetype piece = 64;
    for (qsizetype at = 0; at < pool.text().size(); at += piece)
        write_literal(out,
            QStringView(pool.text()).sliced(at).first(std::min(piece, pool.text().size() - at)));
    out << "    u\"\";\n";
}

// The rows sorted by the keys `key_of` gives, each run of equal keys in row order.
template <typename KeyOf> std::vector<std::size_t> sorted_rows(std::size_t count, KeyOf key_of)
{
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return key_of(a) < key_of(b); });
    return order;
}

void write_indices(QTextStream& out, const char* name, const std::vector<std::size_t>& rows)
{
    out << "const std::uint16_t " << name << "[] = {";
    for (std::size_t at = 0; at < rows.size(); ++at)
        out << (at % 16 == 0 ? "\n    " : " ") << rows[at] << ',';
    out << "\n};\n";
}

std::vector<std::size_t> known_places_in_french_order()
{
    const QCollator french(QLocale(QLocale::French, QLocale::France));
    return sorted_rows(known_places().size(),
        [&](std::size_t row) { return french.sortKey(known_places()[row].name.toString()); });
}

void write_cities(QTextStream& out, const std::vector<City>& cities, Tables& tables)
{
    out << "const City cities[] = {\n";
    for (const City& city : cities) {
        const QString name = city.name;
        out << "    { " << tables.names.add(name) << ", " << tables.keys.add(city.key) << ", "
            << name.size() << ", " << city.key.size() << ", " << city.short_key_length << ", "
            << zone_index(tables.zones, city.zone) << ", " << QString::number(city.latitude, 'g', 9)
            << ", " << QString::number(city.longitude, 'g', 9) << " },\n";
    }
    out << "};\nconst std::uint32_t city_count = " << cities.size() << ";\n";
}

void write_known_names(QTextStream& out, const World& world, Tables& tables)
{
    out << "const KnownName known_names[] = {\n";
    for (const auto& [key, place] : world.names_of_known_places)
        out << "    { " << tables.keys.add(key) << ", " << key.size() << ", "
            << (place - known_places().data()) << " },\n";
    out << "};\nconst std::uint32_t known_name_count = " << world.names_of_known_places.size()
        << ";\n";
}

// The other names of the cities the list gives in French ("london (royaume uni)" for Londres), as
// comparison keys with their rows.
void write_other_names(QTextStream& out, const std::vector<City>& cities, Tables& tables)
{
    out << "const OtherName other_names[] = {\n";
    std::size_t count = 0;
    for (std::size_t row = 0; row < cities.size(); ++row) {
        const City& city = cities[row];
        if (city.other_name.isEmpty())
            continue;
        const QString short_key = folded_name(city.other_name);
        const QString key = short_key + city.key.sliced(city.short_key_length);
        out << "    { " << tables.keys.add(key) << ", " << key.size() << ", " << short_key.size()
            << ", " << row << " },\n";
        ++count;
    }
    out << "};\nconst std::uint32_t other_name_count = " << count << ";\n";
}

// The country of each curated place, in French, from its zone's ("Europe/Zurich": Suisse).
void write_known_place_countries(QTextStream& out)
{
    out << "const char16_t* const known_place_countries[] = {\n";
    for (const Place& place : known_places()) {
        char region[4] = {};
        UErrorCode status = U_ZERO_ERROR;
        icu::TimeZone::getRegion(
            icu::UnicodeString::fromUTF8(place.zone), region, sizeof region, status);
        icu::UnicodeString french;
        if (U_SUCCESS(status))
            icu::Locale("", region).getDisplayCountry(icu::Locale::getFrench(), french);
        out << "    ";
        write_literal(out, from_icu(french));
        out << "    ,\n";
    }
    out << "};\n";
}

// The names of France's regions and departments, in French, from iso-codes ("Loire", "Corse").
void write_french_areas(QTextStream& out)
{
    const IsoRegions iso = read_iso_regions();
    QStringList areas;
    for (const QJsonValue entry : iso.entries)
        if (entry[u"code"].toString().startsWith(u"FR-")) {
            const QString name = entry[u"name"].toString();
            areas << iso.french.value(name, name);
        }
    out << "const char16_t* const french_areas[] = {\n";
    for (const QString& area : areas) {
        out << "    ";
        write_literal(out, area);
        out << "    ,\n";
    }
    out << "};\nconst std::uint32_t french_area_count = " << areas.size() << ";\n";
}

void write_orders(QTextStream& out, const std::vector<City>& cities)
{
    write_indices(out, "by_key",
        sorted_rows(cities.size(), [&](std::size_t row) { return QStringView(cities[row].key); }));
    write_indices(out, "by_short_key", sorted_rows(cities.size(), [&](std::size_t row) {
        return QStringView(cities[row].key).first(cities[row].short_key_length);
    }));
    write_indices(out, "known_places_in_french_order", known_places_in_french_order());
    qsizetype longest = 0;
    for (const City& city : cities)
        longest = std::max(longest,
            city.name.size()
                + std::max<qsizetype>(0, city.other_name.size() - city.short_key_length));
    for (const Place& place : known_places())
        longest = std::max(longest, place.name.size());
    out << "const std::uint32_t longest_place_name = " << longest << ";\n";
}

void write_table(QTextStream& out, const World& world)
{
    if (world.cities.size() > 0xffff)
        qFatal("%zu cities do not fit the table's 16-bit indices", world.cities.size());
    Tables tables;
    out << "// SPDX-License-Identifier: MIT\n// Written by make_world_table from the system's "
           "GeoNames data (geonames.org, CC BY 4.0).\n#include \"calculator/world_table.h\"\n\n"
           "namespace world_table {\n\n";
    write_cities(out, world.cities, tables);
    write_known_names(out, world, tables);
    write_other_names(out, world.cities, tables);
    write_known_place_countries(out);
    write_french_areas(out);
    write_orders(out, world.cities);
    out << "const char* const zones[] = {\n";
    for (const QByteArray& zone : tables.zones)
        out << "    \"" << zone << "\",\n";
    out << "};\n";
    write_pool(out, "names", tables.names);
    write_pool(out, "keys", tables.keys);
    out << "\n} // namespace world_table\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    World world = read_cities();
    const int renamed = give_french_names(world.cities);
    std::fprintf(stderr, "%d cities take their French names\n", renamed);
    std::stable_sort(world.cities.begin(), world.cities.end(),
        [](const City& a, const City& b) { return a.population > b.population; });
    world.cities = named(std::move(world.cities));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Cannot write %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    write_table(out, world);
    out.flush();
    return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
