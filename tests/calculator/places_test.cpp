// SPDX-License-Identifier: MIT
#include "calculator/places.h"
#include "calculator/world_places.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void every_place_is_usable();
    void every_place_lies_in_its_zone_region();
    void typed_names_data();
    void typed_names();
    void world_cities_data();
    void world_cities();
    void shared_names_list_their_countries();
    void every_french_name_finds_its_city();
    void suggestions();
};

void PlacesTest::initTestCase()
{
    // A French name whose city the data lacks is reported while the world is read.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("GeoNames data lacks")));
}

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
    QTest::newRow("London, England")
        << "London (Royaume-Uni)"
        << "London (Royaume-Uni)" << 51.5085 << -0.1257 << QByteArray("Europe/London");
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
    QCOMPARE(names, QStringList({ "London (Royaume-Uni)", "London (Canada)" }));

    // The world holds some 24,000 cities, and the curated ones only once.
    const std::span<const Place> world = world_places();
    QVERIFY(world.size() > 20'000);
    for (const Place& place : world) {
        QVERIFY2(place.name.endsWith(u')'), qPrintable(place.name.toString()));
        QVERIFY2(place.name != u"Paris (France)", "Paris is in the list twice");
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
        const std::span<const Place> world = world_places();
        const bool listed = std::any_of(world.begin(), world.end(),
            [&](const Place& place) { return without_region(place.name) == QStringView(french); });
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
    QVERIFY2(lon.indexOf("London (Royaume-Uni)") > lon.indexOf("Lons-le-Saunier"),
        qPrintable(lon.join(u", ")));
    QVERIFY2(lon.indexOf("London (Royaume-Uni)") < lon.indexOf("London (Canada)"),
        qPrintable(lon.join(u", ")));
    // Accents need not be typed; names that merely contain the text come last.
    QCOMPARE(place_suggestions(u"geneve", 3), QStringList({ "Genève" }));
    QCOMPARE(place_suggestions(u"tromso", 3), QStringList({ "Tromsø (Norvège)" }));
    QVERIFY(place_suggestions(u"londr", 5).contains("Londres (Royaume-Uni)"));
    QCOMPARE(place_suggestions(u"", 5), QStringList());
    QCOMPARE(place_suggestions(u"zzzqx", 5), QStringList());
}

QTEST_GUILESS_MAIN(PlacesTest)
#include "places_test.moc"
