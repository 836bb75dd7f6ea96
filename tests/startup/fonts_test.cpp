// SPDX-License-Identifier: MIT
#include "startup/fonts.h"
#include "support/faces.h"
#include "support/window_driver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

namespace {
// The families the program draws with; every face of theirs is kept.
const QStringList program_families { "Lato", "Z003", "TeX Gyre Chorus", "DejaVu Sans" };
// The generic families Qt lists beside the installed ones.
const QStringList generic_families { "Sans Serif", "Serif", "Monospace" };

// Every family that names one of the program families' faces in the system's own font
// configuration, read afresh: fontconfig gives a face all its names ("DejaVu Sans", "DejaVu Sans
// Condensed"), so a narrower family comes with its face.
QStringList families_of_program_faces()
{
    QStringList found;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system)
        return found;
    for (const QString& family : program_families) {
        const QByteArray name = family.toUtf8();
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString,
            reinterpret_cast<const FcChar8*>(name.constData()), nullptr);
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        if (FcFontSet* faces = FcFontList(system, pattern, objects)) {
            for (int face = 0; face < faces->nfont; ++face) {
                FcChar8* named = nullptr;
                for (int index = 0; FcPatternGetString(faces->fonts[face], FC_FAMILY, index, &named)
                     == FcResultMatch;
                     ++index)
                    found << QString::fromUtf8(reinterpret_cast<const char*>(named));
            }
            FcFontSetDestroy(faces);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(system);
    found.removeDuplicates();
    return found;
}
}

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
        QStringList families;
        for (const QString& family : QFontDatabase::families())
            families << without_foundry(family);
        QVERIFY2(families.contains("Lato"), qPrintable(families.join(", ")));
        QVERIFY2(families.contains(installed_chancery_script()), qPrintable(families.join(", ")));
        // Nothing else of the system's: DejaVu Sans Mono, say, is another family's face.
        const QStringList kept = families_of_program_faces() + generic_families;
        for (const QString& family : families)
            QVERIFY2(kept.contains(family), qPrintable(family));
    }

    // The titles are drawn in the chancery script, the rest in Lato.
    void draws_the_window_in_its_faces_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("family");
        QTest::newRow("title") << "Label1"
                               << "chancery";
        QTest::newRow("bold title") << "Label6"
                                    << "chancery";
        QTest::newRow("sign list") << "Combo1"
                                   << "chancery";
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
        const QString expected = family == u"chancery" ? installed_chancery_script() : family;
        QCOMPARE(without_foundry(QFontInfo(shown->font()).family()), expected);
    }

    // Place names are typed and listed in the passages' face; a letter it lacks is drawn from
    // DejaVu Sans rather than as a box. The rows mix letters Lato has with letters it lacks.
    void draws_every_letter_of_a_place_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("French") << "Besançon";
        QTest::newRow("Hungarian") << "Győr";
        QTest::newRow("Romanian") << "Timișoara";
        QTest::newRow("Armenian") << "Երևան";
        QTest::newRow("Georgian") << "თბილისი";
        QTest::newRow("Latin and Armenian") << "Lyon Երևան";
    }

    void draws_every_letter_of_a_place_name()
    {
        QFETCH(QString, name);
        const ReadingWindow& window = open_reading_window();
        const QFont passage_font = ::element(window, "Label7")->font();
        const QRawFont lato = QRawFont::fromFont(passage_font);
        QCOMPARE(lato.familyName().toLower(), "lato");
        QTextLayout layout(name, passage_font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (int at = 0; at < name.size(); ++at) {
            const QChar letter = name[at];
            const QString expected = lato.supportsCharacter(letter) ? "Lato" : "DejaVu Sans";
            const QList<QGlyphRun> runs = layout.glyphRuns(at, 1);
            QCOMPARE(runs.size(), 1);
            QVERIFY2(runs[0].rawFont().familyName().compare(expected, Qt::CaseInsensitive) == 0,
                qPrintable(QStringLiteral("%1 is drawn in %2")
                               .arg(letter, runs[0].rawFont().familyName())));
            // Glyph 0 is the face's box for a letter it lacks.
            QCOMPARE(runs[0].glyphIndexes().size(), 1);
            QVERIFY(runs[0].glyphIndexes()[0] != 0);
        }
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
