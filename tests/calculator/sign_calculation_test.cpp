// SPDX-License-Identifier: MIT
#include "calculator/astronomy.h"
#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "zodiac/signs.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimeZone>

#include <cmath>

Q_DECLARE_METATYPE(SignReading::Status)

namespace {

// Degrees from `from` forward to `to`, in [0, 360).
double arc_between(double from, double to)
{
    const double arc = std::fmod(to - from + 720.0, 360.0);
    return arc >= 360.0 ? 0.0 : arc;
}

// The first millisecond at which `zone` showed `date` or a later day, found by halving: from 15 h
// before the date's midnight read as UTC, which no zone shows yet, to 15 h after, which every
// zone shows.
qint64 first_instant_of(QDate date, const QTimeZone& zone)
{
    const qint64 midnight = QDateTime(date, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    qint64 before = midnight - 15 * 3'600'000;
    qint64 reached = midnight + 15 * 3'600'000;
    while (reached - before > 1) {
        const qint64 middle = before + (reached - before) / 2;
        (QDateTime::fromMSecsSinceEpoch(middle, zone).date() < date ? before : reached) = middle;
    }
    return reached;
}

// The instant, in UTC milliseconds, at which the Sun passes the first multiple of 10° after its
// place at the start of the local day `date` in `zone`, found by halving the day until a
// millisecond is left, from the Sun's longitude alone; none when the Sun crosses no such boundary
// that day.
std::optional<qint64> crossing_by_halving(QDate date, const QTimeZone& zone)
{
    qint64 low = first_instant_of(date, zone);
    qint64 high = first_instant_of(date.addDays(1), zone) - 1;
    if (high < low) // a day the clocks skipped
        return std::nullopt;
    const double first = sky_at(low)->sun_longitude;
    const double wanted = (std::floor(first / 10.0) + 1.0) * 10.0 - first;
    if (arc_between(first, sky_at(high)->sun_longitude) < wanted)
        return std::nullopt;
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        (arc_between(first, sky_at(middle)->sun_longitude) < wanted ? low : high) = middle;
    }
    return high;
}

// The minute the note says the Sun crosses, as "HH:mm", or an empty text when it says none.
QString crossing_minute(const SignReading& reading)
{
    static const QRegularExpression clock(QStringLiteral("ce jour-là vers (\\d\\d:\\d\\d)"));
    return clock.match(reading.note).captured(1);
}

} // namespace

class SignCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void minute_before_and_after_seasons_data();
    void minute_before_and_after_seasons();
    void unknown_time_data();
    void unknown_time();
    void ingress_minute_on_clock_change_days_data();
    void ingress_minute_on_clock_change_days();
    void ingress_minute_on_every_crossing_day();
    void crossing_near_midnight_on_one_day_data();
    void crossing_near_midnight_on_one_day();
    void clocks_moved_forward_in_paris();
    void clocks_moved_back_in_paris();
    void day_skipped_in_samoa_data();
    void day_skipped_in_samoa();
    void place_not_given();
    void place_not_recognised_data();
    void place_not_recognised();
    void places_sharing_a_name_data();
    void places_sharing_a_name();
    void spaces_around_the_place();
    void place_unknown_reads_as_none_data();
    void place_unknown_reads_as_none();
    void date_limits_data();
    void date_limits();
    void polar_latitudes_data();
    void polar_latitudes();
    void world_places_by_name();
    void zone_data_missing();
};

