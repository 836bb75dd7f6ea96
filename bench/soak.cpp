// SPDX-License-Identifier: MIT
// Long runs that show whether memory keeps growing, through the real widgets on whichever platform
// QT_QPA_PLATFORM names:
//   soak reading [CYCLES]      readings, each rated, then back to entry (100,000 by default);
//                              the tallies are checked at the end
//   soak statistics [CYCLES]   the statistics window opened and closed (10,000 by default)
// Prints the resident set at ten points after a short warm-up, and its growth over the run.
#include "support/window_driver.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <functional>

namespace {

double resident_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line(
        QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

// Runs `cycle` `warm_up` times, then `cycles` times, printing the resident set as it goes.
double soak(long cycles, long warm_up, const std::function<void(long)>& cycle)
{
    for (long i = 0; i < warm_up; ++i)
        cycle(i);
    const double start = resident_mib();
    std::printf("%10s %12s\n", "cycles", "RSS (MiB)");
    std::printf("%10d %12.2f\n", 0, start);
    for (long i = 0; i < cycles; ++i) {
        cycle(warm_up + i);
        if ((i + 1) % std::max(1L, cycles / 10) == 0)
            std::printf("%10ld %12.2f\n", i + 1, resident_mib());
    }
    const double growth = resident_mib() - start;
    std::printf("growth over %ld cycles: %.2f MiB\n", cycles, growth);
    return growth;
}

int soak_readings(long cycles)
{
    ReadingWindow window(QCoreApplication::applicationDirPath());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The reading window was never shown");
    const std::array boxes { "Check1", "Check2", "Check3", "Check4", "Check5" };
    constexpr long warm_up = 100;
    soak(cycles, warm_up, [&](long i) {
        click(element(window, "Command1"));
        click(element(window, boxes[i % 5]));
        click(element(window, "Command2"));
        QCoreApplication::processEvents();
    });
    // Every reading counted once, at the level of its box.
    const TallyTexts tallies = window.tally_texts();
    const long total = warm_up + cycles;
    bool right = tallies[total_tally] == QString::number(total);
    for (int level = 0; level < rating_level_count; ++level)
        right = right && tallies[level] == QString::number(total / 5 + (level < total % 5 ? 1 : 0));
    std::printf("tallies %s: total %s, levels %s %s %s %s %s\n", right ? "right" : "WRONG",
        qPrintable(tallies[total_tally]), qPrintable(tallies[0]), qPrintable(tallies[1]),
        qPrintable(tallies[2]), qPrintable(tallies[3]), qPrintable(tallies[4]));
    return right ? 0 : 1;
}

int soak_statistics(long cycles)
{
    ReadingWindow window(QCoreApplication::applicationDirPath());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The reading window was never shown");
    bool all_closed = true;
    soak(cycles, 20, [&](long) {
        click(element(window, "Label30"));
        QWidget* statistics = statistics_window();
        if (!statistics || !QTest::qWaitForWindowExposed(statistics))
            qFatal("The statistics window did not open");
        click(element(*statistics, "Command1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        all_closed = all_closed && !statistics_window();
    });
    std::printf("statistics window %s after each cycle\n", all_closed ? "gone" : "NOT GONE");
    return all_closed ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    set_up_program();
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const long cycles = argc > 2 ? std::atol(argv[2]) : 0;
    if (what == u"reading")
        return soak_readings(cycles > 0 ? cycles : 100'000);
    if (what == u"statistics")
        return soak_statistics(cycles > 0 ? cycles : 10'000);
    std::fprintf(stderr, "usage: %s reading|statistics [CYCLES]\n", argv[0]);
    return 2;
}
