// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include <QCollator>
#include <QTest>

#include <algorithm>

// The place list's French order is worked out when the program is built; Qt's collator for
// French, which uses the same ICU collation, is the reference here.
class FrenchOrderTest : public QObject {
    Q_OBJECT

private slots:
    void sorts_the_known_places_as_the_collator()
    {
        QStringList names;
        for (const Place& place : known_places())
            names.append(place.name.toString());
        const QCollator french(QLocale(QLocale::French, QLocale::France));
        std::stable_sort(names.begin(), names.end(),
            [&french](const QString& a, const QString& b) { return french.compare(a, b) < 0; });
        QStringList listed;
        for (const Place* place : known_places_in_order())
            listed.append(place->name.toString());
        QCOMPARE(listed, names);
    }

    // Accents and case count after the letters ("Évreux" among the E), spaces and punctuation
    // before any letter ("La Roche-sur-Yon" before "La Rochelle"), a shorter name before a
    // longer one that begins with it.
    void ranks_accents_punctuation_and_brackets_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("start") << "Abidjan"
                               << QStringList { "Abidjan", "Abomey-Calavi", "Agadir", "Agen",
                                      "Aix-en-Provence", "Ajaccio", "Albi", "Alençon" };
        QTest::newRow("accented capital") << "Esch-sur-Alzette"
                                          << QStringList { "Esch-sur-Alzette", "Évreux",
                                                 "Évry-Courcouronnes", "Fès", "Fianarantsoa" };
        QTest::newRow("hyphen before letter") << "La Roche-sur-Yon"
                                              << QStringList { "La Roche-sur-Yon", "La Rochelle",
                                                     "Laon", "Lausanne", "Laval (Mayenne)" };
        QTest::newRow("brackets after the bare name")
            << "Saint-Brieuc"
            << QStringList { "Saint-Brieuc", "Saint-Denis (La Réunion)",
                   "Saint-Denis (Seine-Saint-Denis)", "Saint-Étienne", "Saint-Jean-sur-Richelieu" };
    }
    void ranks_accents_punctuation_and_brackets()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, expected);
        QStringList listed;
        for (const Place* place : known_places_in_order())
            listed.append(place->name.toString());
        const qsizetype at = listed.indexOf(from);
        QVERIFY(at >= 0);
        QCOMPARE(listed.mid(at, expected.size()), expected);
    }
};

QTEST_GUILESS_MAIN(FrenchOrderTest)
#include "french_order_test.moc"
