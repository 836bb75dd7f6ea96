// SPDX-License-Identifier: MIT
#include "calculator/folding.h"
#include "calculator/places.h"
#include "calculator/world_places.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    void every_place_is_usable();
    void every_place_lies_in_its_zone_region();
    void typed_names_data();
    void typed_names();
    void world_cities_data();
    void world_cities();
    void shared_names_list_their_countries();
    void every_french_name_finds_its_city();
    void suggestions();
    void orders_many_suggestions_data();
    void orders_many_suggestions();
    void french_names_keep_their_country_data();
    void french_names_keep_their_country();
    void names_that_differ_by_accents_data();
    void names_that_differ_by_accents();
    void every_offered_name_designates_its_place();
    void cities_sharing_a_key_keep_their_rank();
    void folds_as_users_type_data();
    void folds_as_users_type();
    void saint_and_st_data();
    void saint_and_st();
    void suggests_saints_as_typed();
    void french_towns_bear_official_names();
    void french_names_come_first_data();
    void french_names_come_first();
    void regions_in_french();
    void nearest_names_data();
    void nearest_names();
    void reads_where_a_place_lies_data();
    void reads_where_a_place_lies();
};

void PlacesTest::every_place_is_usable()
{
    QVERIFY(known_places().size() > 250);
    for (const Place& place : known_places()) {
        const QString name = place.name.toString();
        QVERIFY2(QTimeZone::isTimeZoneIdAvailable(place.zone), place.zone);
        QVERIFY2(place.latitude >= -90 && place.latitude <= 90, qPrintable(name));
        QVERIFY2(place.longitude >= -180 && place.longitude <= 180, qPrintable(name));
        // Its own name finds it, and nothing else: no two places answer to one name.
        QVERIFY2(find_place(place.name).place == &place, qPrintable(name));
    }
    QCOMPARE(paris().name.toString(), QStringLiteral("Paris"));
    QCOMPARE(QByteArray(paris().zone), QByteArray("Europe/Paris"));
}

void PlacesTest::every_place_lies_in_its_zone_region()
{
    // A swapped sign or a swapped pair of coordinates puts a town on the wrong continent: each
    // zone area spans a known band of longitudes.
    const struct {
        const char* area;
        double west, east;
    } areas[] = {
        { "Europe/", -10, 30 },
        { "Africa/", -20, 52 },
        { "America/", -170, -30 },
        { "Indian/", 40, 75 },
        { "Pacific/", 150, 220 }, // measured eastwards across the 180th meridian
        { "Asia/", 25, 180 },
    };
    for (const Place& place : known_places()) {
        const QByteArray zone(place.zone);
        bool checked = false;
        for (const auto& area : areas) {
            if (!zone.startsWith(area.area))
                continue;
            const bool across_date_line = zone.startsWith("Pacific/") && place.longitude < 0;
            const double longitude = place.longitude + (across_date_line ? 360 : 0);
            QVERIFY2(longitude >= area.west && longitude <= area.east,
                qPrintable(place.name.toString()));
            checked = true;
        }
        QVERIFY2(checked, place.zone);
    }
}

