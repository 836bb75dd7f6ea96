// SPDX-License-Identifier: MIT
#include "calculator/places.h"

#include <QTest>

namespace {

// A name's letters as French dictionaries rank them first, worked out here on its own: accents
// and case set aside, "œ" as "oe", and the spaces and punctuation that names hold ranked before
// every digit and letter, in ICU's order of them (space, hyphen, comma, full stop, apostrophe,
// brackets).
QString letters_first(const QString& name)
{
    static const QString punctuation = QStringLiteral(" -,.'()");
    QString key;
    for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar plain = c == u'\u2019' ? u'\'' : c == u'\u2010' ? u'-' : c;
        if (const qsizetype rank = punctuation.indexOf(plain); rank >= 0)
            key += QChar(char16_t(1 + rank));
        else if (plain == u'œ' || plain == u'Œ')
            key += QStringLiteral("oe");
        else if (plain == u'æ' || plain == u'Æ')
            key += QStringLiteral("ae");
        else
            key += plain.toCaseFolded();
    }
    return key;
}

} // namespace

// The place list's French order is worked out when the program is built, by ICU's French
// collation; the rules a French reader expects of it are checked here without it.
class FrenchOrderTest : public QObject {
    Q_OBJECT

private slots:
    // Every known place once, each after its predecessor by its letters; names whose letters
    // tie differ only in accents or case, which the rows below rank.
    void lists_every_known_place_in_the_order_of_its_letters()
    {
        QStringList known;
        for (const Place& place : known_places())
            known.append(place.name.toString());
        QStringList listed;
        for (const Place* place : known_places_in_order())
            listed.append(place->name.toString());
        QCOMPARE(listed.size(), known.size());
        known.sort();
        QStringList sorted_listed = listed;
        sorted_listed.sort();
        QCOMPARE(sorted_listed, known);
        for (qsizetype at = 1; at < listed.size(); ++at)
            QVERIFY2(letters_first(listed[at - 1]) <= letters_first(listed[at]),
                qPrintable(listed[at - 1] + QStringLiteral(" before ") + listed[at]));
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