void SignCalculationTest::minute_before_and_after_seasons_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("decan");

    // Equinoxes and solstices as the U.S. Naval Observatory publishes them ("Earth's Seasons", UTC
    // to the minute), each turned into the legal time of a place, a minute before and a minute
    // after the published minute.
    const struct {
        const char* season;
        QDate date;
        QTime before, after;
        const char* place;
        const char* sign_before;
        const char* sign_after;
    } crossings[] = {
        // 2024-03-20 03:06 UTC; Paris at UTC+1.
        { "March 2024, Paris", { 2024, 3, 20 }, { 4, 5 }, { 4, 7 }, "Paris", "Poisson", "Bélier" },
        // Without a place the time is Paris time.
        { "March 2024, no place", { 2024, 3, 20 }, { 4, 5 }, { 4, 7 }, "", "Poisson", "Bélier" },
        // 2020-03-20 03:50 UTC; Geneva at UTC+1.
        { "March 2020, Genève", { 2020, 3, 20 }, { 4, 49 }, { 4, 51 }, "Genève", "Poisson",
            "Bélier" },
        // 2023-06-21 14:58 UTC; Montréal on summer time, UTC-4.
        { "June 2023, Montréal", { 2023, 6, 21 }, { 10, 57 }, { 10, 59 }, "Montréal", "Gémeaux",
            "Cancer" },
        // 2020-06-20 21:44 UTC; La Réunion at UTC+4, already 21 June.
        { "June 2020, La Réunion", { 2020, 6, 21 }, { 1, 43 }, { 1, 45 },
            "Saint-Denis (La Réunion)", "Gémeaux", "Cancer" },
        // 2022-09-23 01:04 UTC; Nouméa at UTC+11.
        { "September 2022, Nouméa", { 2022, 9, 23 }, { 12, 3 }, { 12, 5 }, "Nouméa", "Vierge",
            "Balance" },
        // 2000-09-22 17:27 UTC; Brussels on summer time, UTC+2.
        { "September 2000, Bruxelles", { 2000, 9, 22 }, { 19, 26 }, { 19, 28 }, "Bruxelles",
            "Vierge", "Balance" },
        // 2021-12-21 15:59 UTC; Dakar at UTC.
        { "December 2021, Dakar", { 2021, 12, 21 }, { 15, 58 }, { 16, 0 }, "Dakar", "Sagittaire",
            "Capricorne" },
        // 2010-12-21 23:38 UTC; in Paris already 22 December.
        { "December 2010, Paris", { 2010, 12, 22 }, { 0, 37 }, { 0, 39 }, "Paris", "Sagittaire",
            "Capricorne" },
        // 2024-12-21 09:20 UTC; Port-au-Prince at UTC-5.
        { "December 2024, Port-au-Prince", { 2024, 12, 21 }, { 4, 19 }, { 4, 21 }, "Port-au-Prince",
            "Sagittaire", "Capricorne" },
    };
    for (const auto& crossing : crossings) {
        QTest::addRow("%s, a minute before", crossing.season)
            << crossing.date << crossing.before << QString::fromUtf8(crossing.place)
            << QString::fromUtf8(crossing.sign_before) << QStringLiteral("3ème Décan");
        QTest::addRow("%s, a minute after", crossing.season)
            << crossing.date << crossing.after << QString::fromUtf8(crossing.place)
            << QString::fromUtf8(crossing.sign_after) << QStringLiteral("1er Décan");
    }
}

void SignCalculationTest::minute_before_and_after_seasons()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, place);
    QFETCH(QString, sign);
    QFETCH(QString, decan);

    const SignReading reading = calculate_sign(date, time, place);
    QCOMPARE(reading.status, SignReading::Status::computed);
    QCOMPARE(reading.sign, sign);
    QCOMPARE(reading.decan, decan);
    // The day the Sun changes sign, the note asks the user to check the time.
    QVERIFY2(reading.note.contains(u"vérifier l'heure"), qPrintable(reading.note));
}

void SignCalculationTest::unknown_time_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("decan");
    QTest::addColumn<QString>("in_note");

    QTest::newRow("ordinary day") << QDate(1990, 8, 5) << "Lyon"
                                  << "Lion"
                                  << "2ème Décan"
                                  << "L'ascendant demande l'heure de naissance.";
    // The March 2024 equinox, 03:06 UTC, is 04:06 in Paris.
    QTest::newRow("equinox in Paris") << QDate(2024, 3, 20) << "Paris"
                                      << "Poisson ou Bélier, selon l'heure"
                                      << "3ème Décan ou 1er Décan, selon l'heure"
                                      << "entre en Bélier ce jour-là vers 04:06";
    // The June 2023 solstice, 14:58 UTC, is 10:58 in Montréal.
    QTest::newRow("solstice in Montréal") << QDate(2023, 6, 21) << "Montréal"
                                          << "Gémeaux ou Cancer, selon l'heure"
                                          << "3ème Décan ou 1er Décan, selon l'heure"
                                          << "entre en Cancer ce jour-là vers 10:58";
    // The December 2021 solstice, 15:59 UTC, falls on 22 December in Nouméa (UTC+11): its
    // 21 December is Sagittaire from end to end.
    QTest::newRow("solstice on the next local day") << QDate(2021, 12, 21) << "Nouméa"
                                                    << "Sagittaire"
                                                    << "3ème Décan"
                                                    << "L'ascendant";
    QTest::newRow("solstice day in Nouméa") << QDate(2021, 12, 22) << "Nouméa"
                                            << "Sagittaire ou Capricorne, selon l'heure"
                                            << "3ème Décan ou 1er Décan, selon l'heure"
                                            << "entre en Capricorne ce jour-là vers 02:59";
    // Ten days after the equinox the Sun passes 10° of Bélier.
    QTest::newRow("decan changes") << QDate(2024, 3, 30) << "Paris"
                                   << "Bélier"
                                   << "1er Décan ou 2ème Décan, selon l'heure"
                                   << "entre dans son 2ème Décan ce jour-là";
    QTest::newRow("no place, equinox day") << QDate(2024, 3, 20) << ""
                                           << "Poisson ou Bélier, selon l'heure"
                                           << "3ème Décan ou 1er Décan, selon l'heure"
                                           << "l'heure de Paris";
}

