// SPDX-License-Identifier: MIT
#include "sign_calculator/sign_calculator.h"
#include "ui_sign_calculator.h"

#include "sign_calculator/accent_room.h"

#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "calculator/typed_date.h"
#include "calculator/world_places.h"
#include "zodiac/signs.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>
#include <QWidgetAction>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString nothing_to_show = QStringLiteral("—");

// What « Reporter » does, as a screen reader says it: with no single ascendant on the panel, it
// empties the ascendant's list rather than leave there one from another birth.
const QString hands_over_ascendant = QStringLiteral(
    "Remplit les listes du signe, du décan et de l'ascendant, puis passe à « Valider »");
const QString empties_ascendant
    = QStringLiteral("Remplit les listes du signe et du décan et vide celle de l'ascendant, que le "
                     "calculateur ne donne pas, puis passe à « Valider »");

// How many names the completion list offers at most: more than a screenful, fewer than would
// make each keystroke slow.
constexpr qsizetype offered_places = 50;

} // namespace

SignCalculator::SignCalculator(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::SignCalculator>())
{
    ui_->setupUi(this);
    // The panel's blue shows through: nothing here paints a background of its own.
    setAutoFillBackground(false);
    // Day and month names, and Monday first, in the calendar that drops down from the date.
    setLocale(QLocale(QLocale::French, QLocale::France));

    for (QWidget* caption : std::initializer_list<QWidget*> { ui_->birth_date_label,
             ui_->birth_time_label, ui_->time_unknown, ui_->birth_place_label,
             ui_->result_sign_label, ui_->result_decan_label, ui_->result_ascendant_label,
             ui_->result_sign, ui_->result_decan, ui_->result_ascendant, ui_->result_note }) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(palette);
    }

    offer_places();
    connect(ui_->birth_date_calendar, &QToolButton::clicked, this, &SignCalculator::show_calendar);
    ui_->birth_date->installEventFilter(this);
    ui_->birth_time->installEventFilter(this);

    connect(ui_->birth_date, &QLineEdit::textChanged, this, &SignCalculator::show_reading);
    connect(ui_->birth_date, &QLineEdit::editingFinished, this, &SignCalculator::write_whole_year);
    connect(ui_->birth_time, &QLineEdit::textChanged, this, &SignCalculator::show_reading);
    connect(ui_->time_unknown, &QCheckBox::toggled, this, &SignCalculator::show_reading);
    connect(ui_->birth_place, &QComboBox::editTextChanged, this, &SignCalculator::show_reading);
    connect(ui_->hand_over, &QPushButton::clicked, this, &SignCalculator::hand_over);
    leave_room_for_accents();
    show_reading();
}

SignCalculator::~SignCalculator() = default;

void SignCalculator::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        leave_room_for_accents();
    QWidget::changeEvent(event);
}

void SignCalculator::leave_room_for_accents()
{
    // A label draws its first line from the font's ascent, which would leave the accent of a
    // capital, as in "À Paris", above the label's top edge, cut off.
    ui_->result_note->setContentsMargins(0, accent_overshoot(ui_->result_note->font()), 0, 0);
}

void SignCalculator::set_hand_over_allowed(bool allowed)
{
    hand_over_allowed_ = allowed;
    update_hand_over();
}

