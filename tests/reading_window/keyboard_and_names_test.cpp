// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCompleter>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What a screen reader could reach in the tree under `node` but could not name: every shown
// control that takes the focus, and every picture. Each as "role object-name".
QStringList unnamed_controls(QAccessibleInterface* node)
{
    QStringList unnamed;
    if (!node || node->state().invisible)
        return unnamed;
    const bool control = node->state().focusable || node->role() == QAccessible::Graphic;
    // A list that drops down from a combo box is named by its items.
    const bool list = node->role() == QAccessible::List || node->role() == QAccessible::ListItem;
    if (control && !list && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1 %2")
                       .arg(int(node->role()))
                       .arg(object ? object->objectName() : QStringLiteral("(no object)"));
    }
    for (int child = 0; child < node->childCount(); ++child)
        unnamed << unnamed_controls(node->child(child));
    return unnamed;
}

bool is_label_of(QWidget* caption, QWidget* control)
{
    const auto labels = accessible(control)->relations(QAccessible::Label);
    return std::ranges::any_of(
        labels, [&](const auto& relation) { return relation.first->object() == caption; });
}
}

class KeyboardAndNamesTest : public QObject, WindowFixture {
    Q_OBJECT

    QWidget* at(const char* name) { return element(*reading_, name); }

    QWidget* open_statistics()
    {
        QTest::mouseClick(
            reading_->windowHandle(), Qt::LeftButton, {}, at("Label30")->geometry().center());
        QWidget* statistics = statistics_window();
        if (statistics && !QTest::qWaitForWindowActive(statistics))
            return nullptr;
        return statistics;
    }

    QString tally(const char* field) const { return element<QLineEdit>(*reading_, field)->text(); }

private slots:
    void init() { start_fixture(); }
    void cleanup() { end_fixture(); }

    void every_control_has_a_name()
    {
        open_reading_window();
        QCOMPARE(unnamed_controls(accessible(reading_)), QStringList());
        enter_in(*reading_, "Combo1", "Lion");
        submit_birth_data(*reading_);
        click_rating_box(*reading_, 2);
        QCOMPARE(unnamed_controls(accessible(reading_)), QStringList());
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(unnamed_controls(accessible(statistics)), QStringList());
    }

