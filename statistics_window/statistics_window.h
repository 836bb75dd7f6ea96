// SPDX-License-Identifier: MIT
#pragma once

#include "ui_statistics_window.h"

#include <QPointer>
#include <QWidget>

class ReadingWindow;

// The `Statistiques` window: a copy of the reading window's tallies, taken each time it becomes
// the active window. It owns nothing else, and outlives the reading window if the user closes
// that one first: it then keeps its last figures.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(ReadingWindow& reading_window);

protected:
    bool event(QEvent* event) override;

private:
    void refresh_statistics();
    void close_statistics();

    Ui::Statistiques ui_;
    QPointer<ReadingWindow> reading_window_;
};
