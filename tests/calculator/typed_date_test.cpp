// SPDX-License-Identifier: MIT
#include "calculator/typed_date.h"

#include <QTest>

Q_DECLARE_METATYPE(TypedStatus)

class TypedDateTest : public QObject {
    Q_OBJECT

private slots:
    void dates_data();
    void dates();
    void two_digit_years_follow_today_data();
    void two_digit_years_follow_today();
    void times_data();
    void times();
    void every_problem_is_said();
    void arrow_keys_data();
    void arrow_keys();
};

// The day the tests read dates on: a two-digit year is the latest one ending in those digits that
// is not after 2027.
const QDate today(2027, 1, 3);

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
    QTest::newRow("le, then the date") << "le 3 mars 1985" << complete << QDate(1985, 3, 3);
    QTest::newRow("Le, the first of the month")
        << "Le 1er mai 1980" << complete << QDate(1980, 5, 1);
    QTest::newRow("le, then digits") << "le 03/03/1985" << complete << QDate(1985, 3, 3);

    // Two-digit years, on 3 January 2027.
    const QDate march_1985(1985, 3, 3);
    QTest::newRow("two-digit year, slashes") << "3/3/85" << complete << march_1985;
    QTest::newRow("two-digit year, dots") << "03.03.85" << complete << march_1985;
    QTest::newRow("two-digit year, month in capitals") << "3 MARS 85" << complete << march_1985;
    QTest::newRow("two-digit year after le") << "le 3 mars 85" << complete << march_1985;
    QTest::newRow("two-digit year, six digits") << "030385" << complete << march_1985;
    QTest::newRow("05: this century") << "28/01/05" << complete << QDate(2005, 1, 28);
    QTest::newRow("27: this year, even later in it")
        << "31/12/27" << complete << QDate(2027, 12, 31);
    QTest::newRow("28: last century") << "01/01/28" << complete << QDate(1928, 1, 1);
    QTest::newRow("00") << "29/02/00" << complete << QDate(2000, 2, 29);
    QTest::newRow("two-digit year, no such day") << "29/02/85" << impossible << QDate();
    QTest::newRow("month of two letters, one month only") << "28 fe 1974" << unreadable << QDate();
    QTest::newRow("month of two letters, another") << "28 oc 1974" << unreadable << QDate();
    QTest::newRow("month of three letters") << "28 fev 1974" << complete << QDate(1974, 2, 28);

    QTest::newRow("nothing") << "   " << TypedStatus::empty << QDate();
    QTest::newRow("day only") << "28" << incomplete << QDate();
    QTest::newRow("year missing") << "28/01/" << incomplete << QDate();
    QTest::newRow("year being typed") << "28/01/197" << incomplete << QDate();
    QTest::newRow("one-digit year") << "28/01/1" << incomplete << QDate();
    QTest::newRow("three-digit year") << "28 janvier 197" << incomplete << QDate();
    QTest::newRow("five digits") << "28011" << incomplete << QDate();
    QTest::newRow("seven digits") << "2801197" << incomplete << QDate();
    QTest::newRow("l") << "l" << incomplete << QDate();
    QTest::newRow("le") << "Le " << incomplete << QDate();
    QTest::newRow("le, the day") << "le 3" << incomplete << QDate();
    QTest::newRow("month of two letters, still typing") << "28 fe" << incomplete << QDate();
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
    QTest::newRow("les") << "les 3 mars 1985" << unreadable << QDate();
    QTest::newRow("le stuck to the day") << "le3 mars 1985" << unreadable << QDate();
    QTest::newRow("le after the date") << "3 mars 1985 le" << unreadable << QDate();
}

void TypedDateTest::dates()
{
    QFETCH(QString, typed);
    QFETCH(TypedStatus, status);
    QFETCH(QDate, date);

    const TypedDate read = read_typed_date(typed, today);
    QCOMPARE(read.status, status);
    QCOMPARE(read.date, date);
}

// The century of a two-digit year follows the day the date is read on.
void TypedDateTest::two_digit_years_follow_today_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("century_chosen");

    QTest::newRow("85 in 2027") << QDate(2027, 1, 3) << "3/3/85" << 1985 << true;
    QTest::newRow("85 in 2085") << QDate(2085, 1, 1) << "3 mars 85" << 2085 << true;
    QTest::newRow("86 in 2085") << QDate(2085, 12, 31) << "03.03.86" << 1986 << true;
    QTest::newRow("05 in 2004") << QDate(2004, 6, 1) << "030305" << 1905 << true;
    QTest::newRow("05 in 2005") << QDate(2005, 6, 1) << "3/3/05" << 2005 << true;
    QTest::newRow("99 in 2100") << QDate(2100, 1, 1) << "3/3/99" << 2099 << true;
    QTest::newRow("00 in 2100") << QDate(2100, 1, 1) << "3/3/00" << 2100 << true;
    QTest::newRow("four digits, nothing chosen")
        << QDate(2027, 1, 3) << "3/3/1985" << 1985 << false;
}

void TypedDateTest::two_digit_years_follow_today()
{
    QFETCH(QDate, today);
    QFETCH(QString, typed);
    QFETCH(int, year);
    QFETCH(bool, century_chosen);

    const TypedDate read = read_typed_date(typed, today);
    QCOMPARE(read.status, TypedStatus::complete);
    QCOMPARE(read.date, QDate(year, 3, 3));
    QCOMPARE(read.century_chosen, century_chosen);
    // The arrow keys step the same date, and write its year out.
    const std::optional<SteppedText> stepped = step_typed_date(typed, 0, 1, today);
    QVERIFY(stepped);
    QCOMPARE(stepped->text, date_text(QDate(year, 3, 4)));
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
    QVERIFY(typed_date_problem(TypedStatus::incomplete).contains(u"28/01/1974"));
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
    QTest::newRow("incomplete date: nothing") << "28/01/197" << 2 << 1 << "" << 0;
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