void PlacesTest::typed_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("ambiguous");

    QTest::newRow("exact") << "Saint-Étienne"
                           << "Saint-Étienne" << false;
    QTest::newRow("without accents, hyphens or capitals") << "saint etienne"
                                                          << "Saint-Étienne" << false;
    QTest::newRow("extra spaces and capitals") << "  GENÈVE "
                                               << "Genève" << false;
    QTest::newRow("apostrophe typed plainly") << "n djamena"
                                              << "N'Djaména" << false;
    QTest::newRow("one place of that name, region left out") << "Kara"
                                                             << "Kara (Togo)" << false;
    QTest::newRow("full name with region") << "Saint-Denis (La Réunion)"
                                           << "Saint-Denis (La Réunion)" << false;
    QTest::newRow("two places of that name") << "Saint-Denis" << QString() << true;
    QTest::newRow("Laval in France and in Québec") << "laval" << QString() << true;
    QTest::newRow("misspelt") << "Pariss" << QString() << false;
    QTest::newRow("beginning of a name only") << "Mont" << QString() << false;
    QTest::newRow("empty") << "" << QString() << false;
    QTest::newRow("Paris alone is the French one, not Texas'") << "paris"
                                                               << "Paris" << false;
    QTest::newRow("GeoNames' name of a curated town") << "Brussels"
                                                      << "Bruxelles" << false;
    QTest::newRow("Genève and Geneva, Illinois") << "Geneva" << QString() << true;
    QTest::newRow("Pékin and Pekin, Illinois") << "Pékin" << QString() << true;
    QTest::newRow("a world city without its accents") << "tromso"
                                                      << "Tromsø (Norvège)" << false;
    QTest::newRow("French name") << "Londres"
                                 << "Londres (Royaume-Uni)" << false;
    QTest::newRow("French name, accents dropped") << "hanoi"
                                                  << "Hanoï (Viêt Nam)" << false;
    QTest::newRow("Tripoli in Lebanon and in Libya") << "Tripoli" << QString() << true;
    QTest::newRow("Vienne in France and in Austria") << "Vienne" << QString() << true;
}

void PlacesTest::typed_names()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    QFETCH(bool, ambiguous);

    const PlaceSearch search = find_place(typed);
    QCOMPARE(search.place ? search.place->name.toString() : QString(), found);
    QCOMPARE(search.ambiguous, ambiguous);
}

void PlacesTest::world_cities_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");

    // Coordinates and zones as GeoNames gives them.
    QTest::newRow("London, England, under its French name")
        << "London (Royaume-Uni)"
        << "Londres (Royaume-Uni)" << 51.5085 << -0.1257 << QByteArray("Europe/London");
    QTest::newRow("London, Ontario")
        << "london (canada)"
        << "London (Canada)" << 42.9834 << -81.2330 << QByteArray("America/Toronto");
    QTest::newRow("New York") << "New York"
                              << "New York (États-Unis)" << 40.7143 << -74.0060
                              << QByteArray("America/New_York");
    QTest::newRow("Tromsø, beyond the Arctic Circle")
        << "Tromsø"
        << "Tromsø (Norvège)" << 69.6489 << 18.9551 << QByteArray("Europe/Oslo");
    QTest::newRow("Pékin, in French")
        << "Pekin (Chine)"
        << "Pékin (Chine)" << 39.9075 << 116.3972 << QByteArray("Asia/Shanghai");
    QTest::newRow("a region where a country has two")
        << "Springfield (Illinois, États-Unis)"
        << "Springfield (Illinois, États-Unis)" << 39.8017 << -89.6437
        << QByteArray("America/Chicago");
}

void PlacesTest::world_cities()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);

    const PlaceSearch search = find_place(typed);
    QVERIFY2(search.place, qPrintable(typed));
    QCOMPARE(search.place->name.toString(), name);
    QVERIFY2(std::abs(search.place->latitude - latitude) < 0.001,
        qPrintable(QString::number(search.place->latitude)));
    QVERIFY2(std::abs(search.place->longitude - longitude) < 0.001,
        qPrintable(QString::number(search.place->longitude)));
    QCOMPARE(QByteArray(search.place->zone), zone);
    QVERIFY(QTimeZone::isTimeZoneIdAvailable(zone));
}

