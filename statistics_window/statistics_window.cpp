// SPDX-License-Identifier: MIT
#include "statistics_window/statistics_window.h"
#include "ui_statistics_window.h"

#include <QShortcut>

StatisticsWindow::StatisticsWindow(TallyReader read_tallies)
    : ui_(std::make_unique<Ui::Statistiques>())
    , read_tallies_(std::move(read_tallies))
{
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui_->Command1, &QPushButton::clicked, this, &StatisticsWindow::close_statistics);
    // Escape closes it, as it closes a dialog.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
        &StatisticsWindow::close_statistics);
    ui_->Command1->setFocus();
}

StatisticsWindow::~StatisticsWindow() = default;

bool StatisticsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        refresh_statistics();
    return QWidget::event(event);
}

void StatisticsWindow::refresh_statistics()
{
    const std::optional<TallyTexts> tallies = read_tallies_();
    if (!tallies)
        return;
    ui_->Text1->setText((*tallies)[total_tally]);
    const std::array level_fields { ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6 };
    for (int level = 0; level < rating_level_count; ++level)
        level_fields[level]->setText((*tallies)[level]);
}

void StatisticsWindow::close_statistics()
{
    // close() hides the window and, with WA_DeleteOnClose, destroys it; unlike hide(), it also
    // ends the program when this is its last window.
    close();
}
