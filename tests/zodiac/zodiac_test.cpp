// SPDX-License-Identifier: MIT
#include "zodiac/signs.h"

#include <QTest>

#include <cmath>
#include <limits>

// The zodiac's tables: which sign and decan hold a point of the ecliptic, and the exact matching
// of what the user typed.
class ZodiacTest : public QObject {
    Q_OBJECT

private slots:
    void longitude_taken_round_the_circle_data();
    void longitude_taken_round_the_circle();
    void sign_and_decan_of_longitude_data();
    void sign_and_decan_of_longitude();
    void each_sign_holds_its_thirty_degrees();
    void matching_is_exact_data();
    void matching_is_exact();
};

void ZodiacTest::longitude_taken_round_the_circle_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("in_circle");

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // 720 less the smallest step a double can take there.
    const double under_two_turns = std::nextafter(720.0, 0.0);
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("-0") << -0.0 << 0.0;
    QTest::newRow("just below 0: 360 once rounded") << -1e-14 << 0.0;
    QTest::newRow("smallest negative") << -std::numeric_limits<double>::denorm_min() << 0.0;
    QTest::newRow("-0.5") << -0.5 << 359.5;
    QTest::newRow("just under 360") << 359.9999 << 359.9999;
    QTest::newRow("360") << 360.0 << 0.0;
    QTest::newRow("-360") << -360.0 << 0.0;
    QTest::newRow("just under 720") << under_two_turns << under_two_turns - 360.0;
    QTest::newRow("-725") << -725.0 << 355.0;
    QTest::newRow("NaN") << nan << nan;
    QTest::newRow("infinity") << infinity << nan;
    QTest::newRow("-infinity") << -infinity << nan;
}

void ZodiacTest::longitude_taken_round_the_circle()
{
    QFETCH(double, degrees);
    QFETCH(double, in_circle);

    const double result = degrees_in_circle(degrees);
    if (std::isnan(in_circle)) {
        QVERIFY2(std::isnan(result), qPrintable(QString::number(result)));
        return;
    }
    QVERIFY2(result >= 0.0 && result < 360.0, qPrintable(QString::number(result, 'g', 17)));
    QVERIFY2(!std::signbit(result), "-0");
    QCOMPARE(result, in_circle);
}

void ZodiacTest::sign_and_decan_of_longitude_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("decan");

    QTest::newRow("0°") << 0.0 << "Bélier"
                        << "1er Décan";
    QTest::newRow("just under 10°") << 9.9999 << "Bélier"
                                    << "1er Décan";
    QTest::newRow("10°") << 10.0 << "Bélier"
                         << "2ème Décan";
    QTest::newRow("just under 20°") << 19.9999 << "Bélier"
                                    << "2ème Décan";
    QTest::newRow("20°") << 20.0 << "Bélier"
                         << "3ème Décan";
    QTest::newRow("just under 30°") << 29.9999 << "Bélier"
                                    << "3ème Décan";
    QTest::newRow("30°") << 30.0 << "Taureau"
                         << "1er Décan";
    QTest::newRow("135°") << 135.0 << "Lion"
                          << "2ème Décan";
    QTest::newRow("270°") << 270.0 << "Capricorne"
                          << "1er Décan";
    QTest::newRow("300°") << 300.0 << "Verseau"
                          << "1er Décan";
    QTest::newRow("just under 360°") << 359.9999 << "Poisson"
                                     << "3ème Décan";
    QTest::newRow("360°") << 360.0 << "Bélier"
                          << "1er Décan";
    QTest::newRow("-0.5°") << -0.5 << "Poisson"
                           << "3ème Décan";
    QTest::newRow("just below 0°") << -1e-14 << "Bélier"
                                   << "1er Décan";
}

void ZodiacTest::sign_and_decan_of_longitude()
{
    QFETCH(double, longitude);
    QFETCH(QString, sign);
    QFETCH(QString, decan);

    QCOMPARE(sign_at_longitude(longitude).name.toString(), sign);
    QCOMPARE(decan_at_longitude(longitude).toString(), decan);
}

void ZodiacTest::each_sign_holds_its_thirty_degrees()
{
    // In the lists' order, which opens with Verseau; Bélier begins at 0°.
    const QStringList in_list_order { "Verseau", "Poisson", "Bélier", "Taureau", "Gémeaux",
        "Cancer", "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne" };
    for (int row = 0; row < in_list_order.size(); ++row) {
        const double start = std::fmod(300.0 + 30.0 * row, 360.0);
        for (const double into : { 0.0, 15.0, 29.999 })
            QCOMPARE(sign_at_longitude(start + into).name.toString(), in_list_order[row]);
    }
}

void ZodiacTest::matching_is_exact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("decan");

    QTest::newRow("a sign") << "Gémeaux"
                            << "Gémeaux"
                            << "";
    QTest::newRow("a decan") << "2ème Décan"
                             << ""
                             << "2ème Décan";
    QTest::newRow("another case") << "lion"
                                  << ""
                                  << "";
    QTest::newRow("without the accent") << "Gemeaux"
                                        << ""
                                        << "";
    QTest::newRow("a trailing space") << "Lion "
                                      << ""
                                      << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void ZodiacTest::matching_is_exact()
{
    QFETCH(QString, text);
    QFETCH(QString, sign);
    QFETCH(QString, decan);

    const Sign* found = find_sign(text);
    QCOMPARE(found ? found->name.toString() : QString(), sign);
    QCOMPARE(find_decan(text).toString(), decan);
}

QTEST_GUILESS_MAIN(ZodiacTest)
#include "zodiac_test.moc"