void PlacesTest::shared_names_list_their_countries()
{
    const PlaceSearch london = find_place(u"London");
    QVERIFY(london.ambiguous);
    QVERIFY(!london.place);
    QStringList names;
    for (const Place* place : london.candidates)
        names << place->name.toString();
    QCOMPARE(names, QStringList({ "Londres (Royaume-Uni)", "London (Canada)" }));

    // The world holds some 24,000 cities, and the curated ones only once.
    QVERIFY(world_city_count() > 20'000);
    for (qsizetype row = 0; row < world_city_count(); ++row) {
        const QStringView name = world_city_name(row);
        QVERIFY2(name.endsWith(u')'), qPrintable(name.toString()));
        QVERIFY2(name != u"Paris (France)", "Paris is in the list twice");
    }
}

void PlacesTest::every_french_name_finds_its_city()
{
    // Each French name stands for a city the data holds, not for a curated place: all are
    // checked against the data, as a newer GeoNames may rename a city.
    for (const char16_t* french : { u"Londres", u"Édimbourg", u"Pékin", u"Moscou", u"Varsovie",
             u"Venise", u"Lisbonne", u"Séville", u"Barcelone", u"Athènes", u"Copenhague",
             u"Francfort-sur-le-Main", u"Hambourg", u"Aix-la-Chapelle", u"La Haye", u"Le Caire",
             u"Le Cap", u"Séoul", u"Bombay", u"Téhéran", u"Jérusalem", u"La Havane",
             u"La Nouvelle-Orléans", u"Philadelphie", u"Saint-Pétersbourg", u"Hô Chi Minh-Ville",
             u"Koweït", u"Addis-Abeba", u"Katmandou", u"Cracovie" }) {
        bool listed = false;
        for (qsizetype row = 0; row < world_city_count() && !listed; ++row)
            listed = without_region(world_city_name(row)) == QStringView(french);
        QVERIFY2(listed, qPrintable(QString::fromUtf16(french)));
        QVERIFY2(!find_place(french).place || find_place(french).place->name.contains(u'('),
            qPrintable(QString::fromUtf16(french)));
    }
}

void PlacesTest::suggestions()
{
    // Curated places first, alphabetically, then the world's by population.
    const QStringList lon = place_suggestions(u"lon", 20);
    QCOMPARE(lon.size(), 20);
    QCOMPARE(lon.first(), QStringLiteral("Longueuil"));
    QVERIFY2(lon.indexOf("Londres (Royaume-Uni)") > lon.indexOf("Lons-le-Saunier"),
        qPrintable(lon.join(u", ")));
    QVERIFY2(lon.indexOf("Londres (Royaume-Uni)") < lon.indexOf("London (Canada)"),
        qPrintable(lon.join(u", ")));
    // Accents need not be typed; names that merely contain the text come last.
    QCOMPARE(place_suggestions(u"geneve", 3), QStringList({ "Genève" }));
    QCOMPARE(place_suggestions(u"tromso", 3), QStringList({ "Tromsø (Norvège)" }));
    QVERIFY(place_suggestions(u"londr", 5).contains("Londres (Royaume-Uni)"));
    QCOMPARE(place_suggestions(u"", 5), QStringList());
    QCOMPARE(place_suggestions(u"zzzqx", 5), QStringList());
}

void PlacesTest::orders_many_suggestions_data()
{
    // The curated places come first, in French order, those that begin with the text before those
    // that only contain it; they are written here as the list must show them. The world's cities
    // follow, most populous first, which the gazetteer's figures of the day decide: only pairs
    // far apart in population are named, each before the next.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("curated");
    QTest::addColumn<QStringList>("ranked");
    QTest::newRow("lon") << "lon"
                         << QStringList { "Longueuil", "Lons-le-Saunier", "Arlon",
                                "Chalon-sur-Saône", "Châlons-en-Champagne",
                                "Saint-Pierre (Saint-Pierre-et-Miquelon)", "Toulon" }
                         << QStringList { "Londres (Royaume-Uni)", "London (Canada)" };
    QTest::newRow("val") << "val"
                         << QStringList { "Valence", "Valenciennes", "Laval (Mayenne)",
                                "Laval (Québec)" }
                         << QStringList { "Valence (Espagne)", "Valladolid (Espagne)" };
    QTest::newRow("paris") << "PARIS" << QStringList { "Paris" }
                           << QStringList { "Paris (États-Unis)", "Fond Parisien (Haïti)" };
}

void PlacesTest::orders_many_suggestions()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, curated);
    QFETCH(QStringList, ranked);

    const QStringList offered = place_suggestions(typed, 12);
    QCOMPARE(offered.first(std::min(offered.size(), curated.size())), curated);
    QSet<QString> curated_names;
    for (const Place& place : known_places())
        curated_names << place.name.toString();
    const QString wanted = folded_name(typed);
    bool only_containing = false;
    for (const QString& name : offered.sliced(curated.size())) {
        QVERIFY2(!curated_names.contains(name), qPrintable(name));
        const QString letters = folded_name(QStringView(name).left(name.indexOf(u" (")));
        QVERIFY2(letters.contains(wanted), qPrintable(name));
        // Among the world's cities too, those that begin with the text come first.
        if (!letters.startsWith(wanted))
            only_containing = true;
        else
            QVERIFY2(!only_containing, qPrintable(offered.join(u", ")));
    }
    qsizetype previous = -1;
    for (const QString& name : ranked) {
        const qsizetype at = offered.indexOf(name);
        QVERIFY2(at > previous, qPrintable(name + QStringLiteral(": ") + offered.join(u", ")));
        previous = at;
    }
}

