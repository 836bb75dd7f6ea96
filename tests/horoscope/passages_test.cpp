// SPDX-License-Identifier: MIT
#include "horoscope/passages.h"

#include <QRegularExpression>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;

namespace {
// The opening words and the length, leading space included, that a passage must have.
struct PassageFacts {
    QStringView opening;
    qsizetype length;
};

struct TableFacts {
    const char* name;
    const PassageTable* passages;
    std::array<PassageFacts, profile_count> rows;
};

const TableFacts expression_facts { "expression", &expression_passages,
    { {
        { u"Il semble que l'on puisse vous percevoir", 592 },
        { u"On peut vous décrire comme quelqu'un de réceptif", 530 },
        { u"Vous paraissez largement pourvu en enthousiasme", 466 },
        { u"On peut vous proposer des tâches de confiance", 579 },
        { u"En réalité, vous vous intéressez à tout", 560 },
        { u"Vous apparaissez comme riche en dévouement spontané", 572 },
        { u"Toujours à la recherche de vérités et de connaissances", 598 },
        { u"Vous semblez avoir des talents d'organisateur", 550 },
        { u"On peut vous décrire comme quelqu'un d'assez humble", 585 },
        { u"Vous faites partie de ceux qui aspirent à des connaissances élevées.", 525 },
        { u"Très bon organisateur, vous n'hésitez pas à vous lancer", 598 },
    } } };

const TableFacts intime_facts { "intime", &intime_passages,
    { {
        { u"Votre motivation profonde vous pousse à diriger les autres", 298 },
        { u"Votre motivation profonde vous pousse à rechercher l'union", 295 },
        { u"Votre motivation profonde vous pousse à vous exprimer", 328 },
        { u"Votre motivation profonde vous pousse à chercher la régularité", 378 },
        { u"Votre motivation profonde vous pousse à chercher la nouveauté", 315 },
        { u"Votre motivation profonde vous pousse à chercher amour, harmonie", 246 },
        { u"Votre motivation vous pousse à rechercher le calme", 302 },
        { u"Votre motivation profonde vous pousse à rechercher le pouvoir", 303 },
        { u"Votre motivation profonde vous pousse sur le chemin de la sagesse", 301 },
        { u"Votre motivation profonde vous pousse à partager vos idéaux élevés", 351 },
        { u"Votre motivation profonde vous pousse à concevoir des projets ambitieux.", 325 },
    } } };

const TableFacts realisation_facts { "realisation", &realisation_passages,
    { {
        { u"Vous avez besoin de diriger, d'être actif, autonome.", 337 },
        { u"Vous avez envie de vous associer", 311 },
        { u"Vous avez besoin de créer, de vous exprimer.", 216 },
        { u"Vous avez envie de travailler, dans le respect des normes", 305 },
        { u"Vous avez besoin d'utiliser votre liberté", 352 },
        { u"Vous avez envie de prendre des responsabilités", 333 },
        { u"Vous avez envie de vous cultiver", 353 },
        { u"Vous avez besoin de réaliser de grandes œuvres", 305 },
        { u"Vous avez envie de vous dévouer à la collectivité", 413 },
        { u"Vous avez besoin de révéler les messages que votre inspiration", 381 },
        { u"Vous avez envie de réaliser de grandes constructions pour les autres.", 274 },
    } } };

// One row per passage of the given tables, named after its table and profile number.
void add_passage_rows(std::initializer_list<const TableFacts*> tables)
{
    QTest::addColumn<QString>("passage");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<qsizetype>("length");
    for (const TableFacts* table : tables) {
        for (int profile = 0; profile < profile_count; ++profile) {
            const PassageFacts& facts = table->rows[profile];
            QTest::addRow("%s %d", table->name, profile)
                << (*table->passages)[profile].toString() << facts.opening.toString()
                << facts.length;
        }
    }
}

void add_all_passage_rows()
{
    add_passage_rows({ &expression_facts, &intime_facts, &realisation_facts });
}
}

// Checks the form of the 33 passages a reading is drawn from: their openings, lengths and the
// shape every passage of a table shares.
class PassagesTest : public QObject {
    Q_OBJECT

private slots:
    void opens_with_its_words_data() { add_all_passage_rows(); }
    void opens_with_its_words()
    {
        QFETCH(QString, passage);
        QFETCH(QString, opening);
        QVERIFY2(passage.size() >= 2, qPrintable(passage));
        QCOMPARE(passage.at(0), u' ');
        QVERIFY2(!passage.at(1).isSpace(), "more than one leading space");
        QCOMPARE(passage.left(opening.size() + 1), u' ' + opening);
    }

    void has_its_length_data() { add_all_passage_rows(); }
    void has_its_length()
    {
        QFETCH(QString, passage);
        QFETCH(qsizetype, length);
        QCOMPARE(passage.size(), length);
    }

    void is_one_clean_line_data() { add_all_passage_rows(); }
    void is_one_clean_line()
    {
        QFETCH(QString, passage);
        QVERIFY2(!passage.contains(u"  "_s), "double space");
        QVERIFY2(!passage.back().isSpace(), "trailing whitespace");
        QVERIFY2(!passage.contains(u'\n') && !passage.contains(u'\r'), "line break");
        QVERIFY2(
            !passage.contains(u'\u00a0') && !passage.contains(u'\u202f'), "non-breaking space");
    }

    void intime_opens_with_motivation_data() { add_passage_rows({ &intime_facts }); }
    void intime_opens_with_motivation()
    {
        QFETCH(QString, passage);
        QVERIFY2(passage.startsWith(u" Votre motivation"_s), qPrintable(passage.left(40)));
    }

    void realisation_goes_on_with_inconsciemment_data()
    {
        add_passage_rows({ &realisation_facts });
    }
    void realisation_goes_on_with_inconsciemment()
    {
        QFETCH(QString, passage);
        static const QRegularExpression sentence(u"[.!?] Inconsciemment, "_s);
        QVERIFY2(passage.contains(sentence), "no sentence beginning \"Inconsciemment,\"");
    }
};

QTEST_APPLESS_MAIN(PassagesTest)
#include "passages_test.moc"
