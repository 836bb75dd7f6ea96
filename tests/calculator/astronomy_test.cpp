// SPDX-License-Identifier: MIT
#include "calculator/astronomy.h"

#include <QDateTime>
#include <QTest>

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace {

std::int64_t utc_msecs(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toMSecsSinceEpoch();
}

// Signed difference a - b of two longitudes in degrees, in (-180, 180].
double longitude_difference(double a, double b)
{
    double difference = std::fmod(a - b, 360.0);
    if (difference > 180.0)
        difference -= 360.0;
    if (difference <= -180.0)
        difference += 360.0;
    return difference;
}

// The reference for the ascendant, reached by another road than the calculator's: the sky's
// orientation from ERFA's all-in-one routines (IAU 2006/2000A sidereal time, and the true obliquity
// from the 2006 mean obliquity and the 2000A nutation), then, for points of the ecliptic, the
// altitude through ERFA's equatorial-to-horizon conversion, and the eastern zero of that altitude
// found by bisection.
struct HorizonReference {
    double local_sidereal_time;
    double obliquity;
    double latitude;

    HorizonReference(std::int64_t msecs, double latitude_degrees, double longitude_degrees)
    {
        const QDateTime utc = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
        double utc1, utc2, tai1, tai2, tt1, tt2;
        eraDtf2d("UTC", utc.date().year(), utc.date().month(), utc.date().day(), utc.time().hour(),
            utc.time().minute(), utc.time().second(), &utc1, &utc2);
        eraUtctai(utc1, utc2, &tai1, &tai2);
        eraTaitt(tai1, tai2, &tt1, &tt2);
        double dpsi, deps;
        eraNut06a(tt1, tt2, &dpsi, &deps);
        obliquity = eraObl06(tt1, tt2) + deps;
        local_sidereal_time = eraGst06a(utc1, utc2, tt1, tt2) + longitude_degrees * ERFA_DD2R;
        latitude = latitude_degrees * ERFA_DD2R;
    }

    // Altitude and azimuth (radians, azimuth from north through east) of the ecliptic point at
    // longitude `lambda` (radians).
    void horizon(double lambda, double* azimuth, double* altitude) const
    {
        double ecliptic[3], equatorial[3], to_equator[3][3];
        eraS2c(lambda, 0.0, ecliptic);
        eraIr(to_equator);
        eraRx(-obliquity, to_equator);
        eraRxp(to_equator, ecliptic, equatorial);
        double right_ascension, declination;
        eraC2s(equatorial, &right_ascension, &declination);
        eraHd2ae(local_sidereal_time - right_ascension, declination, latitude, azimuth, altitude);
    }

    double altitude(double lambda) const
    {
        double azimuth, altitude;
        horizon(lambda, &azimuth, &altitude);
        return altitude;
    }

    // How high above or below the horizon the ecliptic reaches, in degrees: the angle between the
    // two planes.
    double ecliptic_height() const
    {
        double highest = 0;
        for (int step = 0; step < 3600; ++step)
            highest = std::max(highest, std::abs(altitude(step * ERFA_D2PI / 3600)));
        return highest * ERFA_DR2D;
    }

    // Whether the ecliptic point at `lambda` (radians) climbs: its altitude a second of sidereal
    // time later is higher.
    bool climbs(double lambda) const
    {
        HorizonReference later = *this;
        later.local_sidereal_time += ERFA_D2PI / ERFA_DAYSEC;
        return later.altitude(lambda) > altitude(lambda);
    }

    // Longitude in degrees of the ecliptic point on the eastern horizon, or -1 if none is found.
    double rising_longitude() const
    {
        constexpr int steps = 360;
        for (int step = 0; step < steps; ++step) {
            double low = step * ERFA_D2PI / steps;
            double high = (step + 1) * ERFA_D2PI / steps;
            const bool low_below = altitude(low) < 0;
            if (low_below == (altitude(high) < 0))
                continue;
            for (int halving = 0; halving < 50; ++halving) {
                const double middle = (low + high) / 2;
                if ((altitude(middle) < 0) == low_below)
                    low = middle;
                else
                    high = middle;
            }
            double azimuth, altitude_there;
            horizon(low, &azimuth, &altitude_there);
            if (azimuth > 0 && azimuth < ERFA_DPI)
                return low * ERFA_DR2D;
        }
        return -1;
    }
};

} // namespace

class AstronomyTest : public QObject {
    Q_OBJECT

private slots:
    void sun_longitude_at_seasons_data();
    void sun_longitude_at_seasons();
    void sun_pace_at_seasons_data() { sun_longitude_at_seasons_data(); }
    void sun_pace_at_seasons();
    void ascendant_in_each_quadrant_data();
    void ascendant_in_each_quadrant();
    void ascendant_beyond_polar_circles_data();
    void ascendant_beyond_polar_circles();
};