void SignCalculationTest::unknown_time()
{
    QFETCH(QDate, date);
    QFETCH(QString, place);
    QFETCH(QString, sign);
    QFETCH(QString, decan);
    QFETCH(QString, in_note);

    const SignReading reading = calculate_sign(date, std::nullopt, place);
    QCOMPARE(reading.status, SignReading::Status::computed);
    QCOMPARE(reading.sign, sign);
    QCOMPARE(reading.decan, decan);
    QCOMPARE(reading.ascendant, QString());
    QVERIFY2(reading.note.contains(in_note), qPrintable(reading.note));
}

void SignCalculationTest::ingress_minute_on_clock_change_days_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("in_note");

    // Equinoxes as the U.S. Naval Observatory publishes them (UTC to the minute), on days the
    // place's clocks changed: the day is 23 or 25 hours long, and the minute is said in the legal
    // time in force at the instant.
    // 2004-09-22 16:30 UTC; Israel set its clocks back at 01:00 that day, to UTC+2.
    QTest::newRow("Jérusalem, 25-hour day, after the change") << QByteArray(
        "Asia/Jerusalem") << QDate(2004, 9, 22) << "entre en Balance ce jour-là vers 18:30";
    // 1995-09-23 12:13 UTC; Lebanon set its clocks back at midnight ending that day.
    QTest::newRow("Beyrouth, 25-hour day, before the change") << QByteArray(
        "Asia/Beirut") << QDate(1995, 9, 23) << "entre en Balance ce jour-là vers 15:13";
    // 2011-03-20 23:21 UTC; Cuba set its clocks forward at midnight starting that day, to UTC-4.
    QTest::newRow("La Havane, 23-hour day") << QByteArray("America/Havana") << QDate(2011, 3, 20)
                                            << "entre en Bélier ce jour-là vers 19:21";
    // 1993-03-20 14:41 UTC; New Zealand went from 03:00 back to 02:00 at 14:00 UTC: 02:41, the
    // second time the clocks showed it.
    QTest::newRow("Auckland, in the repeated hour") << QByteArray(
        "Pacific/Auckland") << QDate(1993, 3, 21) << "entre en Bélier ce jour-là vers 02:41";
    // 1999-03-21 01:46 UTC; New Zealand set its clocks back that morning.
    QTest::newRow("Auckland, 25-hour day") << QByteArray("Pacific/Auckland") << QDate(1999, 3, 21)
                                           << "entre en Bélier ce jour-là vers 13:46";
    // 1977-03-20 17:42 UTC; the United Kingdom went to summer time that morning.
    QTest::newRow("Londres, 23-hour day") << QByteArray("Europe/London") << QDate(1977, 3, 20)
                                          << "entre en Bélier ce jour-là vers 18:42";
}

void SignCalculationTest::ingress_minute_on_clock_change_days()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QString, in_note);

    // The row stands for a clock-change day.
    const QTimeZone time_zone(zone);
    const qint64 hours
        = (first_instant_of(date.addDays(1), time_zone) - first_instant_of(date, time_zone))
        / 3'600'000;
    QVERIFY2(hours != 24, qPrintable(QString::number(hours)));

    const Place place { u"ici", 0.0, 0.0, zone.constData() };
    const SignReading reading = calculate_sign(date, std::nullopt, &place);
    QCOMPARE(reading.status, SignReading::Status::computed);
    QVERIFY2(reading.note.contains(in_note), qPrintable(reading.note));
}

