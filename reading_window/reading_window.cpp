// SPDX-License-Identifier: MIT
#include "reading_window/reading_window.h"
#include "ui_reading_window.h"

#include "horoscope/passages.h"
#include "pictures/picture_file.h"
#include "reading_window/skip_taskbar.h"
#include "statistics_window/open_statistics.h"
#include "widgets/double_click_guard.h"
#include "widgets/field_names.h"
#include "widgets/rating_box.h"
#include "widgets/rounded_shape.h"
#include "window_media/calculator_host.h"
#include "window_media/window_media.h"
#include "zodiac/signs.h"

#include <QCompleter>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>
#include <span>
#include <utility>

namespace {
const QString entry_title = QStringLiteral("Vos coordonnées astrales");
const QString rating_title = QStringLiteral("Votre avis");
// What the combo boxes read after a rating, until the user picks or types a new entry.
const QString unknown_entry = QStringLiteral("?????????");
// What a screen reader says of the sign picture.
const QString sign_picture_name = QStringLiteral("Signe du zodiaque : %1");
// Three times Image1's box (65 x 65 pixels) each way: larger, it would cover the whole panel.
constexpr QSize largest_sign_picture { 3 * 65, 3 * 65 };

// Shows or hides every element of `elements`.
void set_shown(std::span<QWidget* const> elements, bool shown)
{
    for (QWidget* element : elements)
        element->setVisible(shown);
}

void fill_list(QComboBox* combo, const auto& rows, auto name_of)
{
    for (const auto& row : rows)
        combo->addItem(QStringView(std::invoke(name_of, row)).toString());
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    // Qt completes and corrects typed text without regard to case ("lion" would become "Lion" as
    // the focus leaves); the entry is matched exactly, so the help must respect case as well.
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
}
}

ReadingWindow::ReadingWindow(QString program_folder, QWidget* parent)
    // The flags go to the constructor: set on a built window, they would make Qt apply the font
    // and style to every element again and measure every list once more.
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , ui_(std::make_unique<Ui::ReadingWindow>())
    , program_folder_(std::move(program_folder))
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent covers every pixel, so Qt need not fill what it repaints with the palette first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    move(0, 0);

    fill_list(ui_->Combo1, signs, &Sign::name);
    fill_list(ui_->Combo2, signs, &Sign::name);
    fill_list(ui_->Combo3, decans, std::identity {});
    name_combo_box_fields(*this);

    connect(ui_->Command1, &QPushButton::clicked, this, &ReadingWindow::submit_birth_data);
    connect(ui_->Command2, &QPushButton::clicked, this, &ReadingWindow::submit_rating);
    connect(ui_->ShockwaveCtl1, &CalculatorHost::result_handed_over, this,
        &ReadingWindow::take_calculator_result);
    // The rating's "Valider" gives way to this one at the same place: the second click of a double
    // click on it must not start an unrequested reading.
    ignore_double_clicks(*ui_->Command1);
    open_statistics_on_click(*ui_->Label30,
        [window = QPointer<const ReadingWindow>(this)]() -> std::optional<TallyTexts> {
            if (!window)
                return std::nullopt;
            return window->tally_texts();
        });
    const auto boxes = rating_boxes();
    for (int level = 1; level <= rating_level_count; ++level)
        connect(boxes[level - 1], &QCheckBox::clicked, this,
            [this, level] { on_rating_box_click(level); });

    sky_ = load_window_media(program_folder_, *ui_->ShockwaveCtl1);
    keep_out_of_taskbar(*this);
    ui_->Command1->setFocus();
}

ReadingWindow::~ReadingWindow() = default;

TallyTexts ReadingWindow::tally_texts() const
{
    TallyTexts texts;
    std::ranges::transform(tally_fields(), texts.begin(), &QLineEdit::text);
    return texts;
}

void ReadingWindow::set_seed_source(ProfileGenerator::SeedSource seed_source)
{
    generator_ = ProfileGenerator(std::move(seed_source));
}

void ReadingWindow::paintEvent(QPaintEvent*)
{
    // Nothing in the background changes while the window is open: it is composed once for the
    // screen's scale and copied as it is, whatever part needs repainting.
    const qreal scale = devicePixelRatioF();
    if (composed_background_.isNull() || composed_background_.devicePixelRatio() != scale)
        composed_background_ = compose_background(scale);
    QPainter(this).drawPixmap(0, 0, composed_background_);
}

