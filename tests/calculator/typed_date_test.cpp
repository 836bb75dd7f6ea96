// SPDX-License-Identifier: MIT
#include "calculator/typed_date.h"

#include <QTest>

Q_DECLARE_METATYPE(TypedStatus)

class TypedDateTest : public QObject {
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void times_data();
    void times();
    void every_problem_is_said();
    void arrow_keys_data();
    void arrow_keys();
};

void TypedDateTest::dates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypedStatus>("status");
    QTest::addColumn<QDate>("date");

    const auto complete = TypedStatus::complete;
    const auto incomplete = TypedStatus::incomplete;
    const auto impossible = TypedStatus::impossible;
    const auto unreadable = TypedStatus::unreadable;
    const QDate birth(1974, 1, 28);
    QTest::newRow("slashes") << "28/01/1974" << complete << birth;
    QTest::newRow("dots") << "28.01.1974" << complete << birth;
    QTest::newRow("dashes and spaces around") << "  28-01-1974 " << complete << birth;
    QTest::newRow("spaces") << "28 01 1974" << complete << birth;
    QTest::newRow("digits in a row") << "28011974" << complete << birth;
    QTest::newRow("month in one digit") << "28/1/1974" << complete << birth;
    QTest::newRow("day and month in one digit") << "5/8/1990" << complete << QDate(1990, 8, 5);
    QTest::newRow("month in letters") << "28 janvier 1974" << complete << birth;
    QTest::newRow("capitals, no accent") << "28 FEVRIER 1974" << complete << QDate(1974, 2, 28);
    QTest::newRow("Qt's abbreviation") << "28 févr. 1974" << complete << QDate(1974, 2, 28);
    QTest::newRow("beginning of a month") << "3 sept 2001" << complete << QDate(2001, 9, 3);
    QTest::newRow("août without its accent") << "15 aout 1969" << complete << QDate(1969, 8, 15);
    QTest::newRow("first of the month") << "1er mai 1980" << complete << QDate(1980, 5, 1);
    QTest::newRow("first, in capitals") << "1ER MAI 1980" << complete << QDate(1980, 5, 1);
    QTest::newRow("year first") << "1974-01-28" << complete << birth;
    QTest::newRow("leap day") << "29/02/2000" << complete << QDate(2000, 2, 29);

    QTest::newRow("nothing") << "   " << TypedStatus::empty << QDate();
    QTest::newRow("day only") << "28" << incomplete << QDate();
    QTest::newRow("year missing") << "28/01/" << incomplete << QDate();
    QTest::newRow("year being typed") << "28/01/197" << incomplete << QDate();
    QTest::newRow("two-digit year: 1974 or 2074") << "28/01/74" << incomplete << QDate();
    QTest::newRow("six digits: two-digit year") << "280174" << incomplete << QDate();
    QTest::newRow("seven digits") << "2801197" << incomplete << QDate();
    QTest::newRow("month being typed") << "28 jan" << incomplete << QDate();
    QTest::newRow("month ambiguous so far") << "28 ju" << incomplete << QDate();
    QTest::newRow("letters month, no year") << "28 janvier" << incomplete << QDate();

    QTest::newRow("30 February") << "30/02/1990" << impossible << QDate();
    QTest::newRow("31 February") << "31/02/1990" << impossible << QDate();
    QTest::newRow("29 February, common year") << "29/02/1900" << impossible << QDate();
    QTest::newRow("month 13") << "12/13/1990" << impossible << QDate();
    QTest::newRow("month 13, before the year") << "12/13" << impossible << QDate();
    QTest::newRow("day 32, before the rest") << "32/" << impossible << QDate();
    QTest::newRow("day 0") << "00/01/1990" << impossible << QDate();
    QTest::newRow("eight digits, impossible") << "31041990" << impossible << QDate();

    QTest::newRow("words") << "hier" << unreadable << QDate();
    QTest::newRow("no such month") << "28 brumaire 1974" << unreadable << QDate();
    QTest::newRow("ordinal of another day") << "11er mai 1980" << unreadable << QDate();
    QTest::newRow("five-digit year") << "28/01/19745" << unreadable << QDate();
    QTest::newRow("nine digits") << "280119745" << unreadable << QDate();
    QTest::newRow("four parts") << "28/01/19/74" << unreadable << QDate();
    QTest::newRow("other signs") << "28/01/1974?" << unreadable << QDate();
    QTest::newRow("three-digit day") << "280/1/1974" << unreadable << QDate();
}

void TypedDateTest::dates()
{
    QFETCH(QString, typed);
    QFETCH(TypedStatus, status);
    QFETCH(QDate, date);

    const TypedDate read = read_typed_date(typed);
    QCOMPARE(read.status, status);
    QCOMPARE(read.date, date);
}