// Every day the Sun enters a sign or decan, in zones of either hemisphere, and every
// clock-change day of those zones since 1970 on which it does: the minute the note gives is the
// crossing found by halving, to the nearest minute of the legal time. Instants within two seconds
// of a half-minute could round either way and are left out.
void SignCalculationTest::ingress_minute_on_every_crossing_day()
{
    // Every day from the first year given to 2024.
    const struct {
        const char* name;
        int first_year;
    } zones[] = { { "Europe/Paris", 2019 }, { "America/Toronto", 2024 }, { "Pacific/Noumea", 2024 },
        { "Australia/Sydney", 2024 }, { "Pacific/Auckland", 2024 }, { "America/Sao_Paulo", 2024 },
        { "Asia/Jerusalem", 2024 } };
    int crossing_days = 0;
    int clock_change_crossings = 0;
    int left_out = 0;
    for (const auto& [zone_name, first_year] : zones) {
        const QTimeZone zone(zone_name);
        const Place place { u"ici", 0.0, 0.0, zone_name };
        QList<QDate> days;
        for (QDate day(first_year, 1, 1); day.year() < 2025; day = day.addDays(1))
            days << day;
        const QDateTime from(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
        QSet<QDate> clock_change_days;
        for (const QTimeZone::OffsetData& change : zone.transitions(from, to)) {
            // The day the clocks changed on: the day of the instant just after the change, or,
            // when they went back from midnight, the day that took the repeated hour.
            const QDate after = change.atUtc.toTimeZone(zone).date();
            const QDate before = change.atUtc.addMSecs(-1).toTimeZone(zone).date();
            clock_change_days << before << after;
        }
        for (const QDate day : clock_change_days)
            if (day.year() < first_year)
                days << day;

        for (const QDate day : days) {
            const SignReading reading = calculate_sign(day, std::nullopt, &place);
            const QString said = crossing_minute(reading);
            const QString where
                = QStringLiteral("%1, %2: %3")
                      .arg(QString::fromLatin1(zone_name), day.toString(Qt::ISODate), reading.note);
            // A local day lies within 15 h of its midnight read as UTC, and the Sun goes less
            // than 0.7° in 15 h: 1.5° from the nearest boundary, it crosses none that day.
            const double midnight_sun
                = sky_at(QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch())->sun_longitude;
            const double into_decan = std::fmod(midnight_sun, 10.0);
            if (into_decan > 1.5 && into_decan < 8.5) {
                QVERIFY2(said.isEmpty(), qPrintable(where));
                continue;
            }
            const std::optional<qint64> crossing = crossing_by_halving(day, zone);
            QVERIFY2(crossing.has_value() == !said.isEmpty(), qPrintable(where));
            if (!crossing)
                continue;
            ++crossing_days;
            if (clock_change_days.contains(day))
                ++clock_change_crossings;
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(*crossing, zone);
            const int into_minute = local.time().second() * 1000 + local.time().msec();
            if (std::abs(into_minute - 30'000) < 2'000) {
                ++left_out;
                continue;
            }
            const QDateTime rounded = local.addSecs(30);
            const QString expected = rounded.date() == local.date()
                ? rounded.time().toString(u"HH:mm")
                : QStringLiteral("23:59");
            QVERIFY2(said == expected,
                qPrintable(QStringLiteral("%1 (expected %2, crossing at %3)")
                               .arg(where, expected, local.toString(u"HH:mm:ss.zzz t"))));
        }
    }
    // The sweep covers what it claims: most crossing days, and some on clock-change days.
    QVERIFY2(crossing_days > 400, qPrintable(QString::number(crossing_days)));
    QVERIFY2(clock_change_crossings >= 20, qPrintable(QString::number(clock_change_crossings)));
    QVERIFY2(left_out < crossing_days / 8, qPrintable(QString::number(left_out)));
}

void SignCalculationTest::crossing_near_midnight_on_one_day_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("first_day");
    QTest::addColumn<QDate>("crossing_day");
    QTest::addColumn<QString>("in_note");

    // The Sun passes 10° of Bélier 0.66 s after midnight in Kolkata, and 10° of Cancer a few
    // seconds before midnight in Riyadh: the two days on either side may not both claim the
    // crossing, nor both leave it out.
    QTest::newRow("Kolkata, just after midnight")
        << QByteArray("Asia/Kolkata") << QDate(1985, 3, 30) << QDate(1985, 3, 31)
        << "entre dans son 2ème Décan ce jour-là vers 00:00";
    QTest::newRow("Riyadh, just before midnight")
        << QByteArray("Asia/Riyadh") << QDate(2051, 7, 1) << QDate(2051, 7, 1)
        << "entre dans son 2ème Décan ce jour-là vers 23:59";
}

// A crossing within a second of midnight is announced on one day only, the day in which the
// halving finds it, with the hour unknown and with the hour typed alike.
void SignCalculationTest::crossing_near_midnight_on_one_day()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, first_day);
    QFETCH(QDate, crossing_day);
    QFETCH(QString, in_note);

    const QTimeZone time_zone(zone);
    const Place place { u"ici", 0.0, 0.0, zone.constData() };
    const std::optional<qint64> found = crossing_by_halving(crossing_day, time_zone);
    QVERIFY(found.has_value());
    const qint64 from_midnight = std::min(*found - first_instant_of(crossing_day, time_zone),
        first_instant_of(crossing_day.addDays(1), time_zone) - *found);
    QVERIFY2(from_midnight < 10'000, qPrintable(QString::number(from_midnight)));

    for (const QDate day : { first_day, first_day.addDays(1) }) {
        const QString hour_unknown = calculate_sign(day, std::nullopt, &place).note;
        const QString hour_typed = calculate_sign(day, QTime(23, 59), &place).note;
        if (day == crossing_day) {
            QVERIFY2(hour_unknown.contains(in_note), qPrintable(hour_unknown));
            QVERIFY2(hour_typed.contains(in_note), qPrintable(hour_typed));
        } else {
            QVERIFY2(!hour_unknown.contains(u"ce jour-là"), qPrintable(hour_unknown));
            QVERIFY2(!hour_typed.contains(u"ce jour-là"), qPrintable(hour_typed));
        }
    }
}

