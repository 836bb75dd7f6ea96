// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "support/window_driver.h"
#include "support/window_elements.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

// Random sequences of what a user can do with the program, run against the real windows and
// checked after every step against a small model of what they should show and count.

namespace {
constexpr int steps_per_seed = 3000;

// The sign whose picture is broken in the model's program folder.
constexpr QStringView broken_picture_sign = u"Taureau";

int warnings_about_pictures = 0;
QtMessageHandler default_message_handler = nullptr;

void count_picture_warnings(
    QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"Cannot load the sign picture"))
        ++warnings_about_pictures;
    else
        default_message_handler(type, context, message);
}

// The lists of Combo1 and Combo2 (signs) and of Combo3 (decans) as the user reads them, written
// out here so that the model never leans on the program's own tables.
const QStringList sign_list { "Verseau", "Poisson", "Bélier", "Taureau", "Gémeaux", "Cancer",
    "Lion", "Vierge", "Balance", "Scorpion", "Sagittaire", "Capricorne" };
const QStringList decan_list { "1er Décan", "2ème Décan", "3ème Décan" };

enum class Box { cleared, checked, grayed };

// What the user should see, worked out from the actions alone.
struct Model {
    // The reading window; gone once the user closed it.
    bool reading_open = true;
    bool rating_phase = false;
    bool first_entry_phase = true; // Label14 and Label15 shown, empty, until the first rating
    std::array<QString, 3> combo_text;
    std::array<int, 3> combo_index { -1, -1, -1 };
    QString sign_caption, decan_caption, ascendant_caption;
    bool sign_picture = false;
    std::array<Box, 5> boxes {};
    // The ratings counted since the reading window opened, by level (1 to 5 at 0 to 4).
    std::array<int, 5> ratings {};
    int expected_picture_warnings = 0;

    // The statistics window.
    bool statistics_open = false;
    bool statistics_active = false;
    std::array<QString, 6> figures; // total, then levels 1 to 5

    int rating_total() const
    {
        return ratings[0] + ratings[1] + ratings[2] + ratings[3] + ratings[4];
    }

    // A tally field's text: empty until the first rating, then the count in decimal digits.
    QString tally_text(int count) const
    {
        return rating_total() == 0 ? QString() : QString::number(count);
    }

    // Levels 1 to 5, then the total, as the reading window's tally fields hold them.
    std::array<QString, 6> tally_texts() const
    {
        return { tally_text(ratings[0]), tally_text(ratings[1]), tally_text(ratings[2]),
            tally_text(ratings[3]), tally_text(ratings[4]), tally_text(rating_total()) };
    }

    void statistics_becomes_active()
    {
        if (statistics_active)
            return;
        statistics_active = true;
        if (!reading_open)
            return;
        const std::array<QString, 6> tallies = tally_texts();
        figures[0] = tallies[5];
        for (int level = 0; level < 5; ++level)
            figures[level + 1] = tallies[level];
    }
};

// Which of the seeds this run takes: CTest runs them in parallel parts, and MODEL_TEST_PART=k/n
// keeps the k-th of every n seeds. Without it, the run takes every seed. Gives k - 1 and n.
std::pair<int, int> run_part()
{
    const QString setting = qEnvironmentVariable("MODEL_TEST_PART");
    if (setting.isEmpty())
        return { 0, 1 };
    const int part = setting.section(u'/', 0, 0).toInt();
    const int parts = setting.section(u'/', 1).toInt();
    if (parts < 1 || part < 1 || part > parts)
        qFatal("MODEL_TEST_PART reads \"%s\", not k/n with 1 <= k <= n", qPrintable(setting));
    return { part - 1, parts };
}

// The text an editable combo box holds once `typed` is typed into it: Qt completes it inline with
// the first list entry that starts the same way.
QString completed(const QStringList& list, const QString& typed)
{
    if (typed.isEmpty())
        return typed;
    for (const QString& entry : list) {
        if (entry.startsWith(typed))
            return typed + entry.mid(typed.size());
    }
    return typed;
}
}

class ProgramModelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderCopy> folder_;
    QPointer<ReadingWindow> reading_;
    QPointer<QWidget> statistics_;
    Model model_;
    QRandomGenerator random_;
    std::uint64_t reading_seed_ = 0;
    QStringList log_;

    static const QStringList& list_of(int combo) { return combo == 2 ? decan_list : sign_list; }

    QComboBox* combo(int index) const
    {
        return element<QComboBox>(*reading_, qPrintable(QStringLiteral("Combo%1").arg(index + 1)));
    }
    QCheckBox* box(int index) const
    {
        return element<QCheckBox>(*reading_, qPrintable(QStringLiteral("Check%1").arg(index + 1)));
    }

    void start_program()
    {
        const int warnings_so_far = model_.expected_picture_warnings;
        model_ = Model {};
        model_.expected_picture_warnings = warnings_so_far;
        reading_ = new ReadingWindow(folder_->path());
        reading_->set_seed_source([this] { return ++reading_seed_; });
        reading_->show();
        if (!QTest::qWaitForWindowActive(reading_))
            qFatal("the reading window never became active");
    }

    static void wait_until_active(QWidget* window)
    {
        if (!QTest::qWaitForWindowActive(window))
            qFatal("%s never became active", qPrintable(window->objectName()));
    }

    // A user's action on a window starts by bringing that window to the front.
    void activate_reading_window()
    {
        if (reading_->isActiveWindow())
            return;
        reading_->activateWindow();
        wait_until_active(reading_);
        model_.statistics_active = false;
    }

    void activate_statistics_window()
    {
        if (!statistics_->isActiveWindow()) {
            statistics_->activateWindow();
            wait_until_active(statistics_);
        }
        model_.statistics_becomes_active();
    }

    using Action = void (ProgramModelTest::*)();

    // One random action a user could take now, applied to the windows and to the model. Each
    // action that the open windows allow has its own weight. Closing the reading window is the
    // rarest, about once in 250 steps: a new start costs as much as fifty other steps, and
    // long sessions are where tallies and windows pile up.
    void act()
    {
        if (!reading_ && !statistics_) {
            log_ << "start the program again";
            start_program();
            return;
        }
        std::vector<std::pair<int, Action>> actions;
        if (reading_) {
            const bool rating = model_.rating_phase;
            actions.push_back(
                { 120, rating ? &ProgramModelTest::rate_box : &ProgramModelTest::enter_text });
            actions.push_back({ 60,
                rating ? &ProgramModelTest::submit_rating : &ProgramModelTest::submit_birth_data });
            actions.push_back({ 28, &ProgramModelTest::click_hotspot });
            actions.push_back({ 20, &ProgramModelTest::click_elsewhere });
            actions.push_back({ 20, &ProgramModelTest::bring_reading_window_forward });
            actions.push_back({ 1, &ProgramModelTest::close_reading_window });
        }
        if (statistics_) {
            actions.push_back({ 40, &ProgramModelTest::bring_statistics_window_forward });
            actions.push_back({ 32, &ProgramModelTest::type_figure });
            actions.push_back({ 20, &ProgramModelTest::press_fermer });
        }
        int total_weight = 0;
        for (const auto& [weight, action] : actions)
            total_weight += weight;
        int pick = random_.bounded(total_weight);
        for (const auto& [weight, action] : actions) {
            if (pick < weight)
                return (this->*action)();
            pick -= weight;
        }
    }

    void bring_reading_window_forward()
    {
        log_ << "activate the reading window";
        activate_reading_window();
    }

    void bring_statistics_window_forward()
    {
        log_ << "activate the statistics window";
        activate_statistics_window();
    }

    void press_fermer()
    {
        log_ << "press Fermer";
        activate_statistics_window();
        click(element(*statistics_, "Command1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        model_.statistics_open = model_.statistics_active = false;
    }

    void close_reading_window()
    {
        log_ << "close the reading window";
        activate_reading_window();
        reading_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        model_.reading_open = false;
    }

    void enter_text()
    {
        activate_reading_window();
        const int index = random_.bounded(3);
        const QStringList& list = list_of(index);
        QComboBox* shown = combo(index);
        switch (random_.bounded(3)) {
        case 0: { // pick with the arrow keys
            const bool down = random_.bounded(3) != 0;
            log_ << QStringLiteral("press %1 in Combo%2").arg(down ? "Down" : "Up").arg(index + 1);
            shown->setFocus();
            QTest::keyClick(shown, down ? Qt::Key_Down : Qt::Key_Up);
            int& current = model_.combo_index[index];
            const int next = down ? std::min(current + 1, int(list.size()) - 1) : current - 1;
            if (next >= 0 && next != current) {
                current = next;
                model_.combo_text[index] = list[next];
            }
            break;
        }
        default: { // type
            static const QStringList typed_texts { "lion", "Lion ", "?????????", "", "Licorne",
                "獅子座", "Vierg", "ba", "2ème", "1ER DÉCAN", "Taureau", "Poisson", "Bélier" };
            QString text = random_.bounded(2) ? typed_texts[random_.bounded(typed_texts.size())]
                                              : list[random_.bounded(list.size())];
            log_ << QStringLiteral("type \"%1\" into Combo%2, then Tab").arg(text).arg(index + 1);
            type_into(shown, text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Leaving the box with the name of an entry selects that entry.
            model_.combo_text[index] = completed(list, text);
            if (const int entry = list.indexOf(model_.combo_text[index]); entry >= 0)
                model_.combo_index[index] = entry;
            break;
        }
        }
    }

    void submit_birth_data()
    {
        log_ << "press the first Valider";
        activate_reading_window();
        ::submit_birth_data(*reading_);
        Model& m = model_;
        m.rating_phase = true;
        // Only the exact name of a list entry counts: case, accents and spaces included.
        const bool known_sign = sign_list.contains(m.combo_text[0]);
        m.sign_caption = known_sign ? m.combo_text[0] : QString();
        m.sign_picture = known_sign && m.combo_text[0] != broken_picture_sign;
        if (known_sign && !m.sign_picture)
            ++m.expected_picture_warnings;
        m.decan_caption = decan_list.contains(m.combo_text[2]) ? m.combo_text[2] : QString();
        m.ascendant_caption = sign_list.contains(m.combo_text[1])
            ? QStringLiteral("Ascendant ") + m.combo_text[1]
            : QString();
    }

    void rate_box()
    {
        const int index = random_.bounded(5);
        log_ << QStringLiteral("click Check%1").arg(index + 1);
        activate_reading_window();
        click(box(index));
        Box& clicked = model_.boxes[index];
        clicked = clicked == Box::checked ? Box::cleared : Box::checked;
        if (clicked == Box::checked) {
            for (Box& other : model_.boxes) {
                if (&other != &clicked)
                    other = Box::grayed;
            }
        }
    }

    void submit_rating()
    {
        log_ << "press the second Valider";
        activate_reading_window();
        ::submit_rating(*reading_);
        Model& m = model_;
        const auto checked = std::ranges::find(m.boxes, Box::checked);
        if (checked == m.boxes.end())
            return;
        ++m.ratings[checked - m.boxes.begin()];
        m.rating_phase = false;
        m.first_entry_phase = false;
        m.combo_text.fill(QStringLiteral("?????????"));
        m.sign_caption.clear();
        m.decan_caption.clear();
        m.ascendant_caption.clear();
        m.boxes.fill(Box::cleared);
    }

    void click_hotspot()
    {
        const QRect hotspot = element(*reading_, "Label30")->geometry();
        const QPoint point(hotspot.left() + random_.bounded(hotspot.width()),
            hotspot.top() + random_.bounded(hotspot.height()));
        log_ << QStringLiteral("click the hotspot at %1, %2").arg(point.x()).arg(point.y());
        activate_reading_window();
        QTest::mouseClick(reading_->windowHandle(), Qt::LeftButton, {}, point);
        if (!statistics_)
            statistics_ = statistics_window();
        if (statistics_)
            wait_until_active(statistics_);
        model_.statistics_open = true;
        model_.statistics_becomes_active();
    }

    // A click on the window where no control lies: on the background, a panel or a caption.
    void click_elsewhere()
    {
        activate_reading_window();
        for (;;) {
            const QPoint point(
                random_.bounded(reading_->width()), random_.bounded(reading_->height()));
            const QWidget* under = reading_->childAt(point);
            const bool passive = !under
                || (qobject_cast<const QLabel*>(under) && under->objectName() != u"Label30")
                || under->inherits("RoundedShape");
            if (!passive)
                continue;
            log_ << QStringLiteral("click at %1, %2").arg(point.x()).arg(point.y());
            QTest::mouseClick(reading_->windowHandle(), Qt::LeftButton, {}, point);
            return;
        }
    }

    void type_figure()
    {
        const int field = random_.bounded(6);
        const QString text = QString::number(random_.bounded(1000));
        log_ << QStringLiteral("type %1 into the statistics field Text%2").arg(text).arg(field + 1);
        activate_statistics_window();
        QLineEdit* shown = element<QLineEdit>(*statistics_, figure_fields[field]);
        shown->selectAll();
        QTest::keyClicks(shown, text);
        model_.figures[field] = text;
    }

    // Every difference between the windows and the model, in words.
    QStringList differences() const
    {
        QStringList found;
        const auto expect = [&found](bool same, const QString& what) {
            if (!same)
                found << what;
        };
        const Model& m = model_;
        expect(bool(reading_) == m.reading_open, "reading window open");
        expect(bool(statistics_) == m.statistics_open, "statistics window open");
        if (statistics_) {
            for (int field = 0; field < 6; ++field) {
                const QString shown
                    = element<QLineEdit>(*statistics_, figure_fields[field])->text();
                expect(shown == m.figures[field],
                    QStringLiteral("statistics Text%1 reads \"%2\", not \"%3\"")
                        .arg(field + 1)
                        .arg(shown, m.figures[field]));
            }
        }
        if (!reading_)
            return found;
        const ReadingWindow& window = *reading_;
        for (const QString& name : entry_phase_elements)
            expect(element(window, qPrintable(name))->isVisible() == !m.rating_phase,
                name + " visibility");
        for (const QString& name : rating_phase_elements) {
            const bool shown = m.rating_phase
                || (m.first_entry_phase && passages_shown_at_opening.contains(name));
            expect(element(window, qPrintable(name))->isVisible() == shown, name + " visibility");
        }
        const auto caption
            = [&](const char* name) { return element<QLabel>(window, name)->text(); };
        expect(caption("Label6") == (m.rating_phase ? u"Votre avis" : u"Vos coordonnées astrales"),
            "Label6");
        expect(caption("Label3") == m.sign_caption, "sign caption " + caption("Label3"));
        expect(caption("Label4") == m.decan_caption, "decan caption " + caption("Label4"));
        expect(caption("Label5") == m.ascendant_caption, "ascendant caption " + caption("Label5"));
        expect(caption("Label7").isEmpty() == !m.rating_phase, "Expression passage");
        if (m.rating_phase) {
            expect(!caption("Label14").isEmpty() && !caption("Label15").isEmpty(),
                "Intime and Réalisation passages");
            expect(!element<QLabel>(window, "Image1")->pixmap().isNull() == m.sign_picture,
                "sign picture");
        }
        for (int index = 0; index < 3; ++index) {
            const QString shown = combo(index)->currentText();
            expect(shown == m.combo_text[index],
                QStringLiteral("Combo%1 reads \"%2\", not \"%3\"")
                    .arg(index + 1)
                    .arg(shown, m.combo_text[index]));
        }
        for (int index = 0; index < 5; ++index) {
            const Qt::CheckState state = box(index)->checkState();
            const Box expected = m.boxes[index];
            expect(state
                    == (expected == Box::checked      ? Qt::Checked
                            : expected == Box::grayed ? Qt::PartiallyChecked
                                                      : Qt::Unchecked),
                QStringLiteral("Check%1 state").arg(index + 1));
        }
        const std::array<QString, 6> expected_tallies = m.tally_texts();
        for (int field = 0; field < 6; ++field) {
            const QString shown = element<QLineEdit>(window, tally_fields[field])->text();
            expect(shown == expected_tallies[field],
                QStringLiteral("%1 holds \"%2\", not \"%3\"")
                    .arg(QString::fromLatin1(tally_fields[field]), shown, expected_tallies[field]));
        }
        expect(warnings_about_pictures == m.expected_picture_warnings,
            "warnings about the broken picture");
        return found;
    }

private slots:
    void initTestCase()
    {
        // The actions close windows; the test goes on without them.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanup()
    {
        delete statistics_;
        delete reading_;
        qInstallMessageHandler(nullptr);
        folder_.reset();
    }

    void random_actions_match_the_model_data()
    {
        QTest::addColumn<quint32>("seed");
        const std::array<quint32, 4> seeds { 1u, 2u, 3u, 20261218u };
        const auto [part, parts] = run_part();
        for (int row = 0; row < int(seeds.size()); ++row) {
            if (row % parts == part)
                QTest::addRow("seed %u", seeds[row]) << seeds[row];
        }
    }

    void random_actions_match_the_model()
    {
        QFETCH(quint32, seed);
        folder_ = std::make_unique<ProgramFolderCopy>();
        QFile(folder_->file(QStringLiteral("taureau.bmp"))).resize(10);
        warnings_about_pictures = 0;
        default_message_handler = qInstallMessageHandler(count_picture_warnings);
        random_.seed(seed);
        log_.clear();
        model_ = Model {};
        start_program();
        for (int step = 1; step <= steps_per_seed; ++step) {
            act();
            const QStringList found = differences();
            if (!found.isEmpty()) {
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, step %2: %3\nlast actions: %4")
                        .arg(seed)
                        .arg(step)
                        .arg(found.join("; "),
                            log_.mid(std::max<qsizetype>(0, log_.size() - 12)).join(" | "))));
            }
        }
    }
};

QTEST_MAIN(ProgramModelTest)
#include "program_model_test.moc"