void TypedDateTest::times_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<TypedStatus>("status");
    QTest::addColumn<QTime>("time");

    const auto complete = TypedStatus::complete;
    const auto incomplete = TypedStatus::incomplete;
    const QTime birth(7, 38);
    QTest::newRow("colon") << "07:38" << complete << birth;
    QTest::newRow("colon, one-digit hour") << "7:38" << complete << birth;
    QTest::newRow("h") << "7h38" << complete << birth;
    QTest::newRow("H and spaces") << " 7 H 38 " << complete << birth;
    QTest::newRow("dot") << "7.38" << complete << birth;
    QTest::newRow("four digits") << "0738" << complete << birth;
    QTest::newRow("hour only, with h") << "19h" << complete << QTime(19, 0);
    QTest::newRow("midnight") << "00:00" << complete << QTime(0, 0);
    QTest::newRow("last minute") << "23:59" << complete << QTime(23, 59);

    QTest::newRow("nothing") << "" << TypedStatus::empty << QTime();
    QTest::newRow("hour only") << "7" << incomplete << QTime();
    QTest::newRow("three digits") << "738" << incomplete << QTime();
    QTest::newRow("colon, no minutes") << "07:" << incomplete << QTime();
    QTest::newRow("one minute digit") << "7h3" << incomplete << QTime();

    QTest::newRow("hour 25") << "25:00" << TypedStatus::impossible << QTime();
    QTest::newRow("hour 24") << "24:00" << TypedStatus::impossible << QTime();
    QTest::newRow("minute 60") << "12:60" << TypedStatus::impossible << QTime();
    QTest::newRow("hour 25, four digits") << "2500" << TypedStatus::impossible << QTime();

    QTest::newRow("words") << "midi" << TypedStatus::unreadable << QTime();
    QTest::newRow("seconds") << "07:38:20" << TypedStatus::unreadable << QTime();
    QTest::newRow("five digits") << "07380" << TypedStatus::unreadable << QTime();
    QTest::newRow("h first") << "h38" << TypedStatus::unreadable << QTime();
}

void TypedDateTest::times()
{
    QFETCH(QString, typed);
    QFETCH(TypedStatus, status);
    QFETCH(QTime, time);

    const TypedTime read = read_typed_time(typed);
    QCOMPARE(read.status, status);
    QCOMPARE(read.time, time);
}

void TypedDateTest::every_problem_is_said()
{
    QCOMPARE(typed_date_problem(TypedStatus::complete), QString());
    QCOMPARE(typed_time_problem(TypedStatus::complete), QString());
    QVERIFY(typed_date_problem(TypedStatus::incomplete).contains(u"quatre chiffres"));
    QVERIFY(typed_time_problem(TypedStatus::empty).contains(u"Heure inconnue"));
    QStringList said;
    for (const TypedStatus status : { TypedStatus::empty, TypedStatus::incomplete,
             TypedStatus::impossible, TypedStatus::unreadable })
        said << typed_date_problem(status) << typed_time_problem(status);
    said.removeDuplicates();
    QCOMPARE(said.size(), 8);
}

void TypedDateTest::arrow_keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("stepped");
    QTest::addColumn<int>("stepped_cursor");

    QTest::newRow("day up, into the next month") << "31/01/1974" << 1 << 1 << "01/02/1974" << 1;
    QTest::newRow("month down") << "28/03/1974" << 4 << -1 << "28/02/1974" << 4;
    QTest::newRow("month up, day kept in range") << "31/01/1974" << 5 << 1 << "28/02/1974" << 5;
    QTest::newRow("year up, ten at once") << "28/01/1974" << 10 << 10 << "28/01/1984" << 10;
    QTest::newRow("other form: days, rewritten")
        << "28 janvier 1974" << 15 << 1 << "29/01/1974" << 2;
    QTest::newRow("hours up") << "07:38" << 0 << 1 << "08:38" << 0;
    QTest::newRow("minutes down, across the hour") << "07:00" << 4 << -1 << "06:59" << 4;
    QTest::newRow("hours around the clock") << "23:10" << 1 << 1 << "00:10" << 1;
    QTest::newRow("other form: hours, rewritten") << "7h38" << 4 << -1 << "06:38" << 2;
    // The field reads years of four digits: stepping stops at its first and last dates, and what
    // it writes is always a date the field reads back.
    QTest::newRow("last day, day up") << "31/12/9999" << 1 << 1 << "31/12/9999" << 1;
    QTest::newRow("last day, month up") << "31/12/9999" << 4 << 1 << "31/12/9999" << 4;
    QTest::newRow("last month, month up") << "15/12/9999" << 4 << 1 << "31/12/9999" << 4;
    QTest::newRow("last years, ten up") << "28/01/9995" << 10 << 10 << "31/12/9999" << 10;
    QTest::newRow("day before the last, day up") << "30/12/9999" << 0 << 1 << "31/12/9999" << 0;
    QTest::newRow("first day, day down") << "01/01/0001" << 1 << -1 << "01/01/0001" << 1;
    QTest::newRow("first month, month down") << "15/01/0001" << 4 << -1 << "01/01/0001" << 4;
    QTest::newRow("first years, ten down") << "28/01/0005" << 10 << -10 << "01/01/0001" << 10;
    QTest::newRow("other form, first day down")
        << "1er janvier 0001" << 3 << -1 << "01/01/0001" << 2;
    QTest::newRow("incomplete date: nothing") << "28/01/19" << 2 << 1 << "" << 0;
    QTest::newRow("impossible time: nothing") << "25:00" << 1 << 1 << "" << 0;
}

void TypedDateTest::arrow_keys()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, steps);
    QFETCH(QString, stepped);
    QFETCH(int, stepped_cursor);

    const bool is_time = !text.contains(u'/') && !text.contains(u"janvier");
    const std::optional<SteppedText> result
        = is_time ? step_typed_time(text, cursor, steps) : step_typed_date(text, cursor, steps);
    QCOMPARE(result.has_value(), !stepped.isEmpty());
    if (!result)
        return;
    QCOMPARE(result->text, stepped);
    QCOMPARE(result->cursor, stepped_cursor);
    QCOMPARE(is_time ? read_typed_time(result->text).status : read_typed_date(result->text).status,
        TypedStatus::complete);
}

QTEST_GUILESS_MAIN(TypedDateTest)
#include "typed_date_test.moc"
