// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include <QTest>
#include <QTimeZone>

class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    void every_place_is_usable();
    void every_place_lies_in_its_zone_region();
    void typed_names_data();
    void typed_names();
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

QTEST_GUILESS_MAIN(PlacesTest)
#include "places_test.moc"