void PlacesTest::french_names_keep_their_country_data()
{
    // Each French name stands for the most populous city of that name in its own country, not
    // for a larger one elsewhere: Valencia of Venezuela and Córdoba of Argentina outnumber those
    // of Spain.
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("Londres") << "Londres (Royaume-Uni)"
                             << "London (Royaume-Uni)" << QByteArray("Europe/London");
    QTest::newRow("Valence") << "Valence (Espagne)"
                             << "Valencia (Espagne)" << QByteArray("Europe/Madrid");
    QTest::newRow("Cordoue") << "Cordoue (Espagne)"
                             << "Córdoba (Espagne)" << QByteArray("Europe/Madrid");
    QTest::newRow("Alexandrie") << "Alexandrie (Égypte)"
                                << "Alexandria (Égypte)" << QByteArray("Africa/Cairo");
}

void PlacesTest::french_names_keep_their_country()
{
    QFETCH(QString, french);
    QFETCH(QString, city);
    QFETCH(QByteArray, zone);
    const Place* named = find_place(french).place;
    const Place* original = find_place(city).place;
    // One city, offered under its French name, which its GeoNames name finds too.
    QVERIFY(named);
    QCOMPARE(original, named);
    QCOMPARE(named->name, french);
    QCOMPARE(QByteArray(named->zone), zone);
    QVERIFY2(!place_suggestions(city, 50).contains(city), qPrintable(city));
    // The French name goes with that country only.
    const QString bracketed = without_region(french).toString() + QStringLiteral(" (");
    QStringList others;
    for (const QString& offered : place_suggestions(bracketed, 50))
        if (offered.startsWith(bracketed))
            others << offered;
    QCOMPARE(others, QStringList { french });
}

void PlacesTest::names_that_differ_by_accents_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Malkapur") << "Malkapur (Maharashtra, Inde)"
                              << "Malkāpur (Maharashtra, Inde)";
    QTest::newRow("Tanda") << "Tānda (State of Uttar Pradesh, Inde)"
                           << "Tāndā (State of Uttar Pradesh, Inde)";
    QTest::newRow("Jalalabad") << "Jalālābad (State of Uttar Pradesh, Inde)"
                               << "Jalālābād (State of Uttar Pradesh, Inde)";
    QTest::newRow("Chandur") << "Chāndur (Maharashtra, Inde)"
                             << "Chāndūr (Maharashtra, Inde)";
    QTest::newRow("Panauti") << "Panauti (Bagmati Province, Népal)"
                             << QString::fromUtf16(
                                    u"Panauti\u0307\u0304 (Bagmati Province, Népal)");
}