void SignCalculationTest::clocks_moved_forward_in_paris()
{
    // On 31 March 2024 Paris went from 02:00 straight to 03:00.
    const SignReading reading = calculate_sign(QDate(2024, 3, 31), QTime(2, 30), u"Paris");
    QCOMPARE(reading.status, SignReading::Status::skipped_time);
    QCOMPARE(reading.sign, QString());
    QCOMPARE(reading.decan, QString());
    QCOMPARE(reading.ascendant, QString());
    QVERIFY2(reading.note.contains(u"02:30 n'a pas existé"), qPrintable(reading.note));
    QVERIFY2(reading.note.contains(u"de UTC+1 à UTC+2"), qPrintable(reading.note));

    // An hour later the time exists again.
    QCOMPARE(calculate_sign(QDate(2024, 3, 31), QTime(3, 30), u"Paris").status,
        SignReading::Status::computed);
}

void SignCalculationTest::clocks_moved_back_in_paris()
{
    // On 27 October 2024 Paris showed 02:30 twice: at 00:30 UTC, then at 01:30 UTC. The ascendant
    // moves about 15° an hour, here from one sign to the next.
    const Place& paris_row = *find_place(u"Paris").place;
    const auto ascendant_at = [&paris_row](const char* iso) {
        const std::optional<SkyAtInstant> sky = sky_at(
            QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch());
        return sign_at_longitude(
            ascendant_longitude(*sky, paris_row.latitude, paris_row.longitude).value())
            .name.toString();
    };
    const QString first = ascendant_at("2024-10-27T00:30Z");
    const QString second = ascendant_at("2024-10-27T01:30Z");
    QVERIFY(first != second);

    const SignReading reading = calculate_sign(QDate(2024, 10, 27), QTime(2, 30), u"Paris");
    QCOMPARE(reading.status, SignReading::Status::computed);
    QCOMPARE(reading.sign, QStringLiteral("Scorpion"));
    QCOMPARE(reading.decan, QStringLiteral("1er Décan"));
    QCOMPARE(reading.ascendant, QStringLiteral("%1 ou %2").arg(first, second));
    QVERIFY2(reading.note.contains(u"deux fois"), qPrintable(reading.note));
    QVERIFY2(reading.note.contains(u"la première valeur vaut pour UTC+2, la seconde pour UTC+1"),
        qPrintable(reading.note));

    // Outside the repeated hour, one answer and no such note.
    const SignReading later = calculate_sign(QDate(2024, 10, 27), QTime(3, 30), u"Paris");
    QVERIFY(!later.ascendant.contains(u" ou "));
    QVERIFY(!later.note.contains(u"deux fois"));
}