QPixmap ReadingWindow::compose_background(qreal scale)
{
    // Rounded up, so that the last row and column of the screen's pixels are covered too.
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    QImage composed(pixels, QImage::Format_RGB32);
    composed.setDevicePixelRatio(scale);
    // The sky is drawn at its own size from the corner; where it does not reach, or shows
    // through, the window is black. It is always the picture as read: an earlier composition
    // would bring its panels along, whose rounded corners, drawn again over themselves at
    // another scale, come out blurred.
    composed.fill(Qt::black);
    QPainter painter(&composed);
    painter.drawImage(0, 0, sky_);
    // The panels lie above the sky, in their stacking order.
    for (QObject* child : children()) {
        if (const auto* shape = qobject_cast<const RoundedShape*>(child);
            shape && !shape->isHidden())
            shape->draw(painter);
    }
    painter.end();
    return QPixmap::fromImage(std::move(composed));
}

void ReadingWindow::keyPressEvent(QKeyEvent* event)
{
    // Return in a combo box whose list is closed reaches the window: like a form's default
    // button, "Valider" takes it. With the list open, the list takes it and picks the item.
    const bool in_entry_field
        = ui_->Combo1->hasFocus() || ui_->Combo2->hasFocus() || ui_->Combo3->hasFocus();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && in_entry_field
        && ui_->Command1->isVisible()) {
        ui_->Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReadingWindow::submit_birth_data()
{
    generator_.reseed();
    const auto next_uniform = [this] { return generator_.next_uniform(); };
    ui_->Label7->setText(expression_passages[draw_profile(next_uniform)].toString());
    ui_->Label14->setText(intime_passages[draw_profile(next_uniform)].toString());
    ui_->Label15->setText(realisation_passages[draw_profile(next_uniform)].toString());
    echo_birth_data();
    name_sign_picture();
    let_go_of_focus();
    show_rating_phase();
    ui_->Check1->setFocus();
}

void ReadingWindow::echo_birth_data()
{
    // The typed texts are only compared with the tables; a path is only ever built from a table
    // row.
    if (const Sign* sign = find_sign(ui_->Combo1->currentText())) {
        show_sign_picture(*sign);
        ui_->Label3->setText(sign->name.toString());
    } else {
        // No picture rather than the last sign's picture beside an empty caption.
        clear_sign_picture();
    }
    if (const QStringView decan = find_decan(ui_->Combo3->currentText()); !decan.isEmpty())
        ui_->Label4->setText(decan.toString());
    if (const Sign* ascendant = find_sign(ui_->Combo2->currentText()))
        ui_->Label5->setText(ascendant->ascendant_caption.toString());
}

void ReadingWindow::show_sign_picture(const Sign& sign)
{
    if (program_folder_.isEmpty())
        return clear_sign_picture(); // the folder could not be named: there is no picture to read
    const QString path = QDir(program_folder_).filePath(sign.picture_file.toString());
    // The reading is worth more than its picture: without one, it is shown all the same.
    const QImage picture = read_picture(path, "sign picture", largest_sign_picture);
    if (picture.isNull())
        return clear_sign_picture();
    ui_->Image1->setPixmap(QPixmap::fromImage(picture));
    ui_->Image1->resize(picture.size());
}

void ReadingWindow::clear_sign_picture() { ui_->Image1->clear(); }

void ReadingWindow::name_sign_picture()
{
    const bool shown = !ui_->Image1->pixmap().isNull();
    ui_->Image1->setAccessibleName(shown ? sign_picture_name.arg(ui_->Label3->text()) : QString());
}

void ReadingWindow::let_go_of_focus()
{
    // A focused control that is hidden hands the focus down the chain, into the calculator, and a
    // screen reader announces each step; the phase switch hands it on itself instead.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void ReadingWindow::show_phase(Phase phase)
{
    const bool rating = phase == Phase::rating;
    const auto entry = entry_elements();
    const auto reading = rating_elements();
    set_shown(rating ? std::span<QWidget* const>(reading) : entry, true);
    set_shown(rating ? std::span<QWidget* const>(entry) : reading, false);
    // The button just clicked goes before the one taking its place at the same spot is shown,
    // which then gets the pointer's enter event.
    (rating ? ui_->Command1 : ui_->Command2)->hide();
    (rating ? ui_->Command2 : ui_->Command1)->show();
    ui_->Label6->setText(rating ? rating_title : entry_title);
    // The calculator hands its result over to the entry lists only while they are shown.
    ui_->ShockwaveCtl1->set_hand_over_allowed(!rating);
}

void ReadingWindow::show_rating_phase() { show_phase(Phase::rating); }

void ReadingWindow::show_entry_phase()
{
    show_phase(Phase::entry);
    // Label14, Label15 and the picture keep their content while hidden; the next reading replaces
    // it.
    for (QLabel* caption :
        std::initializer_list<QLabel*> { ui_->Label7, ui_->Label3, ui_->Label4, ui_->Label5 })
        caption->clear();
    for (QComboBox* combo : { ui_->Combo1, ui_->Combo2, ui_->Combo3 })
        combo->setEditText(unknown_entry);
    for (RatingBox* box : rating_boxes())
        box->clear();
}

void ReadingWindow::take_calculator_result(
    const QString& sign, const QString& decan, const QString& ascendant)
{
    // Each name is chosen from its list, as a click in the list would. A name the list lacks, as
    // the empty ascendant of a panel that gives none, empties its box: what it held belongs to
    // another birth, and « Valider » would echo it beside this one's sign and decan.
    const auto choose = [](QComboBox* combo, const QString& name) {
        const int row = combo->findText(name, Qt::MatchExactly);
        combo->setCurrentIndex(row);
        if (row < 0)
            combo->setEditText(QString());
    };
    choose(ui_->Combo1, sign);
    choose(ui_->Combo3, decan);
    choose(ui_->Combo2, ascendant);
    ui_->Command1->setFocus();
}

void ReadingWindow::on_rating_box_click(int level)
{
    const auto boxes = rating_boxes();
    if (boxes[level - 1]->checkState() != Qt::Checked)
        return;
    for (QCheckBox* other : boxes) {
        if (other != boxes[level - 1])
            other->setCheckState(Qt::PartiallyChecked);
    }
}

void ReadingWindow::submit_rating()
{
    const auto boxes = rating_boxes();
    const auto checked = std::ranges::find(boxes, Qt::Checked, &QCheckBox::checkState);
    if (checked == boxes.end())
        return;
    const int level = int(checked - boxes.begin()) + 1;
    const TallyTexts counted = add_rating(tally_texts(), level);
    // Only the fields whose text changes are set: a line edit lays its text out again at every
    // setText, even hidden and with the same text.
    const auto fields = tally_fields();
    const auto count = [&](int field) {
        if (fields[field]->text() != counted[field])
            fields[field]->setText(counted[field]);
    };
    count(total_tally);
    for (int field = 0; field < rating_level_count; ++field)
        count(field);
    let_go_of_focus();
    show_entry_phase();
    // The next reading starts where the window opened.
    ui_->Command1->setFocus();
}

std::array<QWidget*, 7> ReadingWindow::entry_elements() const
{
    return { ui_->Label11, ui_->Label12, ui_->Label13, ui_->Combo1, ui_->Combo2, ui_->Combo3,
        ui_->Label20 };
}

std::array<QWidget*, 17> ReadingWindow::rating_elements() const
{
    return { ui_->Image1, ui_->Label14, ui_->Label15, ui_->Label16, ui_->Label17, ui_->Label18,
        ui_->Label24, ui_->Check1, ui_->Check2, ui_->Check3, ui_->Check4, ui_->Check5, ui_->Label25,
        ui_->Label26, ui_->Label27, ui_->Label28, ui_->Label29 };
}

std::array<RatingBox*, rating_level_count> ReadingWindow::rating_boxes() const
{
    return { ui_->Check1, ui_->Check2, ui_->Check3, ui_->Check4, ui_->Check5 };
}

std::array<QLineEdit*, rating_level_count + 1> ReadingWindow::tally_fields() const
{
    return { ui_->Text6, ui_->Text7, ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11 };
}
