// SPDX-License-Identifier: MIT
#include "calculator/birth_moment.h"

#include <QDateTime>
#include <QTest>

Q_DECLARE_METATYPE(BirthMoment::Kind)

namespace {

std::int64_t utc_msecs(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toMSecsSinceEpoch();
}

} // namespace

class BirthMomentTest : public QObject {
    Q_OBJECT

private slots:
    void local_time_to_utc_data();
    void local_time_to_utc();
    void local_day_bounds_data();
    void local_day_bounds();
};

void BirthMomentTest::local_time_to_utc_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<BirthMoment::Kind>("kind");
    QTest::addColumn<qint64>("first_utc");
    QTest::addColumn<qint64>("second_utc");
    QTest::addColumn<int>("first_offset");
    QTest::addColumn<int>("second_offset");

    using Kind = BirthMoment::Kind;
    QTest::newRow("Paris, winter")
        << QByteArray("Europe/Paris") << QDate(2024, 1, 15) << QTime(10, 0) << Kind::ordinary
        << qint64(utc_msecs("2024-01-15T09:00Z")) << qint64(0) << 3600 << 0;
    QTest::newRow("Paris, summer")
        << QByteArray("Europe/Paris") << QDate(2024, 7, 15) << QTime(10, 0) << Kind::ordinary
        << qint64(utc_msecs("2024-07-15T08:00Z")) << qint64(0) << 7200 << 0;
    // On 31 March 2024 Paris went from 02:00 straight to 03:00.
    QTest::newRow("Paris, clocks forward")
        << QByteArray("Europe/Paris") << QDate(2024, 3, 31) << QTime(2, 30) << Kind::skipped
        << qint64(0) << qint64(0) << 3600 << 7200;
    QTest::newRow("Paris, just after the jump")
        << QByteArray("Europe/Paris") << QDate(2024, 3, 31) << QTime(3, 0) << Kind::ordinary
        << qint64(utc_msecs("2024-03-31T01:00Z")) << qint64(0) << 7200 << 0;
    // On 27 October 2024 Paris went from 03:00 back to 02:00.
    QTest::newRow("Paris, clocks back")
        << QByteArray("Europe/Paris") << QDate(2024, 10, 27) << QTime(2, 30) << Kind::repeated
        << qint64(utc_msecs("2024-10-27T00:30Z")) << qint64(utc_msecs("2024-10-27T01:30Z")) << 7200
        << 3600;
    // France took up summer time again in 1976, on 28 March at 01:00.
    QTest::newRow("Paris, 1976 rules")
        << QByteArray("Europe/Paris") << QDate(1976, 3, 28) << QTime(1, 30) << Kind::skipped
        << qint64(0) << qint64(0) << 3600 << 7200;
    // Until 1911 France kept Paris mean time, 9 min 21 s ahead of Greenwich.
    QTest::newRow("Paris, 1905") << QByteArray("Europe/Paris") << QDate(1905, 6, 1) << QTime(12, 0)
                                 << Kind::ordinary << qint64(utc_msecs("1905-06-01T11:50:39Z"))
                                 << qint64(0) << 561 << 0;
    QTest::newRow("Montréal, clocks forward")
        << QByteArray("America/Toronto") << QDate(2024, 3, 10) << QTime(2, 30) << Kind::skipped
        << qint64(0) << qint64(0) << -18000 << -14400;
    QTest::newRow("Montréal, clocks back")
        << QByteArray("America/Toronto") << QDate(2024, 11, 3) << QTime(1, 30) << Kind::repeated
        << qint64(utc_msecs("2024-11-03T05:30Z")) << qint64(utc_msecs("2024-11-03T06:30Z"))
        << -14400 << -18000;
    QTest::newRow("Apia, on the day Samoa skipped")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << QTime(12, 0) << Kind::skipped
        << qint64(0) << qint64(0) << -36000 << 50400;
    QTest::newRow("Nouméa, across the date line")
        << QByteArray("Pacific/Noumea") << QDate(2024, 1, 15) << QTime(10, 0) << Kind::ordinary
        << qint64(utc_msecs("2024-01-14T23:00Z")) << qint64(0) << 39600 << 0;
}

