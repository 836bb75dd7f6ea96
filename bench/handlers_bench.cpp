// SPDX-License-Identifier: MIT
// What a click costs through the real widgets: the press and release on a "Valider" button, the
// handler, and the repaint, on whichever platform QT_QPA_PLATFORM names (offscreen, or xcb on an
// X server such as the one scripts/x_session.sh starts). Each iteration is a whole reading cycle;
// only the click being measured is timed.
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QCursor>
#include <QPointer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The reading window the user sees, with the pointer resting over the buttons, where a user's
// click leaves it.
class OpenWindow {
public:
    OpenWindow()
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            qFatal("The reading window was never shown");
        QPushButton* button = element<QPushButton>(window_, "Command1");
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QCoreApplication::processEvents();
    }
    ReadingWindow& window() { return window_; }

private:
    ReadingWindow window_ { QCoreApplication::applicationDirPath() };
};

// Clicks `button`: the press, the release and the handler, through Qt's delivery of the events.
// With `repaint`, the window repaints too: the time from the user's press to the new picture
// handed to the window system.
double click_time(QWidget* button, bool repaint)
{
    const Clock::time_point start = Clock::now();
    click(button);
    if (repaint)
        QCoreApplication::processEvents();
    const Clock::time_point end = Clock::now();
    if (!repaint)
        QCoreApplication::processEvents();
    return std::chrono::duration<double>(end - start).count();
}

// The handler alone, as QAbstractButton::click() runs it: the clicked signal without the
// button's own repaints for the press and the release.
double handler_time(QAbstractButton* button)
{
    const Clock::time_point start = Clock::now();
    button->click();
    const Clock::time_point end = Clock::now();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(end - start).count();
}

enum class Measured { first_valider, second_valider };

void reading_cycle(benchmark::State& state, Measured measured, bool repaint)
{
    OpenWindow open;
    ReadingWindow& window = open.window();
    QWidget* first_valider = element(window, "Command1");
    QWidget* second_valider = element(window, "Command2");
    QWidget* rating_box = element(window, "Check3");
    for (auto _ : state) {
        const double first = click_time(first_valider, repaint);
        click_time(rating_box, true);
        const double second = click_time(second_valider, repaint);
        state.SetIterationTime(measured == Measured::first_valider ? first : second);
    }
}

void handler_cycle(benchmark::State& state, Measured measured)
{
    OpenWindow open;
    ReadingWindow& window = open.window();
    auto* first_valider = element<QAbstractButton>(window, "Command1");
    auto* second_valider = element<QAbstractButton>(window, "Command2");
    QWidget* rating_box = element(window, "Check3");
    for (auto _ : state) {
        const double first = handler_time(first_valider);
        click_time(rating_box, true);
        const double second = handler_time(second_valider);
        state.SetIterationTime(measured == Measured::first_valider ? first : second);
    }
}

// submit_birth_data and submit_rating on their own.
void submit_birth_data(benchmark::State& state) { handler_cycle(state, Measured::first_valider); }
BENCHMARK(submit_birth_data)->UseManualTime()->Unit(benchmark::kMicrosecond);
void submit_rating(benchmark::State& state) { handler_cycle(state, Measured::second_valider); }
BENCHMARK(submit_rating)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Valider" in the entry phase: submit_birth_data, the draw, the echo with the sign picture, and
// the switch to the rating phase.
void first_valider_click(benchmark::State& state)
{
    reading_cycle(state, Measured::first_valider, false);
}
BENCHMARK(first_valider_click)->UseManualTime()->Unit(benchmark::kMicrosecond);
void first_valider_click_and_repaint(benchmark::State& state)
{
    reading_cycle(state, Measured::first_valider, true);
}
BENCHMARK(first_valider_click_and_repaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "Valider" in the rating phase: submit_rating, the tallies, and the switch back to entry.
void second_valider_click(benchmark::State& state)
{
    reading_cycle(state, Measured::second_valider, false);
}
BENCHMARK(second_valider_click)->UseManualTime()->Unit(benchmark::kMicrosecond);
void second_valider_click_and_repaint(benchmark::State& state)
{
    reading_cycle(state, Measured::second_valider, true);
}
BENCHMARK(second_valider_click_and_repaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The statistics window becoming active: refresh_statistics copies the six tallies.
void statistics_activation(benchmark::State& state)
{
    OpenWindow open;
    click(element(open.window(), "Label30"));
    QPointer<QWidget> statistics = statistics_window();
    if (!statistics || !QTest::qWaitForWindowExposed(statistics))
        qFatal("The statistics window did not open");
    for (auto _ : state) {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(statistics, &activation);
    }
    delete statistics;
}
BENCHMARK(statistics_activation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    set_up_program();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
