// SPDX-License-Identifier: MIT
#include "zodiac/signs.h"

#include <QTest>

#include <cmath>

// The zodiac's tables: which sign and decan hold a point of the ecliptic, and the exact matching
// of what the user typed.
class ZodiacTest : public QObject {
    Q_OBJECT

private slots:
    void sign_and_decan_of_longitude_data();
    void sign_and_decan_of_longitude();
    void each_sign_holds_its_thirty_degrees();
    void matching_is_exact_data();
    void matching_is_exact();
};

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
