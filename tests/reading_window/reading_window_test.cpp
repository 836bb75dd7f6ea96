// SPDX-License-Identifier: MIT
#include "horoscope/passages.h"
#include "reading_window/reading_window.h"
#include "support/faces.h"
#include "support/window_driver.h"
#include "support/window_elements.h"
#include "zodiac/signs.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

namespace {
constexpr std::uint64_t fixed_seed = 1234;
// A seed whose first three profiles all differ (5, 3, 2), so that a reading drawn in another order,
// or from a stream reseeded between the draws, shows other passages.
constexpr std::uint64_t seed_of_three_profiles = 2;

QString label_text(const QWidget& window, const char* name)
{
    return element<QLabel>(window, name)->text();
}

bool shows_picture(const QWidget& window)
{
    const QLabel* image = element<QLabel>(window, "Image1");
    return !image->pixmap().isNull();
}
}

class ReadingWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    ReadingWindow& open_window()
    {
        ReadingWindow& window = open_reading_window();
        window.set_seed_source([] { return fixed_seed; });
        return window;
    }

    void verify_phase(const QStringList& shown, const QStringList& hidden)
    {
        for (const QString& name : shown)
            QVERIFY2(
                element(*reading_, qPrintable(name))->isVisible(), qPrintable(name + " is hidden"));
        for (const QString& name : hidden)
            QVERIFY2(
                !element(*reading_, qPrintable(name))->isVisible(), qPrintable(name + " is shown"));
    }

    // The element names met by pressing Tab from `start` until the focus comes back to it.
    QStringList focus_cycle(const char* start)
    {
        QWidget* first = element(*reading_, start);
        first->setFocus();
        QStringList names { QString::fromLatin1(start) };
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == first)
                return names;
            QWidget* panel = element(*reading_, "ShockwaveCtl1");
            names << (panel->isAncestorOf(focus) ? QStringLiteral("panel:") + focus->objectName()
                                                 : focus->objectName());
        }
        return names << "(no cycle)";
    }

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void opens_in_entry_phase()
    {
        const ReadingWindow& window = open_window();
        QCOMPARE(window.windowTitle(), "VUDURIVIVU v1.1");
        QVERIFY(!window.windowIcon().pixmap(32).isNull());
        // At the first opening Label14 and Label15 are shown but empty, and the combo boxes are
        // empty.
        QStringList hidden = rating_phase_elements;
        for (const QString& passage : passages_shown_at_opening)
            hidden.removeAll(passage);
        verify_phase(
            entry_phase_elements + always_shown_elements + passages_shown_at_opening, hidden);
        for (const char* name :
            { "Label7", "Label14", "Label15", "Label3", "Label4", "Label5", "Label30" })
            QVERIFY2(label_text(window, name).isEmpty(), name);
        for (const char* name : { "Combo1", "Combo2", "Combo3" })
            QCOMPARE(element<QComboBox>(window, name)->currentText(), QString());
        QCOMPARE(label_text(window, "Label6"), "Vos coordonnées astrales");
        QCOMPARE(QApplication::focusWidget(), element(window, "Command1"));
        for (const char* name : tally_fields) {
            QVERIFY(!element(window, name)->isVisible());
            QCOMPARE(element<QLineEdit>(window, name)->text(), QString());
        }
    }

    void speaks_french()
    {
        const ReadingWindow& window = open_window();
        QCOMPARE(element(window, "Combo1")->locale().language(), QLocale::French);
        // Qt's own texts, such as a text field's context menu, come from its French translation.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), "&Annuler");
    }

    void window_is_fixed_at_the_corner()
    {
        const ReadingWindow& window = open_window();
        QCOMPARE(window.size(), QSize(1018, 703));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.pos(), QPoint(0, 0));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // A tool window would stop the program from ending when it is closed.
        QCOMPARE(window.windowType(), Qt::Window);
    }

    void layout_places_elements_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry"); // in pixels: twips / 15
        QTest::newRow("Shape1") << "Shape1" << QRect(64, 32, 425, 49);
        QTest::newRow("Shape4") << "Shape4" << QRect(64, 80, 425, 553);
        QTest::newRow("Label7") << "Label7" << QRect(80, 184, 393, 185);
        QTest::newRow("Label15") << "Label15" << QRect(80, 504, 393, 113);
        QTest::newRow("Label30") << "Label30" << QRect(24, 128, 73, 25);
        QTest::newRow("Combo3") << "Combo3" << QRect(728, 248, 137, 36);
        QTest::newRow("Command1") << "Command1" << QRect(656, 328, 81, 33);
        QTest::newRow("Command2") << "Command2" << QRect(656, 344, 81, 25);
        QTest::newRow("Check4") << "Check4" << QRect(592, 256, 17, 17);
        QTest::newRow("Label29") << "Label29" << QRect(632, 296, 185, 25);
        QTest::newRow("Picture1") << "Picture1" << QRect(520, 464, 353, 169);
        QTest::newRow("ShockwaveCtl1") << "ShockwaveCtl1" << QRect(2, 1, 347, 160);
    }

    void layout_places_elements()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const ReadingWindow& window = open_window();
        QCOMPARE(element(window, qPrintable(name))->geometry(), geometry);
    }

    // Shapes lie behind labels and the picture; controls lie above them all.
    void stacking_order()
    {
        const ReadingWindow& window = open_window();
        const QObjectList& children = window.children();
        const auto depth
            = [&](const char* name) { return children.indexOf(element(window, name)); };
        for (const char* shape : { "Shape1", "Shape2", "Shape3", "Shape4", "Shape5" }) {
            QVERIFY(depth(shape) < depth("Image1"));
            QVERIFY(depth(shape) < depth("Label7"));
        }
        for (const char* label : { "Label1", "Label7", "Label15", "Label29", "Label30" }) {
            for (const char* control : { "Combo1", "Command1", "Command2", "Check1", "Picture1" })
                QVERIFY(depth(label) < depth(control));
        }
    }

    // The titles and the sign lists in the chancery script, the rest in Lato, at the layout's
    // sizes.
    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixel_size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Label1") << "Label1"
                                << "chancery" << 37 << false << true;
        QTest::newRow("Label3") << "Label3"
                                << "chancery" << 27 << true << true;
        QTest::newRow("Label4") << "Label4"
                                << "chancery" << 24 << false << true;
        QTest::newRow("Label6") << "Label6"
                                << "chancery" << 35 << true << true;
        QTest::newRow("Label11") << "Label11"
                                 << "chancery" << 21 << false << true;
        QTest::newRow("Label12") << "Label12"
                                 << "chancery" << 19 << false << true;
        QTest::newRow("Combo2") << "Combo2"
                                << "chancery" << 24 << false << true;
        QTest::newRow("Label16") << "Label16"
                                 << "Lato" << 13 << true << false;
        QTest::newRow("Label7") << "Label7"
                                << "Lato" << 13 << false << false;
        QTest::newRow("Label20 (window's font)") << "Label20"
                                                 << "Lato" << 11 << false << false;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixel_size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const ReadingWindow& window = open_window();
        const QWidget* shown = element(window, qPrintable(name));
        const QFontInfo font(shown->font());
        const QString expected = family == u"chancery" ? installed_chancery_script() : family;
        QCOMPARE(without_foundry(font.family()), expected);
        QCOMPARE(font.pixelSize(), pixel_size);
        QCOMPARE(shown->font().bold(), bold);
        QCOMPARE(shown->font().italic(), italic);
        // The chancery face is italic by design: it must be the real face, not a slanted copy.
        QCOMPARE(font.italic(), italic);
    }

    void lists_are_the_tables()
    {
        const ReadingWindow& window = open_window();
        for (const char* name : { "Combo1", "Combo2", "Combo3" }) {
            const QComboBox* combo = element<QComboBox>(window, name);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->count(), name == QByteArray("Combo3") ? 3 : 12);
        }
        QCOMPARE(element<QComboBox>(window, "Combo1")->itemText(0), "Verseau");
        QCOMPARE(element<QComboBox>(window, "Combo2")->itemText(11), "Capricorne");
        QCOMPARE(element<QComboBox>(window, "Combo3")->itemText(1), "2ème Décan");
    }

    void enter_never_adds_to_a_list()
    {
        const ReadingWindow& window = open_window();
        QComboBox* combo = element<QComboBox>(window, "Combo1");
        type_into(combo, "Licorne");
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->count(), 12);
        QCOMPARE(combo->findText("Licorne"), -1);
    }

    void rating_phase_switch()
    {
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, "Lion", "Bélier", "2ème Décan");
        submit_birth_data(*reading_);
        verify_phase(rating_phase_elements + always_shown_elements, entry_phase_elements);
        QCOMPARE(label_text(window, "Label6"), "Votre avis");
        for (const char* name : { "Label7", "Label14", "Label15" })
            QVERIFY2(!label_text(window, name).isEmpty(), name);
        QCOMPARE(label_text(window, "Label16"), "Expression :");
        QCOMPARE(label_text(window, "Label17"), "Intime :");
        QCOMPARE(label_text(window, "Label18"), "Réalisation :");
        QCOMPARE(label_text(window, "Label3"), "Lion");
        QCOMPARE(label_text(window, "Label4"), "2ème Décan");
        QCOMPARE(label_text(window, "Label5"), "Ascendant Bélier");
        QVERIFY(shows_picture(window));
    }

    void entry_phase_switch()
    {
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, "Lion", "Bélier", "2ème Décan");
        submit_birth_data(*reading_);
        const QString intime = label_text(window, "Label14");
        rate(*reading_, 3);
        verify_phase(entry_phase_elements + always_shown_elements, rating_phase_elements);
        QCOMPARE(label_text(window, "Label6"), "Vos coordonnées astrales");
        for (const char* name : { "Label7", "Label3", "Label4", "Label5" })
            QVERIFY2(label_text(window, name).isEmpty(), name);
        for (const char* name : { "Combo1", "Combo2", "Combo3" })
            QCOMPARE(element<QComboBox>(window, name)->currentText(), "?????????");
        for (const char* name : { "Check1", "Check2", "Check3", "Check4", "Check5" })
            QCOMPARE(element<QCheckBox>(window, name)->checkState(), Qt::Unchecked);
        // Hidden content stays until the next reading replaces it.
        QCOMPARE(label_text(window, "Label14"), intime);
        QVERIFY(shows_picture(window));
    }

    // The calculator panel comes last in both phases; its « Reporter » button, last of the panel,
    // is passed over while the rating phase disables it.
    void focus_order()
    {
        open_window();
        // With a date typed, the panel has a result to hand over.
        retype(element<QLineEdit>(*reading_, "birth_date"), "05/08/1990");
        const QStringList entry = focus_cycle("Command1");
        QCOMPARE(entry.mid(0, 4), QStringList({ "Command1", "Combo1", "Combo2", "Combo3" }));
        QVERIFY(entry.size() > 5);
        for (const QString& name : entry.mid(4))
            QVERIFY2(name.startsWith(u"panel:"), qPrintable(name));
        QCOMPARE(entry.last(), "panel:hand_over");
        submit_birth_data(*reading_);
        const QStringList rating = focus_cycle("Check1");
        QCOMPARE(rating.mid(0, 6),
            QStringList({ "Check1", "Check2", "Check3", "Check4", "Check5", "Command2" }));
        QCOMPARE(rating.mid(6), entry.mid(4, entry.size() - 5));
    }

    void echo_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("ascendant");
        QTest::addColumn<QString>("decan");
        QTest::addColumn<QString>("sign_caption");
        QTest::addColumn<QString>("decan_caption");
        QTest::addColumn<QString>("ascendant_caption");
        for (const char* name : { "Verseau", "Poisson", "Bélier", "Taureau", "Gémeaux", "Cancer",
                 "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne" }) {
            const QString sign = QString::fromUtf8(name);
            QTest::addRow("%s", name) << sign << sign << "1er Décan" << sign << "1er Décan"
                                      << "Ascendant " + sign;
        }
        QTest::newRow("Poisson ascendant is spelt right") << "Taureau"
                                                          << "Poisson"
                                                          << "3ème Décan"
                                                          << "Taureau"
                                                          << "3ème Décan"
                                                          << "Ascendant Poisson";
        QTest::newRow("lower case") << "lion"
                                    << "bélier"
                                    << "2ème décan"
                                    << ""
                                    << ""
                                    << "";
        QTest::newRow("trailing space") << "Lion "
                                        << "Bélier "
                                        << "2ème Décan "
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("accent dropped") << "Belier"
                                        << "Gemeaux"
                                        << "2eme Decan"
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("question marks") << "?????????"
                                        << "?????????"
                                        << "?????????"
                                        << ""
                                        << ""
                                        << "";
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << ""
                               << ""
                               << "";
        QTest::newRow("non-Latin") << "獅子座"
                                   << "Лев"
                                   << "الأسد"
                                   << ""
                                   << ""
                                   << "";
        QTest::newRow("path") << "../lion"
                              << "/etc/passwd"
                              << "..\\1er Décan"
                              << ""
                              << ""
                              << "";
        QTest::newRow("only the decan") << "Licorne"
                                        << ""
                                        << "2ème Décan"
                                        << ""
                                        << "2ème Décan"
                                        << "";
    }

    void echo()
    {
        QFETCH(QString, sign);
        QFETCH(QString, ascendant);
        QFETCH(QString, decan);
        QFETCH(QString, sign_caption);
        QFETCH(QString, decan_caption);
        QFETCH(QString, ascendant_caption);
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, sign, ascendant, decan);
        submit_birth_data(*reading_);
        QCOMPARE(label_text(window, "Label3"), sign_caption);
        QCOMPARE(label_text(window, "Label4"), decan_caption);
        QCOMPARE(label_text(window, "Label5"), ascendant_caption);
        QCOMPARE(shows_picture(window), !sign_caption.isEmpty());
        QVERIFY(element(window, "Image1")->isVisible());
        QVERIFY(!label_text(window, "Label7").isEmpty());
    }

    // Text that cannot be typed is pasted: it must behave as any text that matches nothing.
    void odd_text_matches_nothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("very long") << QString(100000, u'L');
        QTest::newRow("control characters") << QStringLiteral("Lion\t\u0001\u001b");
        QTest::newRow("nul inside") << QString::fromUtf16(u"Li\0on", 5);
        QTest::newRow("line break") << QStringLiteral("Lion\n");
    }

    void odd_text_matches_nothing()
    {
        QFETCH(QString, text);
        const ReadingWindow& window = open_window();
        for (const char* name : { "Combo1", "Combo2", "Combo3" })
            element<QComboBox>(window, name)->setEditText(text);
        submit_birth_data(*reading_);
        for (const char* name : { "Label3", "Label4", "Label5" })
            QCOMPARE(label_text(window, name), QString());
        QVERIFY(!shows_picture(window));
    }

    void pick_from_the_list_with_the_keyboard()
    {
        const ReadingWindow& window = open_window();
        QComboBox* combo = element<QComboBox>(window, "Combo1");
        combo->setFocus();
        for (int press = 0; press < 7; ++press)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), "Lion");
        submit_birth_data(*reading_);
        QCOMPARE(label_text(window, "Label3"), "Lion");
    }

    void picture_takes_its_own_size()
    {
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, "Scorpion", "", "");
        submit_birth_data(*reading_);
        const QLabel* image = element<QLabel>(window, "Image1");
        const QSize own_size = QImageReader(folder_->file("scorpion.bmp")).size();
        QVERIFY(own_size.isValid());
        QCOMPARE(image->size(), own_size);
        QCOMPARE(image->pos(), QPoint(88, 96));
    }

    // A later reading with an unknown sign must not show the earlier sign's picture.
    void unknown_sign_after_a_known_one_shows_no_picture()
    {
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, "Vierge", "Lion", "1er Décan");
        submit_birth_data(*reading_);
        QVERIFY(shows_picture(window));
        rate(*reading_, 1);
        enter_birth_data(*reading_, "vierge", "Lion", "1er Décan");
        submit_birth_data(*reading_);
        QVERIFY(!shows_picture(window));
        QCOMPARE(label_text(window, "Label3"), QString());
        QCOMPARE(label_text(window, "Label5"), "Ascendant Lion");
    }

    void broken_sign_picture_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "file not found";
        QTest::newRow("not a picture")
            << QByteArray("Ceci n'est pas une image.") << "not a picture";
        QTest::newRow("truncated") << QByteArray("BM\x36\x00\x00\x00", 6) << "truncated";
        // A header that asks for 50000 x 50000 pixels, far more than the picture's place.
        QByteArray huge("BM", 2);
        huge += QByteArray::fromHex("36000000"
                                    "00000000"
                                    "36000000"
                                    "28000000"
                                    "50c30000"
                                    "50c30000"
                                    "0100"
                                    "1800"
                                    "00000000"
                                    "00000000"
                                    "130b0000"
                                    "130b0000"
                                    "00000000"
                                    "00000000");
        QTest::newRow("too large") << huge << "too large";
    }

    void broken_sign_picture()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = folder_->file("lion.bmp");
        QFile::remove(path);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const ReadingWindow& window = open_window();
        enter_birth_data(*reading_, "Lion", "Bélier", "2ème Décan");
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression("^Cannot load the sign picture " + QRegularExpression::escape(path)
                + ": " + reason));
        submit_birth_data(*reading_);
        QVERIFY(reading_);
        QVERIFY(!shows_picture(window));
        QCOMPARE(label_text(window, "Label3"), "Lion");
        QCOMPARE(label_text(window, "Label5"), "Ascendant Bélier");
        QVERIFY(element(window, "Command2")->isVisible());
        // And the window goes on: the reading can be rated.
        rate(*reading_, 2);
        QCOMPARE(reading_->tally_texts()[total_tally], "1");
    }

    // The seed gives profiles 5, 3 and 2 in turn (the engine and its seeding are fixed by the C++
    // standard), so the three passages are these, and no other order shows them.
    void reading_is_drawn_in_order_from_the_seed_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("opening");
        QTest::newRow("Expression, profile 5")
            << "Label7"
            << "Vous apparaissez comme riche en dévouement spontané";
        QTest::newRow("Intime, profile 3")
            << "Label14"
            << "Votre motivation profonde vous pousse à chercher la régularité";
        QTest::newRow("Réalisation, profile 2") << "Label15"
                                                << "Vous avez besoin de créer, de vous exprimer.";
    }

    void reading_is_drawn_in_order_from_the_seed()
    {
        QFETCH(QString, label);
        QFETCH(QString, opening);
        ReadingWindow& window = open_window();
        window.set_seed_source([] { return seed_of_three_profiles; });
        submit_birth_data(*reading_);
        const QString shown = label_text(window, qPrintable(label));
        QVERIFY2(shown.trimmed().startsWith(opening), qPrintable(shown.left(80)));
    }

    void every_reading_reseeds_from_the_clock()
    {
        ReadingWindow& window = open_window();
        int seeds_taken = 0;
        std::uint64_t seed = 1;
        window.set_seed_source([&] {
            ++seeds_taken;
            return seed;
        });
        submit_birth_data(*reading_);
        const QString first = label_text(window, "Label7") + label_text(window, "Label14");
        rate(*reading_, 1);
        submit_birth_data(*reading_);
        QCOMPARE(seeds_taken, 2);
        // The same seed twice gives the same reading: nothing carries over from one reading to the
        // next.
        QCOMPARE(label_text(window, "Label7") + label_text(window, "Label14"), first);
        QStringList readings;
        for (seed = 2; seed < 12; ++seed) {
            rate(*reading_, 1);
            submit_birth_data(*reading_);
            readings << label_text(window, "Label7") + label_text(window, "Label14")
                    + label_text(window, "Label15");
        }
        readings.removeDuplicates();
        QVERIFY(readings.size() > 5);
    }

    // The program's own clock, not a replaced one: readings of the same entry, submitted as fast
    // as the test can, each get a seed of their own.
    void the_clock_gives_every_reading_its_own_seed()
    {
        open_reading_window();
        QStringList readings;
        for (int reading = 0; reading < 6; ++reading) {
            enter_birth_data(*reading_, "Lion", "Bélier", "2ème Décan");
            submit_birth_data(*reading_);
            readings << label_text(*reading_, "Label7") + label_text(*reading_, "Label14")
                    + label_text(*reading_, "Label15");
            rate(*reading_, 1);
        }
        // Two readings from different seeds are the same once in about 1,200; one seed for all of
        // them, or one per second, gives at most two different readings here.
        readings.removeDuplicates();
        QVERIFY2(readings.size() >= 4, qPrintable(QString::number(readings.size())));

        std::vector<std::uint64_t> seeds;
        reading_->set_seed_source([&seeds] {
            seeds.push_back(ProfileGenerator::clock_seed());
            return seeds.back();
        });
        submit_birth_data(*reading_);
        rate(*reading_, 1);
        submit_birth_data(*reading_);
        QCOMPARE(seeds.size(), std::size_t(2));
        QVERIFY(seeds[0] != seeds[1]);
    }

    // No text is cut off: every caption, and every passage in its label.
    void every_text_fits()
    {
        ReadingWindow& window = open_window();
        QList<std::pair<QLabel*, QString>> shown;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                shown << std::pair { label, label->text() };
        }
        const auto add = [&](const char* name, const auto& table) {
            for (const QStringView text : table)
                shown << std::pair { element<QLabel>(window, name), text.toString() };
        };
        add("Label7", expression_passages);
        add("Label14", intime_passages);
        add("Label15", realisation_passages);
        for (const Sign& sign : signs) {
            shown << std::pair { element<QLabel>(window, "Label3"), sign.name.toString() };
            shown << std::pair { element<QLabel>(window, "Label5"),
                sign.ascendant_caption.toString() };
        }
        for (const QStringView decan : decans)
            shown << std::pair { element<QLabel>(window, "Label4"), decan.toString() };
        shown << std::pair { element<QLabel>(window, "Label6"), QStringLiteral("Votre avis") };
        QVERIFY(shown.size() > 33 + 24);
        for (const auto& [label, text] : shown) {
            const QFontMetrics metrics = label->fontMetrics();
            QRect needed = metrics.boundingRect(
                label->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            // On one line, the script's generous line spacing may pass the label's height as long
            // as the letters themselves are whole.
            if (needed.height() == metrics.height())
                needed = metrics.tightBoundingRect(text).translated(0, metrics.ascent()) & needed;
            QVERIFY2(label->contentsRect().contains(needed),
                qPrintable(QStringLiteral("%1 needs %2 x %3 for \"%4\"")
                               .arg(label->objectName())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(text.left(40))));
        }
        // The combo boxes show their longest entry whole.
        for (const char* name : { "Combo1", "Combo3" }) {
            const QComboBox* combo = element<QComboBox>(window, name);
            for (int item = 0; item < combo->count(); ++item) {
                QVERIFY2(combo->lineEdit()->fontMetrics().horizontalAdvance(combo->itemText(item))
                        <= combo->lineEdit()->contentsRect().width(),
                    qPrintable(combo->itemText(item)));
            }
        }
    }

    // The calculator works in both phases and never writes into the entry: the user types what
    // it says.
    void calculator_never_touches_the_entry()
    {
        const ReadingWindow& window = open_window();
        const auto entry = [&] {
            QStringList texts;
            for (const char* name : { "Combo1", "Combo2", "Combo3" })
                texts << element<QComboBox>(window, name)->currentText();
            return texts;
        };
        const auto use_calculator = [&](const QDate& date, const QString& place) {
            element<QLineEdit>(window, "birth_date")->setText(date.toString(u"dd/MM/yyyy"));
            type_into(element<QComboBox>(window, "birth_place"), place);
            return label_text(window, "result_sign");
        };
        QCOMPARE(use_calculator(QDate(1990, 8, 5), "Lyon"), "Lion");
        QCOMPARE(entry(), QStringList(3, QString()));
        enter_birth_data(*reading_, "Vierge", "Balance", "1er Décan");
        submit_birth_data(*reading_);
        QCOMPARE(use_calculator(QDate(1990, 9, 5), "Lille"), "Vierge");
        rate(*reading_, 1);
        QCOMPARE(use_calculator(QDate(1990, 10, 5), "Brest"), "Balance");
        QCOMPARE(entry(), QStringList(3, "?????????"));
    }

    void closing_the_window_destroys_it()
    {
        ReadingWindow& window = open_window();
        window.close();
        QTRY_VERIFY(!reading_);
    }
};

QTEST_MAIN(ReadingWindowTest)
#include "reading_window_test.moc"