void PlacesTest::names_that_differ_by_accents()
{
    // Both names are offered, and each, chosen from the list, designates its own town; typed
    // without accents, the name is shared.
    QFETCH(QString, first);
    QFETCH(QString, second);
    for (const QString& name : { first, second }) {
        QVERIFY2(place_suggestions(name, 50).contains(name), qPrintable(name));
        const PlaceSearch search = find_place(name);
        QVERIFY2(search.place, qPrintable(name));
        QCOMPARE(search.place->name, name);
    }
    QVERIFY(find_place(first).place != find_place(second).place);
    const PlaceSearch plain = find_place(folded_name(first));
    QVERIFY(plain.ambiguous);
    QVERIFY(!plain.place);
}

// Cities whose names fold to one key are found together, the most populous first, whatever
// order the build's sort left them in: gathered here by a plain pass over the rows.
void PlacesTest::cities_sharing_a_key_keep_their_rank()
{
    QHash<QString, QList<qsizetype>> by_key;
    QHash<QString, QList<qsizetype>> by_short_key;
    for (qsizetype row = 0; row < world_city_count(); ++row) {
        by_key[world_city_key(row).toString()] << row;
        by_short_key[world_city_short_key(row).toString()] << row;
    }
    qsizetype shared = 0;
    for (auto it = by_short_key.cbegin(); it != by_short_key.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        ++shared;
        QCOMPARE(world_rows_with_short_key(it.key()), it.value());
    }
    for (auto it = by_key.cbegin(); it != by_key.cend(); ++it)
        if (it.value().size() > 1)
            QCOMPARE(world_rows_with_key(it.key()), it.value());
    // Springfield, London, Valencia and their like: the check is not an empty one.
    QVERIFY2(shared > 500, qPrintable(QString::number(shared)));
}

void PlacesTest::every_offered_name_designates_its_place()
{
    for (qsizetype row = 0; row < world_city_count(); ++row) {
        const QStringView name = world_city_name(row);
        QVERIFY2(find_place(name).place == &world_place(row), qPrintable(name.toString()));
    }
}

void PlacesTest::folds_as_users_type_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("accents and case") << "Saint-Étienne"
                                      << "saint etienne";
    QTest::newRow("letters with no base letter") << "Tromsø Œuvre Łódź"
                                                 << "tromso oeuvre lodz";
    QTest::newRow("two accents, two levels deep") << QString::fromUtf16(u"\u01d6") << "u";
    QTest::newRow("compatibility ligature") << QString::fromUtf16(u"\ufb01n") << "fin";
    QTest::newRow("punctuation and spaces") << "  N'Djaména .  Saint\u2019Louis  "
                                            << "n djamena saint louis";
    QTest::newRow("accents in any order")
        << QString::fromUtf16(u"e\u0323\u0301 e\u0301\u0323") << "e e";
    QTest::newRow("letter beyond 16 bits") << QString::fromUtf16(u"\U0001D400b") << "ab";
    QTest::newRow("lone surrogate kept") << QString(QChar(0xd800)) << QString(QChar(0xd800));
}

void PlacesTest::folds_as_users_type()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(folded_name(name), key);
}

void PlacesTest::saint_and_st_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("st-") << "st-etienne"
                         << "Saint-Étienne";
    QTest::newRow("st and a space") << "st etienne"
                                    << "Saint-Étienne";
    QTest::newRow("St.") << "St. Étienne"
                         << "Saint-Étienne";
    QTest::newRow("Saint and a space") << "Saint Malo"
                                       << "Saint-Malo (France)";
    QTest::newRow("the short form GeoNames wrote") << "St-Malo"
                                                   << "Saint-Malo (France)";
    QTest::newRow("Ste") << "Ste-Marie (Martinique)"
                         << "Sainte-Marie (Martinique)";
    QTest::newRow("French name of a Swiss town") << "Saint-Gall"
                                                 << "Saint-Gall (Suisse)";
    QTest::newRow("its German name, shortened") << "St. Gallen"
                                                << "Saint-Gall (Suisse)";
    QTest::newRow("the other way: Saint for St") << "Saint John's (Canada)"
                                                 << "Saint-Jean de Terre-Neuve (Canada)";
}

