// SPDX-License-Identifier: MIT
#include "statistics_window/open_statistics.h"

#include "statistics_window/statistics_window.h"
#include "widgets/hotspot_label.h"

#include <QPointer>

namespace {
// One window at a time: `window` is the one open, or null once the user has closed it.
void open_statistics(QPointer<StatisticsWindow>& window, const TallyReader& read_tallies)
{
    if (!window)
        window = new StatisticsWindow(read_tallies);
    window->show();
    window->raise();
    window->activateWindow();
}
}

void open_statistics_on_click(HotspotLabel& hotspot, TallyReader read_tallies)
{
    QObject::connect(&hotspot, &HotspotLabel::clicked, &hotspot,
        [read_tallies = std::move(read_tallies), window = QPointer<StatisticsWindow>()]() mutable {
            open_statistics(window, read_tallies);
        });
}