void SignCalculationTest::day_skipped_in_samoa_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<std::optional<QTime>>("time");
    QTest::addColumn<SignReading::Status>("status");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("note");

    // Samoa went from the end of 29 December 2011, at UTC-10, straight to 31 December, at UTC+14.
    // The Sun stood near 277° all three days: Capricorne, first decan, no change of sign.
    using Status = SignReading::Status;
    const std::optional<QTime> unknown;
    QTest::newRow("the skipped day, hour unknown")
        << QDate(2011, 12, 30) << unknown << Status::skipped_day << QString()
        << "À Apia (Samoa), le 30/12/2011 n'a pas existé : les horloges sont passées de UTC-10 à "
           "UTC+14. Veuillez vérifier la date de naissance.";
    QTest::newRow("the skipped day, hour given")
        << QDate(2011, 12, 30) << std::optional<QTime>(QTime(8, 22)) << Status::skipped_time
        << QString()
        << "À Apia (Samoa), l'heure 08:22 n'a pas existé ce jour-là : les horloges sont passées de "
           "UTC-10 à UTC+14. Veuillez vérifier l'heure de naissance.";
    QTest::newRow("the day before, hour unknown")
        << QDate(2011, 12, 29) << unknown << Status::computed << "Capricorne"
        << "L'ascendant demande l'heure de naissance.";
    QTest::newRow("the day before, its last minute")
        << QDate(2011, 12, 29) << std::optional<QTime>(QTime(23, 59)) << Status::computed
        << "Capricorne" << QString();
    QTest::newRow("the day after, hour unknown")
        << QDate(2011, 12, 31) << unknown << Status::computed << "Capricorne"
        << "L'ascendant demande l'heure de naissance.";
}

void SignCalculationTest::day_skipped_in_samoa()
{
    QFETCH(QDate, date);
    QFETCH(std::optional<QTime>, time);
    QFETCH(SignReading::Status, status);
    QFETCH(QString, sign);
    QFETCH(QString, note);

    const SignReading reading = calculate_sign(date, time, u"Apia");
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.sign, sign);
    QCOMPARE(reading.decan, sign.isEmpty() ? QString() : QStringLiteral("1er Décan"));
    QCOMPARE(reading.note, note);
}

void SignCalculationTest::place_not_given()
{
    const SignReading reading = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), u"");
    QCOMPARE(reading.status, SignReading::Status::computed);
    QCOMPARE(reading.sign, QStringLiteral("Lion"));
    QCOMPARE(reading.decan, QStringLiteral("2ème Décan"));
    QCOMPARE(reading.ascendant, QString());
    QVERIFY2(reading.note.contains(u"l'heure de Paris"), qPrintable(reading.note));
}

void SignCalculationTest::place_not_recognised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SignReading::Status>("status");
    QTest::addColumn<QString>("in_note");

    QTest::newRow("shared by two places") << "Saint-Denis" << SignReading::Status::ambiguous_place
                                          << "Plusieurs lieux portent ce nom : Saint-Denis (La "
                                             "Réunion), Saint-Denis (Seine-Saint-Denis). Veuillez";
    QTest::newRow("shared by two countries")
        << "london" << SignReading::Status::ambiguous_place
        << ": Londres (Royaume-Uni), London (Canada). Veuillez";
    QTest::newRow("shared by many: the first three")
        << "Springfield" << SignReading::Status::ambiguous_place << "), etc. Veuillez choisir";
}

void SignCalculationTest::place_not_recognised()
{
    QFETCH(QString, typed);
    QFETCH(SignReading::Status, status);
    QFETCH(QString, in_note);

    // A shared name is never guessed: no sign at all rather than the sign of some other place.
    const SignReading reading = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), typed);
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.sign, QString());
    QCOMPARE(reading.decan, QString());
    QCOMPARE(reading.ascendant, QString());
    QVERIFY2(reading.note.contains(in_note), qPrintable(reading.note));
}

void SignCalculationTest::places_sharing_a_name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sharing");

    // Two towns of Royaume-Uni and Canada; Rome in Italy, Georgia and New York; Springfield in
    // many states.
    QTest::newRow("two") << "london" << 2;
    QTest::newRow("exactly three") << "Rome" << 3;
    QTest::newRow("more than three") << "Springfield" << -1;
}

// The note names the places that share the name, as the list offers them: all of them up to
// three, the first three and « etc. » beyond.
void SignCalculationTest::places_sharing_a_name()
{
    QFETCH(QString, typed);
    QFETCH(int, sharing);

    const PlaceSearch search = find_place(typed);
    QVERIFY(search.ambiguous);
    if (sharing > 0)
        QCOMPARE(search.candidates.size(), sharing);
    else
        QVERIFY2(
            search.candidates.size() > 3, qPrintable(QString::number(search.candidates.size())));
    QStringList named;
    for (const Place* place :
        search.candidates.first(std::min<qsizetype>(3, search.candidates.size())))
        named << place->name.toString();
    const QString listed = named.join(QStringLiteral(", "))
        + (search.candidates.size() > 3 ? QStringLiteral(", etc.") : QStringLiteral("."));

    const SignReading reading = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), typed);
    QCOMPARE(reading.status, SignReading::Status::ambiguous_place);
    QCOMPARE(reading.note,
        QStringLiteral("Plusieurs lieux portent ce nom : %1 Veuillez choisir le vôtre dans la "
                       "liste.")
            .arg(listed));
}