void BirthMomentTest::local_time_to_utc()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(BirthMoment::Kind, kind);
    QFETCH(qint64, first_utc);
    QFETCH(qint64, second_utc);
    QFETCH(int, first_offset);
    QFETCH(int, second_offset);

    const QTimeZone time_zone(zone);
    QVERIFY(time_zone.isValid());
    const BirthMoment moment = birth_moment(date, time, time_zone);
    QCOMPARE(moment.kind, kind);
    QCOMPARE(moment.offsets[0], first_offset);
    if (kind != BirthMoment::Kind::ordinary)
        QCOMPARE(moment.offsets[1], second_offset);
    if (kind != BirthMoment::Kind::skipped)
        QCOMPARE(moment.utc_msecs[0], first_utc);
    if (kind == BirthMoment::Kind::repeated)
        QCOMPARE(moment.utc_msecs[1], second_utc);
}

void BirthMomentTest::local_day_bounds_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("first_utc");
    QTest::addColumn<qint64>("hours"); // 0: the day did not exist there

    QTest::newRow("Paris, ordinary day") << QByteArray("Europe/Paris") << QDate(2024, 1, 15)
                                         << qint64(utc_msecs("2024-01-14T23:00Z")) << qint64(24);
    QTest::newRow("Paris, 23-hour day") << QByteArray("Europe/Paris") << QDate(2024, 3, 31)
                                        << qint64(utc_msecs("2024-03-30T23:00Z")) << qint64(23);
    QTest::newRow("Paris, 25-hour day") << QByteArray("Europe/Paris") << QDate(2024, 10, 27)
                                        << qint64(utc_msecs("2024-10-26T22:00Z")) << qint64(25);
    // Israel went from 01:00 back to midnight on 22 September 2004: the day began at its first
    // midnight, still on summer time.
    QTest::newRow("Jérusalem, midnight twice")
        << QByteArray("Asia/Jerusalem") << QDate(2004, 9, 22)
        << qint64(utc_msecs("2004-09-21T21:00Z")) << qint64(25);
    QTest::newRow("Jérusalem, the day before")
        << QByteArray("Asia/Jerusalem") << QDate(2004, 9, 21)
        << qint64(utc_msecs("2004-09-20T21:00Z")) << qint64(24);
    // Brazil went from midnight straight to 01:00 on 5 November 2006.
    QTest::newRow("São Paulo, midnight skipped")
        << QByteArray("America/Sao_Paulo") << QDate(2006, 11, 5)
        << qint64(utc_msecs("2006-11-05T03:00Z")) << qint64(23);
    // Samoa crossed the date line at the end of 29 December 2011 (UTC-10), its clocks going
    // straight to 31 December (UTC+14): the 29th ends where the 31st begins.
    QTest::newRow("Apia, the day before the skipped one")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 29)
        << qint64(utc_msecs("2011-12-29T10:00Z")) << qint64(24);
    QTest::newRow("Apia, the skipped day")
        << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << qint64(0) << qint64(0);
    QTest::newRow("Apia, the day after") << QByteArray("Pacific/Apia") << QDate(2011, 12, 31)
                                         << qint64(utc_msecs("2011-12-30T10:00Z")) << qint64(24);
}

void BirthMomentTest::local_day_bounds()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(qint64, first_utc);
    QFETCH(qint64, hours);

    const std::optional<LocalDay> day = local_day(date, QTimeZone(zone));
    QCOMPARE(day.has_value(), hours != 0);
    if (!day)
        return;
    QCOMPARE(day->first_msecs, first_utc);
    QCOMPARE(day->last_msecs - day->first_msecs + 1, hours * 3'600'000);
}

QTEST_GUILESS_MAIN(BirthMomentTest)
#include "birth_moment_test.moc"