void PlacesTest::saint_and_st()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const PlaceSearch search = find_place(typed);
    QVERIFY2(search.place, qPrintable(typed));
    QCOMPARE(search.place->name.toString(), name);
    QVERIFY2(place_suggestions(typed, 50).contains(name), qPrintable(typed));
}

void PlacesTest::suggests_saints_as_typed()
{
    // "St-E" is Saint-É… or Sainte-…, not West End.
    const QStringList saints = place_suggestions(u"st-e", 50);
    QVERIFY(saints.size() >= 3);
    QCOMPARE(saints.first(), QStringLiteral("Saint-Étienne"));
    for (const QString& name : saints)
        QVERIFY2(folded_name(name).contains(u"saint e"), qPrintable(name));
    // A last "St" may still become "Strasbourg" as well as "Saint-…".
    const QStringList begun = place_suggestions(u"st", 50);
    QVERIFY2(begun.contains(u"Strasbourg"), qPrintable(begun.join(u", ")));
    QVERIFY2(begun.contains(u"Saint-Malo (France)") || begun.contains(u"Saint-Étienne"),
        qPrintable(begun.join(u", ")));
}

void PlacesTest::french_towns_bear_official_names()
{
    for (qsizetype row = 0; row < world_city_count(); ++row) {
        const QString name = world_city_name(row).toString();
        if (!name.endsWith(u"(France)"))
            continue;
        for (const char16_t* shortened :
            { u"St-", u"Ste-", u"St ", u"St.", u"Ste ", u"Saint ", u"Sainte " })
            QVERIFY2(!name.startsWith(shortened)
                    && !name.contains(u' ' + QString::fromUtf16(shortened))
                    && !name.contains(u'-' + QString::fromUtf16(shortened)),
                qPrintable(name));
    }
}

void PlacesTest::french_names_come_first_data()
{
    // Typed in another language, then in French: both find the city under its French name.
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("french");
    QTest::newRow("London") << "London (Royaume-Uni)"
                            << "Londres (Royaume-Uni)";
    QTest::newRow("Moscow") << "Moscow (Russie)"
                            << "Moscou (Russie)";
    QTest::newRow("Barcelona") << "Barcelona (Espagne)"
                               << "Barcelone (Espagne)";
    QTest::newRow("New Delhi") << "New Delhi"
                               << "Nouvelle-Delhi (Inde)";
    QTest::newRow("Santiago") << "Santiago (Chili)"
                              << "Santiago du Chili (Chili)";
    QTest::newRow("Murmansk") << "Murmansk"
                              << "Mourmansk (Russie)";
    QTest::newRow("St. John's") << "St. John's (Canada)"
                                << "Saint-Jean de Terre-Neuve (Canada)";
    QTest::newRow("Kabul, from ICU's names") << "Kabul"
                                             << "Kaboul (Afghanistan)";
}

void PlacesTest::french_names_come_first()
{
    QFETCH(QString, other);
    QFETCH(QString, french);
    const PlaceSearch by_french = find_place(french);
    QVERIFY2(by_french.place, qPrintable(french));
    QCOMPARE(by_french.place->name.toString(), french);
    QCOMPARE(find_place(other).place, by_french.place);
    // Offered under the French name only, whichever is typed.
    const QString begun = other.first(4);
    const QStringList offered = place_suggestions(begun, 50);
    QVERIFY2(!offered.contains(other), qPrintable(offered.join(u", ")));
    QVERIFY2(place_suggestions(without_region(other), 50).contains(french), qPrintable(other));
}

