// SPDX-License-Identifier: MIT
// Counting a rating in the tallies' texts, with no window: the tallies are the lowest level's, and
// this program links that level alone.
#include "tallies/tallies.h"

#include <QStringList>
#include <QTest>

#include <algorithm>

class TalliesTest : public QObject {
    Q_OBJECT

private slots:
    void add_rating_counts_in_text_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("after");
        // The first rating of a run, at each level: the fields are still empty.
        const QStringList empty(6, QString());
        QTest::newRow("first rating, level 1")
            << empty << 1 << QStringList { "1", "0", "0", "0", "0", "1" };
        QTest::newRow("first rating, level 3")
            << empty << 3 << QStringList { "0", "0", "1", "0", "0", "1" };
        QTest::newRow("first rating, level 4")
            << empty << 4 << QStringList { "0", "0", "0", "1", "0", "1" };
        QTest::newRow("first rating, level 5")
            << empty << 5 << QStringList { "0", "0", "0", "0", "1", "1" };
        QTest::newRow("later rating") << QStringList { "3", "0", "1", "0", "2", "6" } << 1
                                      << QStringList { "4", "0", "1", "0", "2", "7" };
        QTest::newRow("past 32 bits") << QStringList { "0", "4294967295", "0", "0", "0",
            "4294967295" } << 2 << QStringList { "0", "4294967296", "0", "0", "0", "4294967296" };
        QTest::newRow("ten digits to eleven") << QStringList { "9999999999", "0", "0", "0", "0",
            "9999999999" } << 1 << QStringList { "10000000000", "0", "0", "0", "0", "10000000000" };
    }

    void add_rating_counts_in_text()
    {
        QFETCH(QStringList, before);
        QFETCH(int, level);
        QFETCH(QStringList, after);
        TallyTexts tallies;
        std::ranges::copy(before, tallies.begin());
        const TallyTexts counted = add_rating(tallies, level);
        QCOMPARE(QStringList(counted.begin(), counted.end()), after);
        // The texts counted from are left as they were.
        QCOMPARE(QStringList(tallies.begin(), tallies.end()), before);
    }

    // Many ratings in a row, at every level in turn: each level's count, and a total that is
    // their sum.
    void ratings_add_up()
    {
        TallyTexts tallies;
        for (int rating = 0; rating < 1000; ++rating)
            tallies = add_rating(tallies, rating % rating_level_count + 1);
        QCOMPARE(QStringList(tallies.begin(), tallies.end()),
            QStringList({ "200", "200", "200", "200", "200", "1000" }));
    }
};

QTEST_APPLESS_MAIN(TalliesTest)
#include "tallies_test.moc"
