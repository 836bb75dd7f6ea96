// SPDX-License-Identifier: MIT
// Starts two programs alternately on the X server of $DISPLAY and compares how long each takes
// from launch to its first mapped window and to the first picture drawn in it, and its peak
// resident memory once it stands on the screen.
// Usage: startup_compare [--pairs N] [--settle MS] PROGRAM REFERENCE
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double map_ms = 0;
    double paint_ms = 0;
    double peak_rss_mib = 0;
};

struct Options {
    int pairs = 20;
    int settle_ms = 500;
    const char* program = nullptr;
    const char* reference = nullptr;
};

std::optional<Options> parse(int argc, char* argv[])
{
    Options options;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc)
            options.pairs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            options.settle_ms = std::atoi(argv[++i]);
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 2 || options.pairs < 1 || options.settle_ms < 0)
        return std::nullopt;
    options.program = programs[0];
    options.reference = programs[1];
    return options;
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Waits for the X server's next event until `deadline`; null once the deadline has passed.
std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> next_event(
    xcb_connection_t* connection, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return { event, &std::free };
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return { nullptr, &std::free };
        pollfd descriptor { xcb_get_file_descriptor(connection), POLLIN, 0 };
        poll(&descriptor, 1,
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }
}

// The program's windows, told apart from the frames a window manager puts around them: the
// damage the X server reports in a window is what its owner drew there.
class WindowWatch {
public:
    WindowWatch(xcb_connection_t* connection, uint8_t damage_event)
        : connection_(connection)
        , damage_notify_(damage_event + XCB_DAMAGE_NOTIFY)
    {
    }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    ~WindowWatch()
    {
        for (const xcb_damage_damage_t damage : damages_)
            xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
    }

    // What `event` tells: a window created (watched from now on) or reparented into a frame
    // (whose own drawing is the window manager's), or a picture drawn in a watched window.
    bool drawn_in_program_window(const xcb_generic_event_t& event)
    {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (!created.override_redirect)
                watch(created.window);
        } else if (type == XCB_REPARENT_NOTIFY) {
            frames_.push_back(reinterpret_cast<const xcb_reparent_notify_event_t&>(event).parent);
        } else if (type == damage_notify_) {
            const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            return std::find(frames_.begin(), frames_.end(), damage.drawable) == frames_.end();
        }
        return false;
    }

private:
    void watch(xcb_window_t window)
    {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        damages_.push_back(damage);
    }

    xcb_connection_t* connection_;
    uint8_t damage_notify_;
    std::vector<xcb_damage_damage_t> damages_;
    std::vector<xcb_window_t> frames_;
};

// Launches `path`, waits for the first top-level window mapped on the screen (the program's own
// window, or the frame a window manager puts around it) and for the first picture the program
// draws in a window of its own, lets it settle, then stops it and reads its peak resident set
// from the kernel.
std::optional<Run> run_once(
    xcb_connection_t* connection, uint8_t damage_event, const char* path, int settle_ms)
{
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection))
        std::free(stale);
    WindowWatch windows(connection, damage_event);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        execl(path, path, static_cast<char*>(nullptr));
        std::perror(path);
        _exit(127);
    }
    std::optional<Clock::time_point> mapped, painted;
    const Clock::time_point give_up = start + std::chrono::seconds(30);
    while (!mapped || !painted) {
        auto event = next_event(connection, give_up);
        if (!event)
            break;
        if (windows.drawn_in_program_window(*event) && !painted)
            painted = Clock::now();
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (!map->override_redirect && !mapped)
            mapped = Clock::now();
    }
    if (mapped) {
        const Clock::time_point settled = *mapped + std::chrono::milliseconds(settle_ms);
        while (next_event(connection, settled)) { }
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!mapped || !painted) {
        std::fprintf(stderr, "%s mapped and drew no window within 30 s\n", path);
        return std::nullopt;
    }
    return Run { milliseconds(*mapped - start), milliseconds(*painted - start),
        static_cast<double>(usage.ru_maxrss) / 1024.0 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void report(
    const char* what, const std::vector<double>& program, const std::vector<double>& reference)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(program[i] / reference[i]);
    const auto [program_low, program_high] = std::minmax_element(program.begin(), program.end());
    const auto [reference_low, reference_high]
        = std::minmax_element(reference.begin(), reference.end());
    std::printf("%-30s %8.2f (%.2f–%.2f) %8.2f (%.2f–%.2f) %7.3f× %7.3f×\n", what, median(program),
        *program_low, *program_high, median(reference), *reference_low, *reference_high,
        median(program) / median(reference), median(ratios));
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--pairs N] [--settle MS] PROGRAM REFERENCE\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server of DISPLAY\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    // The server reports damage only to a client that has told it the version it speaks.
    std::free(xcb_damage_query_version_reply(connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> program_map, reference_map, program_paint, reference_paint, program_rss,
        reference_rss;
    // One pair first to warm the caches (fonts, libraries), then alternately, each program first
    // in every other pair, so that a drift of the machine's load falls on both alike.
    for (int pair = -1; pair < options->pairs; ++pair) {
        const bool program_first = pair % 2 == 0;
        std::optional<Run> program_run, reference_run;
        if (program_first)
            program_run
                = run_once(connection, damage->first_event, options->program, options->settle_ms);
        reference_run
            = run_once(connection, damage->first_event, options->reference, options->settle_ms);
        if (!program_first)
            program_run
                = run_once(connection, damage->first_event, options->program, options->settle_ms);
        if (!program_run || !reference_run)
            return 1;
        if (pair < 0)
            continue;
        program_map.push_back(program_run->map_ms);
        reference_map.push_back(reference_run->map_ms);
        program_paint.push_back(program_run->paint_ms);
        reference_paint.push_back(reference_run->paint_ms);
        program_rss.push_back(program_run->peak_rss_mib);
        reference_rss.push_back(reference_run->peak_rss_mib);
    }
    xcb_disconnect(connection);

    std::printf("%d pairs, alternating; medians (range), ratio of medians, median of pair ratios\n",
        options->pairs);
    std::printf("%-30s %24s %24s %8s %8s\n", "", "program", "reference", "ratio", "pairs");
    report("first mapped window (ms)", program_map, reference_map);
    report("first picture drawn (ms)", program_paint, reference_paint);
    report("peak RSS (MiB)", program_rss, reference_rss);
    return 0;
}