void AstronomyTest::sun_longitude_at_seasons_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<double>("longitude");

    // Equinoxes and solstices as the U.S. Naval Observatory publishes them ("Earth's Seasons",
    // UTC to the minute). At each the apparent longitude of the Sun is exactly 0°, 90°, 180° or
    // 270°. Rounding to the minute leaves at most 30 s, 0.00035° of the Sun's motion, so a
    // calculation within 0.001° of the ephemeris passes, and one off by two minutes fails.
    const struct {
        const char* instant;
        double longitude;
    } seasons[] = {
        { "1992-03-20T08:48Z", 0 },
        { "1999-12-22T07:44Z", 270 },
        { "2000-03-20T07:35Z", 0 },
        { "2000-06-21T01:48Z", 90 },
        { "2000-09-22T17:27Z", 180 },
        { "2000-12-21T13:37Z", 270 },
        { "2010-03-20T17:32Z", 0 },
        { "2010-06-21T11:28Z", 90 },
        { "2010-09-23T03:09Z", 180 },
        { "2010-12-21T23:38Z", 270 },
        { "2020-03-20T03:50Z", 0 },
        { "2020-06-20T21:44Z", 90 },
        { "2020-09-22T13:31Z", 180 },
        { "2020-12-21T10:02Z", 270 },
        { "2023-03-20T21:24Z", 0 },
        { "2023-06-21T14:58Z", 90 },
        { "2023-09-23T06:50Z", 180 },
        { "2023-12-22T03:27Z", 270 },
        { "2024-03-20T03:06Z", 0 },
        { "2024-06-20T20:51Z", 90 },
        { "2024-09-22T12:44Z", 180 },
        { "2024-12-21T09:20Z", 270 },
    };
    for (const auto& season : seasons)
        QTest::newRow(season.instant) << QString::fromLatin1(season.instant) << season.longitude;
}

void AstronomyTest::sun_longitude_at_seasons()
{
    QFETCH(QString, instant);
    QFETCH(double, longitude);

    const std::optional<SkyAtInstant> sky = sky_at(utc_msecs(instant));
    QVERIFY(sky);
    QVERIFY2(std::abs(longitude_difference(sky->sun_longitude, longitude)) < 0.001,
        qPrintable(QString::number(sky->sun_longitude, 'f', 6)));
}

// The calculator corrects its estimate of the instant the Sun enters a sign or decan at the pace
// the sky gives: within 0.00001° a day of the pace the longitudes an hour either way give (the
// equinox alone adds 0.00004° a day), at each season and a day and a quarter either side of it.
void AstronomyTest::sun_pace_at_seasons()
{
    QFETCH(QString, instant);

    const std::int64_t season = utc_msecs(instant);
    constexpr std::int64_t hour = 3'600'000;
    for (const std::int64_t offset : { -30 * hour, -6 * hour, 0 * hour, 10 * hour, 30 * hour }) {
        const std::optional<SkyAtInstant> sky = sky_at(season + offset);
        const std::optional<SkyAtInstant> before = sky_at(season + offset - hour);
        const std::optional<SkyAtInstant> after = sky_at(season + offset + hour);
        QVERIFY(sky && before && after);
        const double measured
            = longitude_difference(after->sun_longitude, before->sun_longitude) * 12.0;
        QVERIFY2(std::abs(sky->sun_pace - measured) < 1e-5,
            qPrintable(QStringLiteral("%1 h: %2 against %3")
                           .arg(offset / hour)
                           .arg(sky->sun_pace, 0, 'f', 6)
                           .arg(measured, 0, 'f', 6)));
    }
}

void AstronomyTest::ascendant_in_each_quadrant_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("quadrant");

    QTest::newRow("Dakar, first quadrant") << "2021-12-21T16:00Z" << 14.6937 << -17.4441 << 0;
    QTest::newRow("Paris, just past 0°") << "2024-03-20T06:00Z" << 48.8534 << 2.3488 << 0;
    QTest::newRow("Saint-Denis (La Réunion), first quadrant")
        << "1975-05-10T03:15Z" << -20.8823 << 55.4504 << 0;
    QTest::newRow("Montréal, second quadrant") << "2023-06-21T15:00Z" << 45.5088 << -73.5878 << 1;
    QTest::newRow("Lyon, third quadrant") << "1990-08-05T12:30Z" << 45.7485 << 4.8467 << 2;
    QTest::newRow("Nouméa, fourth quadrant") << "2022-09-23T01:00Z" << -22.2741 << 166.4488 << 3;
    QTest::newRow("Paris, fourth quadrant") << "2024-03-20T03:00Z" << 48.8534 << 2.3488 << 3;
    QTest::newRow("65° north, near the polar circle") << "2005-02-11T09:40Z" << 65.0 << -18.0 << 3;
}

