// SPDX-License-Identifier: MIT
// How long the reading window takes to show the first click into a field of the sign calculator,
// and the first letter typed 20 ms after it, with real input events (xdotool, through the X
// server's XTEST) and the X server's own damage reports. Every time is the X server's: from the
// press, as the server stamps it, to the first change it reports in the window; from the key to
// the first change after the field starts painting the letter.
// Usage, on an X server such as the one scripts/x_session.sh starts:
//   first_click --runs N      N fresh programs for each field, alternately; medians and ratio
//   first_click FIELD         one fresh program: FIELD is "date" or "place"
#include "reading_window/reading_window.h"
#include "startup/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The X server stamps events with CLOCK_MONOTONIC in milliseconds, as steady_clock reads it.
std::uint32_t server_now()
{
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// Notes when the field receives the press and the key, and when it starts painting after the
// key: the damage that follows that paint is the letter reaching the screen.
class WatchedApplication : public QApplication {
public:
    using QApplication::QApplication;
    QWidget* field = nullptr;
    std::optional<std::uint32_t> press, key, key_painted;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // The key goes to whichever widget holds the focus: the combo box, for the place field.
        if (press && event->type() == QEvent::KeyPress && !key)
            key = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        if (key && receiver == field && event->type() == QEvent::Paint && !key_painted)
            key_painted = server_now();
        const bool handled = QApplication::notify(receiver, event);
        if (receiver == field && event->type() == QEvent::MouseButtonPress && !press)
            press = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
        return handled;
    }
};

// The damage the X server reports in `window`, read once the measured events are over: each
// report carries the server's time.
class DamageWatch {
public:
    explicit DamageWatch(xcb_window_t window)
        : connection_(xcb_connect(nullptr, nullptr))
    {
        const xcb_query_extension_reply_t* damage
            = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            qFatal("The X server has no DAMAGE extension");
        damage_notify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
            XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~DamageWatch() { xcb_disconnect(connection_); }

    std::vector<std::uint32_t> times()
    {
        std::vector<std::uint32_t> found;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == damage_notify_)
                found.push_back(reinterpret_cast<xcb_damage_notify_event_t*>(event)->timestamp);
            std::free(event);
        }
        return found;
    }

private:
    xcb_connection_t* connection_;
    std::uint8_t damage_notify_ = 0;
};

std::optional<std::uint32_t> first_at_or_after(
    const std::vector<std::uint32_t>& times, std::uint32_t moment)
{
    for (const std::uint32_t time : times)
        if (static_cast<std::int32_t>(time - moment) >= 0)
            return time;
    return std::nullopt;
}

// One fresh program: prints the click's and the key's times in milliseconds.
int measure(int argc, char* argv[], bool place)
{
    WatchedApplication application(argc, argv);
    set_up_program();
    ReadingWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The reading window was never shown");
    QTest::qWait(500);
    QWidget* field = place ? window.findChild<QComboBox*>("birth_place")->lineEdit()
                           : static_cast<QWidget*>(window.findChild<QLineEdit*>("birth_date"));
    application.field = field;
    DamageWatch damage(static_cast<xcb_window_t>(window.winId()));
    const QPoint at = field->mapToGlobal(field->rect().center());
    QProcess::startDetached(QStringLiteral("xdotool"),
        { "mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1",
            "sleep", "0.02", "key", place ? "l" : "1" });
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500)
        QTest::qWait(10);
    const std::vector<std::uint32_t> times = damage.times();
    if (!application.press || !application.key || !application.key_painted)
        qFatal("The click or the key never reached the field");
    const auto click_seen = first_at_or_after(times, *application.press);
    const auto key_seen = first_at_or_after(times, *application.key_painted);
    if (!click_seen || !key_seen) {
        for (const std::uint32_t time : times)
            std::fprintf(stderr, "damage at %u\n", time);
        qFatal("No change reached the screen after the click (%u) or the key (%u, painted %u)",
            *application.press, *application.key, *application.key_painted);
    }
    std::printf("%u %u\n", *click_seen - *application.press, *key_seen - *application.key);
    return 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Fresh programs for each field, alternately, so that both see the same load on the machine.
int compare(const char* self, int runs)
{
    std::vector<double> click[2], key[2];
    for (int run = 0; run < runs; ++run)
        for (int place = 0; place < 2; ++place) {
            QProcess program;
            program.start(QString::fromLocal8Bit(self), { place ? "place" : "date" });
            program.waitForFinished(30'000);
            double click_ms = 0, key_ms = 0;
            if (std::sscanf(
                    program.readAllStandardOutput().constData(), "%lf %lf", &click_ms, &key_ms)
                != 2)
                qFatal("A measuring run failed: %s", program.readAllStandardError().constData());
            click[place].push_back(click_ms);
            key[place].push_back(key_ms);
        }
    std::printf("%d fresh programs per field, medians in ms (X server time)\n", runs);
    std::printf("click into the date field   %6.1f\n", median(click[0]));
    std::printf("click into the place field  %6.1f   ratio %.2f\n", median(click[1]),
        median(click[1]) / std::max(median(click[0]), 1.0));
    std::printf("key 20 ms after, date       %6.1f\n", median(key[0]));
    std::printf("key 20 ms after, place      %6.1f   ratio %.2f\n", median(key[1]),
        median(key[1]) / std::max(median(key[0]), 1.0));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) {
        QCoreApplication application(argc, argv);
        return compare(argv[0], std::max(1, std::atoi(argv[2])));
    }
    if (argc == 2 && (std::strcmp(argv[1], "date") == 0 || std::strcmp(argv[1], "place") == 0))
        return measure(argc, argv, std::strcmp(argv[1], "place") == 0);
    std::fprintf(stderr, "usage: %s --runs N | date | place\n", argv[0]);
    return 2;
}