// Spaces typed or pasted around a name are no part of it.
void SignCalculationTest::spaces_around_the_place()
{
    const QDate date(1985, 3, 3);
    const QTime time(14, 30);
    const SignReading plain = calculate_sign(date, time, u"Marseille");
    QCOMPARE(plain.status, SignReading::Status::computed);
    QVERIFY(!plain.ascendant.isEmpty());
    for (const QString& typed : { QStringLiteral("  Marseille"), QStringLiteral("Marseille \t"),
             QStringLiteral("\u00a0Marseille\u00a0") }) {
        const SignReading spaced = calculate_sign(date, time, typed);
        QCOMPARE(spaced.status, plain.status);
        QCOMPARE(spaced.sign, plain.sign);
        QCOMPARE(spaced.decan, plain.decan);
        QCOMPARE(spaced.ascendant, plain.ascendant);
        QCOMPARE(spaced.note, plain.note);
    }
}

void SignCalculationTest::place_unknown_reads_as_none_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("in_note");
    QTest::newRow("unknown") << "Xyzzyville"
                             << "Ce lieu ne figure pas dans la liste : veuillez en choisir un";
    QTest::newRow("one letter missing")
        << "Marseile"
        << "Ce lieu ne figure pas dans la liste. Vouliez-vous dire : Marseille ?";
    QTest::newRow("one letter too many") << "Pariss"
                                         << "Vouliez-vous dire : Paris";
}

void SignCalculationTest::place_unknown_reads_as_none()
{
    QFETCH(QString, typed);
    QFETCH(QString, in_note);

    // The sign and decan of Paris time, as with no place, and never an ascendant.
    const SignReading reading = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), typed);
    QCOMPARE(reading.status, SignReading::Status::unknown_place);
    QCOMPARE(reading.sign, QStringLiteral("Lion"));
    QCOMPARE(reading.decan, QStringLiteral("2ème Décan"));
    QCOMPARE(reading.ascendant, QString());
    QVERIFY2(reading.note.contains(in_note), qPrintable(reading.note));
    QVERIFY2(reading.note.contains(u"l'heure de Paris"), qPrintable(reading.note));
}

void SignCalculationTest::date_limits_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("sign");

    QTest::newRow("last day of 1899") << QDate(1899, 12, 31) << QTime(12, 0) << false << QString();
    QTest::newRow("first minute of 1900")
        << QDate(1900, 1, 1) << QTime(0, 0) << true << "Capricorne";
    // Before 1960 ERFA only warns that UTC did not exist yet.
    QTest::newRow("1950") << QDate(1950, 6, 15) << QTime(12, 0) << true << "Gémeaux";
    QTest::newRow("last minute of 2099")
        << QDate(2099, 12, 31) << QTime(23, 59) << true << "Capricorne";
    QTest::newRow("first day of 2100") << QDate(2100, 1, 1) << QTime(0, 0) << false << QString();
    QTest::newRow("invalid date") << QDate() << QTime(12, 0) << false << QString();
}

void SignCalculationTest::date_limits()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, accepted);
    QFETCH(QString, sign);

    for (const std::optional<QTime>& given :
        { std::optional<QTime>(time), std::optional<QTime>() }) {
        const SignReading reading = calculate_sign(date, given, u"Paris");
        QCOMPARE(reading.status,
            accepted ? SignReading::Status::computed : SignReading::Status::date_out_of_range);
        QCOMPARE(reading.sign, sign);
        if (!accepted)
            QVERIFY2(reading.note.contains(u"de 1900 à 2099"), qPrintable(reading.note));
    }
}

