// SPDX-License-Identifier: MIT
#include "startup/fonts.h"
#include "support/window_driver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

// The faces the program reads at start: only its own, and with them the very faces its windows
// are drawn with, and a face for the letters they lack.
class FontsTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void reads_only_the_program_faces()
    {
        QVERIFY(finish_listing_program_faces());
        // Qt names a family after its foundry when two foundries make it, and lists its own
        // generic families beside the installed ones.
        QStringList families;
        for (const QString& family : QFontDatabase::families())
            families << family.section(QStringLiteral(" ["), 0, 0);
        QVERIFY2(families.contains("Lato"), qPrintable(families.join(", ")));
        QVERIFY2(families.contains("Z003"), qPrintable(families.join(", ")));
        // The set-up installs URW's other faces beside Z003, and DejaVu's serif and monospace
        // beside its sans.
        const QStringList kept { "Z003", "TeX Gyre Chorus", "DejaVu Sans", "DejaVu Sans Condensed",
            "DejaVu Sans Light", "Sans Serif", "Serif", "Monospace" };
        for (const QString& family : families)
            QVERIFY2(kept.contains(family) || family.startsWith("Lato"), qPrintable(family));
    }

    // Z003 is drawn from URW's Type 1 file, as it was when every face was read: its OpenType
    // file, from another foundry, draws other pixels.
    void draws_the_window_in_its_faces_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("family");
        QTest::newRow("title") << "Label1"
                               << "Z003 [urw]";
        QTest::newRow("bold title") << "Label6"
                                    << "Z003 [urw]";
        QTest::newRow("sign list") << "Combo1"
                                   << "Z003 [urw]";
        QTest::newRow("passage heading") << "Label16"
                                         << "Lato";
        QTest::newRow("passage") << "Label7"
                                 << "Lato";
        QTest::newRow("hint") << "Label20"
                              << "Lato";
        QTest::newRow("button") << "Command1"
                                << "Lato";
    }

    void draws_the_window_in_its_faces()
    {
        QFETCH(QString, element);
        QFETCH(QString, family);
        const ReadingWindow& window = open_reading_window();
        const QWidget* shown = ::element(window, qPrintable(element));
        QCOMPARE(QFontInfo(shown->font()).family(), family);
    }

    // Place names are typed and listed in the passages' face; a letter it lacks is drawn from
    // another face rather than as a box.
    void draws_every_letter_of_a_place_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("French") << "Besançon"
                                << "Lato";
        QTest::newRow("Hungarian") << "Győr"
                                   << "Lato";
        QTest::newRow("Romanian") << "Timișoara"
                                  << "Lato";
        QTest::newRow("Armenian") << "Երևան"
                                  << "DejaVu Sans";
        QTest::newRow("Georgian") << "თბილისი"
                                  << "DejaVu Sans";
    }

    void draws_every_letter_of_a_place_name()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        const ReadingWindow& window = open_reading_window();
        QTextLayout layout(name, ::element(window, "Label7")->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : runs) {
            QCOMPARE(run.rawFont().familyName().toLower(), family.toLower());
            // Glyph 0 is the face's box for a letter it lacks.
            QVERIFY(!run.glyphIndexes().contains(0));
            glyphs += run.glyphIndexes().size();
        }
        QCOMPARE(glyphs, name.size());
    }
};

int main(int argc, char* argv[])
{
    // As in the program: the faces are listed while the application starts, and waited for by
    // the set-up before the first window.
    start_listing_program_faces();
    QApplication application(argc, argv);
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fonts_test.moc"