void PlacesTest::regions_in_french()
{
    QCOMPARE(find_place(u"Sainte-Catherine (Québec, Canada)").place->name,
        QStringLiteral("Sainte-Catherine (Québec, Canada)"));
    QVERIFY(find_place(u"Orange (Californie, États-Unis)").place);
    QVERIFY(find_place(u"Friedberg (Bavière, Allemagne)").place);
    // Where the catalogue of French names is mistaken, or drops the accents, it is not followed.
    QVERIFY(find_place(u"Campinas (São Paulo, Brésil)").place);
    for (qsizetype row = 0; row < world_city_count(); ++row) {
        const QString name = world_city_name(row).toString();
        QVERIFY2(!name.contains(u"(Quebec, ") && !name.contains(u"(California, ")
                && !name.contains(u"(British Columbia, ") && !name.contains(u"(Bavaria, ")
                && !name.contains(u"Sôo Paulo"),
            qPrintable(name));
    }
}

void PlacesTest::nearest_names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    QTest::newRow("a letter missing") << "Marseile"
                                      << "Marseille";
    QTest::newRow("a letter too many") << "Pariss"
                                       << "Paris";
    QTest::newRow("two letters swapped") << "Lyno"
                                         << "Lyon";
    QTest::newRow("a letter wrong") << "Toulouze"
                                    << "Toulouse";
    QTest::newRow("two letters wrong") << "Bordaux (France)"
                                       << "Bordeaux";
    QTest::newRow("a world city") << "Tromsoe"
                                  << "Tromsø (Norvège)";
    QTest::newRow("a French name") << "Londre"
                                   << "Londres (Royaume-Uni)";
    QTest::newRow("too far from any") << "Xyzzyville" << QString();
    QTest::newRow("too short to guess") << "Pxr" << QString();
}

void PlacesTest::nearest_names()
{
    QFETCH(QString, typed);
    QFETCH(QString, first);
    const QStringList nearest = nearest_place_names(typed, 5);
    QCOMPARE(nearest.value(0), first);
    QVERIFY(nearest.size() <= 5);
    // The list offers them when nothing begins with or contains what is typed.
    if (!first.isEmpty() && !typed.contains(u'('))
        QCOMPARE(place_suggestions(typed, 5).value(0), first);
}

void PlacesTest::reads_where_a_place_lies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // empty: no place
    QTest::newRow("country after a comma") << "Paris, France"
                                           << "Paris";
    QTest::newRow("postcode") << "Marseille 13008"
                              << "Marseille";
    QTest::newRow("district") << "Lyon 3e"
                              << "Lyon";
    QTest::newRow("district in words") << "Paris 16ème arrondissement"
                                       << "Paris";
    QTest::newRow("department in brackets") << "Saint-Étienne (Loire)"
                                            << "Saint-Étienne";
    QTest::newRow("a curated place's country") << "Genève, Suisse"
                                               << "Genève";
    QTest::newRow("the country chooses") << "London, Canada"
                                         << "London (Canada)";
    QTest::newRow("a French region") << "Marseille, Provence-Alpes-Côte-d'Azur"
                                     << "Marseille";
    QTest::newRow("a region elsewhere") << "Springfield, Illinois"
                                        << "Springfield (Illinois, États-Unis)";
    QTest::newRow("an area it does not lie in") << "Paris, Texas" << QString();
    QTest::newRow("the wrong country") << "Lyon, Espagne" << QString();
    QTest::newRow("a postcode of a foreign city") << "Londres 75001" << QString();
}

void PlacesTest::reads_where_a_place_lies()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const PlaceSearch search = find_place(typed);
    QCOMPARE(search.place ? search.place->name.toString() : QString(), name);
}

QTEST_GUILESS_MAIN(PlacesTest)
#include "places_test.moc"
