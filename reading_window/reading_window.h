// SPDX-License-Identifier: MIT
#pragma once

#include "horoscope/profile_draw.h"
#include "pictures/program_folder.h"
#include "tallies/tallies.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class RatingBox;
struct Sign;

namespace Ui {
class ReadingWindow;
}

// The program's start window (form `orvel`): the birth-data entry, the reading, the rating and
// the tallies. It is always in one of two phases: entry (choose sign, ascendant and decan) or
// rating (read the three passages and say how well they fit). Its state lives in its elements:
// captions, visibility, check states and the hidden tally fields Text6 to Text11.
class ReadingWindow : public QWidget {
    Q_OBJECT

public:
    // The sign and background pictures are read from `program_folder`, the folder that holds
    // the program's executable; when it is empty, no picture is read.
    explicit ReadingWindow(QString program_folder = ::program_folder(), QWidget* parent = nullptr);
    ~ReadingWindow() override;

    // The texts of the tally fields: levels 1 to 5, then the total.
    TallyTexts tally_texts() const;

    // Replaces the clock that reseeds the draw at every reading, so that a reading can be replayed.
    void set_seed_source(ProfileGenerator::SeedSource seed_source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap compose_background(qreal scale);
    void submit_birth_data();
    void echo_birth_data();
    void show_sign_picture(const Sign& sign);
    void clear_sign_picture();
    void name_sign_picture();
    void let_go_of_focus();
    enum class Phase { entry, rating };
    // Shows the elements of `phase` and its "Valider" button, hides the other phase's, and titles
    // the panel.
    void show_phase(Phase phase);
    void show_rating_phase();
    void show_entry_phase();
    void take_calculator_result(
        const QString& sign, const QString& decan, const QString& ascendant);
    void on_rating_box_click(int level);
    void submit_rating();

    // The elements shown only in one phase, but for its "Valider" button.
    std::array<QWidget*, 7> entry_elements() const;
    std::array<QWidget*, 17> rating_elements() const;
    std::array<RatingBox*, rating_level_count> rating_boxes() const;
    std::array<QLineEdit*, rating_level_count + 1> tally_fields() const;

    std::unique_ptr<Ui::ReadingWindow> ui_;
    QString program_folder_;
    ProfileGenerator generator_;
    // The background picture as read from the program folder, kept for as long as the window
    // lives: the window's whole background (the picture, black where it does not reach, and the
    // panels) is made from it again whenever the window reaches a screen of another scale.
    QImage sky_;
    QPixmap composed_background_;
};