    void names_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption"); // the label tied to it, if any
        QTest::newRow("Command1") << "Command1"
                                  << "Valider"
                                  << "";
        QTest::newRow("Combo1") << "Combo1"
                                << "Choisissez votre signe"
                                << "Label11";
        QTest::newRow("Combo2") << "Combo2"
                                << "Choisissez votre ascendant"
                                << "Label12";
        QTest::newRow("Combo3") << "Combo3"
                                << "Choisissez votre décan"
                                << "Label13";
        QTest::newRow("Check1") << "Check1"
                                << "Cela me correspond parfaitement"
                                << "Label25";
        QTest::newRow("Check3") << "Check3"
                                << "Cela me correspond à peu près"
                                << "Label27";
        QTest::newRow("Check5") << "Check5"
                                << "Cela ne me correspond pas du tout"
                                << "Label29";
        QTest::newRow("Command2") << "Command2"
                                  << "Valider"
                                  << "";
        QTest::newRow("birth_date") << "birth_date"
                                    << "Date de naissance"
                                    << "birth_date_label";
        QTest::newRow("birth_time") << "birth_time"
                                    << "Heure de naissance"
                                    << "birth_time_label";
        QTest::newRow("time_unknown") << "time_unknown"
                                      << "Heure inconnue"
                                      << "";
        QTest::newRow("birth_place") << "birth_place"
                                     << "Lieu de naissance"
                                     << "birth_place_label";
        QTest::newRow("result_sign") << "result_sign"
                                     << ""
                                     << "result_sign_label";
        QTest::newRow("result_decan") << "result_decan"
                                      << ""
                                      << "result_decan_label";
        QTest::newRow("result_ascendant") << "result_ascendant"
                                          << ""
                                          << "result_ascendant_label";
    }

    void names()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        open_reading_window();
        QWidget* widget = at(qPrintable(control));
        // On Linux Qt names a combo box by its text, once it has one, and relies on its label;
        // the text field inside, which has the focus while the user types, carries the name.
        QWidget* named = widget;
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setEditText(QStringLiteral("?????????"));
            named = combo->lineEdit();
        }
        if (!name.isEmpty())
            QCOMPARE(accessible(named)->text(QAccessible::Name), name);
        if (!caption.isEmpty())
            QVERIFY(is_label_of(at(qPrintable(caption)), widget));
    }

    void statistics_names()
    {
        open_reading_window();
        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        const QStringList names { "Nombre de données", "Choix 1", "Choix 2", "Choix 3", "Choix 4",
            "Choix 5" };
        for (int field = 0; field < 6; ++field) {
            QWidget* text
                = element(*statistics, qPrintable(QStringLiteral("Text%1").arg(field + 1)));
            QCOMPARE(accessible(text)->text(QAccessible::Name), names[field]);
            QVERIFY(is_label_of(
                element(*statistics, qPrintable(QStringLiteral("Label%1").arg(field + 1))), text));
        }
        QCOMPARE(accessible(element(*statistics, "Text4"))->text(QAccessible::Description),
            "Cela me correspond à peu près");
        QCOMPARE(accessible(element(*statistics, "Command1"))->text(QAccessible::Name), "Fermer");
    }

    // The picture says which sign it shows, and a reading without a picture names none.
    void sign_picture_name()
    {
        open_reading_window();
        enter_in(*reading_, "Combo1", "Gémeaux");
        submit_birth_data(*reading_);
        QAccessibleInterface* picture = accessible(at("Image1"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), "Signe du zodiaque : Gémeaux");
        click_rating_box(*reading_, 1);
        submit_rating(*reading_);
        enter_in(*reading_, "Combo1", "Licorne");
        submit_birth_data(*reading_);
        QCOMPARE(accessible(at("Image1"))->text(QAccessible::Name), QString());
    }

    void grayed_box_reads_as_such()
    {
        open_reading_window();
        submit_birth_data(*reading_);
        QVERIFY(!accessible(at("Check4"))->state().checkStateMixed);
        click_rating_box(*reading_, 2);
        const QAccessible::State grayed = accessible(at("Check4"))->state();
        QVERIFY(grayed.checkStateMixed);
        const QAccessible::State checked = accessible(at("Check2"))->state();
        QVERIFY(checked.checked);
        QVERIFY(!checked.checkStateMixed);
    }

    void return_presses_the_focused_button_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void return_presses_the_focused_button()
    {
        QFETCH(int, key);
        open_reading_window();
        QCOMPARE(QApplication::focusWidget(), at("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(at("Command2")->isVisible());
        click_rating_box(*reading_, 4);
        at("Command2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(at("Command1")->isVisible());
        QCOMPARE(tally("Text9"), "1");

        QPointer<QWidget> statistics = open_statistics();
        QVERIFY(statistics);
        QCOMPARE(QApplication::focusWidget(), element(*statistics, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(!statistics);
    }

    // Escape closes the statistics window, wherever its focus is, as "Fermer" does.
    void escape_closes_statistics_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("Fermer") << "Command1";
        QTest::newRow("a figure") << "Text4";
    }

    void escape_closes_statistics()
    {
        QFETCH(QString, focus);
        open_reading_window();
        QPointer<QWidget> statistics = open_statistics();
        QVERIFY(statistics);
        element(*statistics, qPrintable(focus))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!statistics);
        QVERIFY(reading_);
    }

    // Return, or Enter on the keypad, in a combo box with its list closed presses "Valider"; with
    // the list open it picks the item and the window stays in the entry phase.
    void return_in_a_combo_box_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* combo : { "Combo1", "Combo2", "Combo3" }) {
            QTest::addRow("%s, Return", combo)
                << combo << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", combo)
                << combo << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
    }

    void return_in_a_combo_box()
    {
        QFETCH(QString, combo);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](QWidget* target) {
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        open_reading_window();
        QComboBox* box = element<QComboBox>(*reading_, qPrintable(combo));
        box->setFocus();
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Down);
        press(box->view());
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentText(), box->itemText(box->currentIndex()));
        QVERIFY(box->currentIndex() >= 0);
        QVERIFY(at("Command1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);

        press(QApplication::focusWidget());
        QVERIFY(at("Command2")->isVisible());
        QVERIFY(!element<QLabel>(*reading_, "Label7")->text().isEmpty());
    }

    // Return while Qt offers the rest of a typed name takes that rest first; the next Return
    // presses "Valider".
    void return_after_a_completed_name()
    {
        open_reading_window();
        QComboBox* sign = element<QComboBox>(*reading_, "Combo1");
        sign->setFocus();
        type_text(sign->lineEdit(), QStringLiteral("Li"));
        QCOMPARE(sign->currentText(), "Lion");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(at("Command1")->isVisible());
        QCOMPARE(sign->currentText(), "Lion");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(at("Command2")->isVisible());
        QCOMPARE(element<QLabel>(*reading_, "Label3")->text(), "Lion");
    }

    // Return elsewhere in the window, as in the calculator's place field, is not "Valider".
    void return_in_the_calculator_is_not_valider()
    {
        open_reading_window();
        QComboBox* place = element<QComboBox>(*reading_, "birth_place");
        place->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(at("Command1")->isVisible());
    }

    // Through a whole reading the focus goes from "Valider" to the first box and back, and never
    // into the calculator.
    void focus_follows_the_reading()
    {
        open_reading_window();
        QStringList focused;
        const QObject listening;
        connect(qApp, &QApplication::focusChanged, &listening,
            [&](QWidget*, QWidget* now) { focused << (now ? now->objectName() : QString()); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), at("Check1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), at("Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(tally("Text6"), "1");
        QCOMPARE(QApplication::focusWidget(), at("Command1"));
        focused.removeAll(QString());
        QCOMPARE(focused,
            QStringList(
                { "Check1", "Check2", "Check3", "Check4", "Check5", "Command2", "Command1" }));
    }

    // The second click of a double click on the rating's "Valider" lands on the entry phase's,
    // which has taken its place: it counts one rating and starts no reading. A click of its own
    // on that button still does.
    void double_click_on_the_rating_valider()
    {
        open_reading_window();
        submit_birth_data(*reading_);
        click_rating_box(*reading_, 1);
        QWindow* window = reading_->windowHandle();
        // Where the two buttons overlap; QTest gives the two clicks of a double click the
        // timestamps of one, and separate clicks timestamps a double-click interval apart.
        const QPoint inside
            = at("Command1")->geometry().intersected(at("Command2")->geometry()).center();
        QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
        QCOMPARE(tally("Text11"), "1");
        QCOMPARE(tally("Text6"), "1");
        QVERIFY(at("Command1")->isVisible());
        QVERIFY(element<QLabel>(*reading_, "Label7")->text().isEmpty());

        QTest::mouseClick(window, Qt::LeftButton, {}, inside);
        QVERIFY(at("Command2")->isVisible());
    }

    // Menus and drop-down lists are in the window's plain face at its normal size, even under
    // the combo boxes' large chancery.
    void menus_use_the_plain_face()
    {
        open_reading_window();
        const QFont plain = at("Command1")->font();
        QComboBox* sign = element<QComboBox>(*reading_, "Combo1");
        QVERIFY(QFontInfo(sign->lineEdit()->font()).family().startsWith(u"Z003"));
        std::unique_ptr<QMenu> menu(sign->lineEdit()->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QList<QWidget*> popups { menu.get(), sign->view() };
        popups << element<QComboBox>(*reading_, "birth_place")->completer()->popup();
        click(at("birth_date_calendar"));
        popups << element<QCalendarWidget>(*reading_, "birth_date_calendar_grid");
        for (QWidget* popup : popups) {
            popup->ensurePolished();
            QCOMPARE(QFontInfo(popup->font()).family(), QFontInfo(plain).family());
            QCOMPARE(QFontInfo(popup->font()).pixelSize(), QFontInfo(plain).pixelSize());
            QVERIFY(!popup->font().italic());
        }
        popups.last()->window()->close();
    }

    // A frame two pixels wide around the focused control, light on the reading window's blue and
    // dark on the statistics window's grey.
    void focus_frame_shows_on_every_background_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Command1") << "Command1";
        QTest::newRow("Combo2") << "Combo2";
        QTest::newRow("Check1") << "Check1";
        QTest::newRow("birth_time") << "birth_time";
    }

    void focus_frame_shows_on_every_background()
    {
        QFETCH(QString, control);
        open_reading_window();
        if (control == u"Check1")
            submit_birth_data(*reading_);
        QWidget* focused = at(qPrintable(control));
        focused->setFocus(Qt::TabFocusReason);
        auto* frame = reading_->findChild<QFocusFrame*>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->isVisible());
        QCOMPARE(frame->widget(), focused);
        const QImage shot = reading_->grab().toImage();
        const QPoint corner = focused->mapTo(reading_, QPoint(0, 0));
        const int middle = focused->height() / 2;
        for (const int outside : { 1, 2 }) {
            QCOMPARE(shot.pixelColor(corner + QPoint(-outside, middle)), QColor(Qt::white));
            QCOMPARE(shot.pixelColor(corner + QPoint(focused->width() - 1 + outside, middle)),
                QColor(Qt::white));
        }

        QWidget* statistics = open_statistics();
        QVERIFY(statistics);
        QWidget* field = element(*statistics, "Text3");
        field->setFocus(Qt::TabFocusReason);
        auto* statistics_frame = statistics->findChild<QFocusFrame*>();
        QVERIFY(statistics_frame);
        QTRY_COMPARE(statistics_frame->widget(), field);
        const QImage figures = statistics->grab().toImage();
        const QPoint left = field->mapTo(statistics, QPoint(-1, field->height() / 2));
        QVERIFY(qGray(figures.pixel(left)) < 64);
    }
};

QTEST_MAIN(KeyboardAndNamesTest)
#include "keyboard_and_names_test.moc"
