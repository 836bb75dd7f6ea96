// SPDX-License-Identifier: MIT
#pragma once

#include "tallies/tallies.h"

#include <QWidget>

#include <memory>

namespace Ui {
class Statistiques;
}

// The `Statistiques` window: a copy of the tallies, taken each time it becomes the active window
// through `read_tallies`. It owns nothing else, and outlives the reading window if the user closes
// that one first: the tallies are then gone, and it keeps its last figures.
class StatisticsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StatisticsWindow(TallyReader read_tallies);
    ~StatisticsWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    void refresh_statistics();
    void close_statistics();

    std::unique_ptr<Ui::Statistiques> ui_;
    TallyReader read_tallies_;
};
