// SPDX-License-Identifier: MIT
#include "statistics_window/statistics_window.h"

#include "reading_window/fonts.h"
#include "reading_window/reading_window.h"

#include <QIcon>

StatisticsWindow::StatisticsWindow(ReadingWindow& reading_window)
    : reading_window_(&reading_window)
{
    install_font_substitutes();
    ui_.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/vudurivivu.png")));
    connect(ui_.Command1, &QPushButton::clicked, this, &StatisticsWindow::close_statistics);
    ui_.Command1->setFocus();
}

bool StatisticsWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        refresh_statistics();
    return QWidget::event(event);
}

void StatisticsWindow::refresh_statistics()
{
    // Once the reading window is closed, its tallies are gone: the last copy stays.
    if (!reading_window_)
        return;
    const TallyTexts tallies = reading_window_->tally_texts();
    ui_.Text1->setText(tallies[total_tally]);
    const std::array level_fields { ui_.Text2, ui_.Text3, ui_.Text4, ui_.Text5, ui_.Text6 };
    for (int level = 0; level < rating_level_count; ++level)
        level_fields[level]->setText(tallies[level]);
}

void StatisticsWindow::close_statistics()
{
    // close() hides the window and, with WA_DeleteOnClose, destroys it; unlike hide(), it also
    // ends the program when this is its last window.
    close();
}