void AstronomyTest::ascendant_in_each_quadrant()
{
    QFETCH(QString, instant);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(int, quadrant);

    const std::int64_t msecs = utc_msecs(instant);
    const double reference = HorizonReference(msecs, latitude, longitude).rising_longitude();
    QVERIFY(reference >= 0);
    // The row stands for the quadrant it claims, so that all four are covered.
    QCOMPARE(static_cast<int>(reference / 90.0), quadrant);

    const std::optional<SkyAtInstant> sky = sky_at(msecs);
    QVERIFY(sky);
    const std::optional<double> ascendant = ascendant_longitude(*sky, latitude, longitude);
    QVERIFY(ascendant);
    QVERIFY2(std::abs(longitude_difference(*ascendant, reference)) < 0.05,
        qPrintable(QStringLiteral("%1 against %2").arg(*ascendant).arg(reference)));
}

void AstronomyTest::ascendant_beyond_polar_circles_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("along_horizon_some_time");

    // A whole day at each, from 66° to 78° north and south. Only near the circles themselves, at
    // 66.56°, does the ecliptic come within a degree of the horizon.
    QTest::newRow("66° N") << "2024-06-20" << 66.0 << 25.0 << true;
    QTest::newRow("Rovaniemi, on the Arctic Circle") << "1990-08-05" << 66.5 << 25.72 << true;
    QTest::newRow("67° N") << "2005-02-11" << 67.0 << -18.0 << true;
    QTest::newRow("Kiruna") << "1985-03-03" << 67.86 << 20.23 << false;
    QTest::newRow("Murmansk") << "1990-08-05" << 68.97 << 33.08 << false;
    QTest::newRow("Tromsø") << "1985-03-03" << 69.65 << 18.96 << false;
    QTest::newRow("Tromsø, midsummer") << "2024-06-20" << 69.65 << 18.96 << false;
    QTest::newRow("72° N") << "2051-07-01" << 72.0 << -40.0 << false;
    QTest::newRow("Longyearbyen") << "1974-01-28" << 78.22 << 15.63 << false;
    QTest::newRow("66° S") << "2010-09-23" << -66.0 << 140.0 << true;
    QTest::newRow("67° S") << "1999-12-22" << -67.0 << 62.87 << true;
    QTest::newRow("Rothera") << "2020-03-20" << -67.57 << -68.13 << false;
    QTest::newRow("70° S") << "1985-03-03" << -70.0 << 11.0 << false;
    QTest::newRow("McMurdo, 78° S") << "1990-08-05" << -77.85 << 166.68 << false;
}

// Against ERFA's horizon coordinates, every six minutes of a day: the ascendant is the ecliptic
// point on the horizon that climbs, on the eastern side; none is given only when the ecliptic
// nowhere reaches a degree above or below the horizon.
void AstronomyTest::ascendant_beyond_polar_circles()
{
    QFETCH(QString, day);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, along_horizon_some_time);

    const std::int64_t start = utc_msecs(day + QStringLiteral("T00:00Z"));
    int refused = 0;
    for (int minute = 0; minute < 24 * 60; minute += 6) {
        const std::int64_t msecs = start + minute * std::int64_t { 60'000 };
        const std::optional<SkyAtInstant> sky = sky_at(msecs);
        QVERIFY(sky);
        const std::optional<double> ascendant = ascendant_longitude(*sky, latitude, longitude);
        const HorizonReference reference(msecs, latitude, longitude);
        const double height = reference.ecliptic_height();
        const QString at = QStringLiteral("at %1 min, ecliptic %2° high").arg(minute).arg(height);
        // The two skies differ by far less than the margin, which keeps the scan off the edge.
        if (std::abs(height - ecliptic_along_horizon) < 0.001)
            continue;
        QVERIFY2(ascendant.has_value() == (height > ecliptic_along_horizon), qPrintable(at));
        if (!ascendant) {
            ++refused;
            continue;
        }
        const double rising = reference.rising_longitude();
        QVERIFY2(rising >= 0, qPrintable(at));
        QVERIFY2(reference.climbs(rising * ERFA_DD2R), qPrintable(at));
        QVERIFY2(std::abs(longitude_difference(*ascendant, rising)) < 0.05,
            qPrintable(QStringLiteral("%1: %2 against %3").arg(at).arg(*ascendant).arg(rising)));
    }
    QCOMPARE(refused > 0, along_horizon_some_time);
}

QTEST_GUILESS_MAIN(AstronomyTest)
#include "astronomy_test.moc"