bool SignCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui_->birth_date && watched != ui_->birth_time)
        return QWidget::eventFilter(watched, event);
    auto& field = *static_cast<QLineEdit*>(watched);
    select_on_click_into(field, *event);
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<const QKeyEvent*>(event);
        if ((&field == ui_->birth_date && drop_calendar_on_key(key)) || step_on_key(field, key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SignCalculator::select_on_click_into(QLineEdit& field, const QEvent& event)
{
    // A click into the field selects its text, so that what is typed next replaces it wherever
    // the click lands; a second click places the cursor, and a drag selects as usual.
    if (event.type() == QEvent::FocusIn
        && static_cast<const QFocusEvent&>(event).reason() == Qt::MouseFocusReason)
        field_clicked_into_ = &field;
    else if (event.type() == QEvent::MouseButtonRelease && field_clicked_into_ == &field) {
        field_clicked_into_ = nullptr;
        if (!field.hasSelectedText())
            field.selectAll();
    }
}

bool SignCalculator::drop_calendar_on_key(const QKeyEvent& key)
{
    // F4 and Alt+Down drop the calendar down, as from a date field of the platform.
    if (key.key() != Qt::Key_F4
        && (key.key() != Qt::Key_Down || !key.modifiers().testFlag(Qt::AltModifier)))
        return false;
    show_calendar();
    return true;
}

bool SignCalculator::step_on_key(QLineEdit& field, const QKeyEvent& key)
{
    const int steps = key.key() == Qt::Key_Up ? 1
        : key.key() == Qt::Key_Down           ? -1
        : key.key() == Qt::Key_PageUp         ? 10
        : key.key() == Qt::Key_PageDown       ? -10
                                              : 0;
    if (steps == 0)
        return false;
    step_field(&field, steps);
    return true;
}

void SignCalculator::offer_places()
{
    QStringList names;
    for (const Place* place : known_places_in_order())
        names.append(place->name.toString());
    // Every name takes one line in the same face: the list measures the first and not each of
    // them when it is laid out, which happens at start-up, as the window's font reaches it.
    if (auto* list = qobject_cast<QListView*>(ui_->birth_place->view()))
        list->setUniformItemSizes(true);
    leave_room_for_accents_in_rows(*ui_->birth_place->view());
    ui_->birth_place->addItems(names);
    ui_->birth_place->setCurrentIndex(-1);
    QLineEdit* place_text = ui_->birth_place->lineEdit();
    place_text->setPlaceholderText(QStringLiteral("Ville de naissance"));
    // Longer text names no place; the field would otherwise take 32,767 characters, and a paste
    // of that many accents would be searched at every keystroke.
    place_text->setMaxLength(static_cast<int>(longest_place_name()));

    // The list drops down names that contain what is typed, accents or not, from the curated list
    // and then from the world's cities. They are worked out at each keystroke rather than
    // filtered from a list of every name, which would have to be built at start-up.
    place_suggestions_ = new QStringListModel(this);
    auto* completer = new QCompleter(place_suggestions_, place_text);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(ui_->birth_place->maxVisibleItems());
    // On the line itself, not through the combo box: the combo box would look a chosen name up
    // among its own items, where the world's cities are not.
    place_text->setCompleter(completer);
    connect(place_text, &QLineEdit::textEdited, this, &SignCalculator::suggest_places);
}

QMenu& SignCalculator::calendar_menu()
{
    // Built the first time it drops down: most users type their date, and the calendar, with its
    // icons, its month menu and today's date, is the panel's costliest part to build.
    if (calendar_menu_)
        return *calendar_menu_;
    calendar_menu_ = new QMenu(ui_->birth_date_calendar);
    calendar_ = new QCalendarWidget(calendar_menu_);
    calendar_->setObjectName(QStringLiteral("birth_date_calendar_grid"));
    calendar_->setAccessibleName(QStringLiteral("Calendrier de la date de naissance"));
    calendar_->setLocale(locale());
    calendar_->setDateRange(QDate(first_birth_year, 1, 1), QDate(last_birth_year, 12, 31));
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* holder = new QWidgetAction(calendar_menu_);
    holder->setDefaultWidget(calendar_);
    calendar_menu_->addAction(holder);

    connect(
        calendar_menu_, &QMenu::aboutToShow, this, &SignCalculator::open_calendar_at_typed_date);
    connect(calendar_, &QCalendarWidget::clicked, this, &SignCalculator::take_calendar_date);
    connect(calendar_, &QCalendarWidget::activated, this, &SignCalculator::take_calendar_date);
    return *calendar_menu_;
}

void SignCalculator::suggest_places(const QString& typed)
{
    place_suggestions_->setStringList(place_suggestions(typed, offered_places));
    QLineEdit* place_text = ui_->birth_place->lineEdit();
    // The letter shows at once, before the list drops down: the list's first showing builds its
    // window, some 10 ms.
    place_text->repaint();
    QCompleter* completer = place_text->completer();
    // The completion list is built the first time it is asked for; its rows get their room then.
    if (!qobject_cast<AccentRoomDelegate*>(completer->popup()->itemDelegate()))
        leave_room_for_accents_in_rows(*completer->popup());
    if (place_suggestions_->rowCount() == 0)
        completer->popup()->hide();
    else
        completer->complete();
}

void SignCalculator::show_calendar()
{
    calendar_menu().popup(ui_->birth_date->mapToGlobal(QPoint(0, ui_->birth_date->height())));
}

void SignCalculator::open_calendar_at_typed_date()
{
    const TypedDate typed = read_typed_date(ui_->birth_date->text());
    calendar_->setSelectedDate(
        typed.status == TypedStatus::complete ? typed.date : QDate(1990, 1, 1));
    calendar_->setFocus();
}

void SignCalculator::take_calendar_date(QDate date)
{
    ui_->birth_date->setText(date_text(date));
    calendar_menu_->hide();
    ui_->birth_date->setFocus();
}

void SignCalculator::write_whole_year()
{
    // A year typed in two digits had its century chosen: once the user leaves the field, or
    // presses Return, the date shows in full which one it was.
    const TypedDate typed = read_typed_date(ui_->birth_date->text());
    if (typed.status == TypedStatus::complete && typed.century_chosen)
        ui_->birth_date->setText(date_text(typed.date));
}

void SignCalculator::step_field(QLineEdit* field, int steps)
{
    const std::optional<SteppedText> stepped = field == ui_->birth_date
        ? step_typed_date(field->text(), field->cursorPosition(), steps)
        : step_typed_time(field->text(), field->cursorPosition(), steps);
    if (!stepped)
        return;
    field->setText(stepped->text);
    field->setCursorPosition(stepped->cursor);
}

void SignCalculator::show_reading()
{
    const bool time_known = !ui_->time_unknown->isChecked();
    ui_->birth_time->setEnabled(time_known);

    // Nothing is computed from a date or time other than the one on screen.
    const TypedDate date = read_typed_date(ui_->birth_date->text());
    if (date.status != TypedStatus::complete)
        return show_refusal(typed_date_problem(date.status));
    std::optional<QTime> time;
    if (time_known) {
        const TypedTime typed = read_typed_time(ui_->birth_time->text());
        if (typed.status != TypedStatus::complete)
            return show_refusal(typed_time_problem(typed.status));
        time = typed.time;
    }

    const SignReading reading = calculate_sign(date.date, time, ui_->birth_place->currentText());
    ui_->result_sign->setText(reading.sign.isEmpty() ? nothing_to_show : reading.sign);
    ui_->result_decan->setText(reading.decan.isEmpty() ? nothing_to_show : reading.decan);
    ui_->result_ascendant->setText(
        reading.ascendant.isEmpty() ? nothing_to_show : reading.ascendant);
    ui_->result_note->setText(reading.note);
    update_hand_over();
}

void SignCalculator::show_refusal(const QString& note)
{
    ui_->result_sign->setText(nothing_to_show);
    ui_->result_decan->setText(nothing_to_show);
    ui_->result_ascendant->setText(nothing_to_show);
    ui_->result_note->setText(note);
    update_hand_over();
}

void SignCalculator::update_hand_over()
{
    // Only a single sign and decan can go into the lists: "Lion ou Vierge, selon l'heure" leaves
    // the choice to the user.
    ui_->hand_over->setEnabled(hand_over_allowed_ && find_sign(ui_->result_sign->text())
        && !find_decan(ui_->result_decan->text()).isEmpty());
    ui_->hand_over->setAccessibleDescription(
        find_sign(ui_->result_ascendant->text()) ? hands_over_ascendant : empties_ascendant);
}

void SignCalculator::hand_over()
{
    // Read back from what the panel shows, through the tables, so that only names the lists hold
    // ever leave it.
    const Sign* sign = find_sign(ui_->result_sign->text());
    const QStringView decan = find_decan(ui_->result_decan->text());
    if (!hand_over_allowed_ || !sign || decan.isEmpty())
        return;
    const Sign* ascendant = find_sign(ui_->result_ascendant->text());
    emit result_handed_over(sign->name.toString(), decan.toString(),
        ascendant ? ascendant->name.toString() : QString());
}