void SignCalculationTest::polar_latitudes_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("ascendant_given");

    // Beyond the polar circles the ecliptic still meets the horizon, and its rising point is given;
    // near the circles it lies along the horizon for a few minutes of some days, as at 66.5° N on
    // the evening of 5 August 1990, from 22:11 to 22:30.
    const QDate day(1990, 8, 5);
    QTest::newRow("Helsinki") << 60.1699 << 24.9384 << QByteArray("Europe/Helsinki") << day
                              << QTime(14, 30) << true;
    QTest::newRow("Longyearbyen") << 78.2232 << 15.6267 << QByteArray("Arctic/Longyearbyen") << day
                                  << QTime(14, 30) << true;
    QTest::newRow("McMurdo") << -77.8460 << 166.6760 << QByteArray("Antarctica/McMurdo") << day
                             << QTime(14, 30) << true;
    QTest::newRow("66.5° N, the ecliptic along the horizon")
        << 66.5 << 25.72 << QByteArray("Europe/Helsinki") << day << QTime(22, 20) << false;
    QTest::newRow("66.5° N, a minute past")
        << 66.5 << 25.72 << QByteArray("Europe/Helsinki") << day << QTime(22, 31) << true;
}

void SignCalculationTest::polar_latitudes()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(bool, ascendant_given);

    const Place place { u"ailleurs", latitude, longitude, zone.constData() };
    const SignReading reading = calculate_sign(date, time, &place);
    QCOMPARE(reading.status, SignReading::Status::computed);
    QCOMPARE(reading.sign, QStringLiteral("Lion"));
    QCOMPARE(!reading.ascendant.isEmpty(), ascendant_given);
    QVERIFY(!reading.ascendant.contains(u' '));
    QVERIFY2(
        reading.note.contains(u"l'écliptique se confond presque avec l'horizon") != ascendant_given,
        qPrintable(reading.note));
}

void SignCalculationTest::world_places_by_name()
{
    // Tromsø, at 69.6° N, lies beyond the Arctic Circle, where the ecliptic still rises: at 14:30
    // Scorpio rises there, where the usual formula gives the setting point, Taurus; on the morning
    // of 3 March 1985 the signs rise there backwards, Aries at 07:00 after Taurus at 06:00.
    const SignReading tromso = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), u"Tromsø");
    QCOMPARE(tromso.status, SignReading::Status::computed);
    QCOMPARE(tromso.sign, QStringLiteral("Lion"));
    QCOMPARE(tromso.ascendant, QStringLiteral("Scorpion"));
    QCOMPARE(tromso.note, QString());
    QCOMPARE(calculate_sign(QDate(1985, 3, 3), QTime(6, 0), u"Tromsø").ascendant,
        QStringLiteral("Taureau"));
    QCOMPARE(calculate_sign(QDate(1985, 3, 3), QTime(7, 0), u"Tromsø").ascendant,
        QStringLiteral("Bélier"));

    // A French name, and a city by its own name read as GeoNames places it, with its zone.
    const SignReading london = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), u"Londres");
    QCOMPARE(london.status, SignReading::Status::computed);
    QCOMPARE(london.sign, QStringLiteral("Lion"));
    QVERIFY(!london.ascendant.isEmpty());
    const Place new_york { u"New York", 40.7143, -74.0060, "America/New_York" };
    const SignReading typed = calculate_sign(QDate(1974, 1, 28), QTime(7, 38), u"new york");
    const SignReading placed = calculate_sign(QDate(1974, 1, 28), QTime(7, 38), &new_york);
    QCOMPARE(typed.status, SignReading::Status::computed);
    QCOMPARE(typed.sign, QStringLiteral("Verseau"));
    QCOMPARE(typed.ascendant, placed.ascendant);
    QVERIFY(!typed.ascendant.isEmpty());
}

// A computer without the zone's data: the panel, which calculates at every keystroke, blames the
// computer's missing time-zone data, and the log hears of it once in the whole run.
void SignCalculationTest::zone_data_missing()
{
    const Place atlantis { u"Atlantide", 36.4, 25.4, "Atlantis/Poseidonia" };
    const Place lemuria { u"Lémurie", -20.0, 57.5, "Indian/Lemuria" };
    QTest::ignoreMessage(QtWarningMsg,
        "Time zone Atlantis/Poseidonia is missing from the system's time-zone data (package "
        "tzdata)");
    QTest::failOnWarning(QRegularExpression(".*"));
    for (int keystroke = 0; keystroke < 5; ++keystroke) {
        for (const Place* place : { &atlantis, &lemuria }) {
            const SignReading reading = calculate_sign(QDate(1990, 8, 5), QTime(14, 30), place);
            QCOMPARE(reading.status, SignReading::Status::zone_unavailable);
            QCOMPARE(reading.sign, QString());
            QCOMPARE(reading.note,
                "Il manque à cet ordinateur les données de fuseaux horaires (paquet tzdata) : le "
                "calcul est impossible sans elles.");
        }
    }
}

QTEST_GUILESS_MAIN(SignCalculationTest)
#include "sign_calculation_test.moc"
