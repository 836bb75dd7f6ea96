// SPDX-License-Identifier: MIT
#include "calculator/french_order.h"
#include "calculator/places.h"

#include <QCollator>
#include <QTest>

#include <algorithm>

// The calculator's list of places is sorted by french_sort_key; Qt's collator for French, which
// the list used to be sorted with, is the reference here.
class FrenchOrderTest : public QObject {
    Q_OBJECT

private slots:
    void orders_pairs_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("accent ignored first") << "Évreux"
                                              << "Foix";
        QTest::newRow("accent after the same letters") << "Pau"
                                                       << "Pâu";
        QTest::newRow("case ignored first") << "abidjan"
                                            << "Bamako";
        QTest::newRow("space before hyphen") << "Saint Denis"
                                             << "Saint-Denis";
        QTest::newRow("hyphen before apostrophe") << "N-Djamena"
                                                  << "N'Djaména";
        QTest::newRow("apostrophe before bracket") << "Le'a"
                                                   << "Le(a)";
        QTest::newRow("punctuation before letters") << "La Roche-sur-Yon"
                                                    << "La Rochelle";
        QTest::newRow("shorter first") << "Saint-Denis"
                                       << "Saint-Denis (La Réunion)";
        QTest::newRow("ligature as two letters") << "Cœur"
                                                 << "Coeurs";
        QTest::newRow("ligature after od") << "Cod"
                                           << "Cœur";
    }
    void orders_pairs()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(french_sort_key(first) < french_sort_key(second));
        QVERIFY(!(french_sort_key(second) < french_sort_key(first)));
        const QCollator french(QLocale(QLocale::French, QLocale::France));
        QVERIFY2(french.compare(first, second) < 0, "the reference disagrees with the row");
    }

    void sorts_the_known_places_as_the_collator()
    {
        QStringList names;
        for (const Place& place : known_places())
            names.append(place.name.toString());
        QStringList by_key = names;
        std::sort(by_key.begin(), by_key.end(), [](const QString& a, const QString& b) {
            return french_sort_key(a) < french_sort_key(b);
        });
        const QCollator french(QLocale(QLocale::French, QLocale::France));
        QStringList by_collator = names;
        std::sort(by_collator.begin(), by_collator.end(),
            [&french](const QString& a, const QString& b) { return french.compare(a, b) < 0; });
        QCOMPARE(by_key, by_collator);
        QCOMPARE(by_key.first(), QStringLiteral("Abidjan"));
    }
};

QTEST_GUILESS_MAIN(FrenchOrderTest)
#include "french_order_test.moc"
