// The real program's start as the display shows it: the installed program, started cold with
// --quit-after-start many times on a real display, timed from the spawn to the moment its first
// frame reaches the screen. The X server itself tells: the runner watches every drawing on the
// root window and its children through the DAMAGE extension, so the frame counts once the
// server has drawn it (under X, the program's own image; under Wayland, the compositor's repaint
// of its output window in the X server it is nested in). The frame is the first drawing after
// the spawn that covers at least half the largest the run saw before the program ended: a
// window manager's border is a strip, the program's frame a whole window.
#include "figures.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// Against the bare Qt program of the same shape, started and watched the same way.
constexpr double wallLimit = 1.10;

struct Options {
    int runs = 20;
    std::string program;
    std::string baseline;
    std::string label = "X";
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--runs")
            options.runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--program")
            options.program = value();
        else if (arg == "--baseline")
            options.baseline = value();
        else if (arg == "--label")
            options.label = value();
        else {
            std::fprintf(stderr,
                         "usage: %s --program PATH --baseline PATH [--runs N] [--label NAME]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    if (options.program.empty() || options.baseline.empty()) {
        std::fprintf(stderr, "%s: --program and --baseline are needed\n", argv[0]);
        std::exit(2);
    }
    return options;
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Every drawing the X server does on the screen, reported as it happens.
class ScreenDrawings {
public:
    ScreenDrawings()
    {
        const char* observed = std::getenv("BENCH_OBSERVED_DISPLAY");
        connection_ = xcb_connect(observed, nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "cannot reach the observed display\n");
            std::exit(1);
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_damage_create(connection_, xcb_generate_id(connection_), root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(connection_);
    }
    ~ScreenDrawings() { xcb_disconnect(connection_); }
    ScreenDrawings(const ScreenDrawings&) = delete;
    ScreenDrawings& operator=(const ScreenDrawings&) = delete;

    struct Drawing {
        double ms;
        long area;
    };

    // The drawings that arrive within the time given, stamped as they arrive.
    std::vector<Drawing> take(double forMs)
    {
        std::vector<Drawing> drawings;
        const double until = nowMs() + forMs;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == damageEvent_) {
                    const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    drawings.push_back({nowMs(), long(notify->area.width) * notify->area.height});
                }
                free(event);
            }
            const double left = until - nowMs();
            if (left <= 0)
                return drawings;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, std::max(1, int(left)));
        }
    }

    // Until the screen has stood still for a moment: what an earlier start left to draw (its
    // window going away) is not taken for this one's frame.
    void settle()
    {
        const double giveUp = nowMs() + 3000;
        while (!take(300).empty() && nowMs() < giveUp) {
        }
    }

private:
    xcb_connection_t* connection_ = nullptr;
    uint8_t damageEvent_ = 0;
};

struct Start {
    double frameMs = -1;
    double exitMs = -1;
    bool hung = false;
};

// A start that has not ended by then is ended, and counted apart: Qt 6.4's Wayland platform now
// and then waits for ever at exit for its event thread, after the frame.
constexpr double hangMs = 3000;

Start startOnce(const std::string& program, ScreenDrawings& screen)
{
    screen.settle();
    std::vector<char*> argv{const_cast<char*>(program.c_str()),
                            const_cast<char*>("--quit-after-start"), nullptr};
    const double spawned = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::perror("spawn");
        std::exit(1);
    }
    std::vector<ScreenDrawings::Drawing> drawings;
    Start start;
    int status = 0;
    while (start.exitMs < 0) {
        const std::vector<ScreenDrawings::Drawing> more = screen.take(1);
        drawings.insert(drawings.end(), more.begin(), more.end());
        if (waitpid(pid, &status, WNOHANG) == pid)
            start.exitMs = nowMs() - spawned;
        else if (nowMs() - spawned > hangMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            start.hung = true;
            break;
        }
    }
    if (!start.hung && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
        std::fprintf(stderr, "the program failed (status %d)\n", status);
        std::exit(1);
    }
    long largest = 0;
    for (const auto& drawing : drawings)
        largest = std::max(largest, drawing.area);
    for (const auto& drawing : drawings) {
        if (largest > 0 && drawing.area * 2 >= largest) {
            start.frameMs = drawing.ms - spawned;
            break;
        }
    }
    return start;
}

void printSpread(const char* what, const Spread& s)
{
    std::printf("  %-34s median %8.2f ms  IQR %8.2f .. %8.2f  min %8.2f  max %8.2f\n", what,
                s.median, s.q1, s.q3, s.min, s.max);
}

struct Samples {
    std::vector<double> frames;
    std::vector<double> exits;
    int hung = 0;
};

void add(Samples& samples, const Start& start, const char* who, int run)
{
    if (start.frameMs < 0) {
        std::fprintf(stderr, "run %d of %s: no frame reached the screen\n", run, who);
        std::exit(1);
    }
    samples.frames.push_back(start.frameMs);
    if (start.hung)
        ++samples.hung;
    else
        samples.exits.push_back(start.exitMs);
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    ScreenDrawings screen;
    // One start of each first, so that the system's file caches are warm.
    startOnce(options.program, screen);
    startOnce(options.baseline, screen);
    Samples program;
    Samples bare;
    std::vector<double> ratios;
    for (int run = 0; run < options.runs; ++run) {
        // In turn, the order changing every round, so that neither always follows the other.
        const bool programFirst = run % 2 == 0;
        const Start first = startOnce(programFirst ? options.program : options.baseline, screen);
        const Start second = startOnce(programFirst ? options.baseline : options.program, screen);
        const Start& ours = programFirst ? first : second;
        const Start& theirs = programFirst ? second : first;
        add(program, ours, "the program", run);
        add(bare, theirs, "bare Qt", run);
        ratios.push_back(ours.frameMs / theirs.frameMs);
    }
    std::printf("Start-up on the display (%s): %d cold starts each, in turn, of the real program "
                "with --quit-after-start and of bare Qt\n",
                options.label.c_str(), options.runs);
    const Spread ours = spreadOf(program.frames);
    const Spread theirs = spreadOf(bare.frames);
    printSpread("Tallowmere, to the frame on screen", ours);
    printSpread("bare Qt, to the frame on screen", theirs);
    printSpread("Tallowmere, to the process's end", spreadOf(program.exits));
    printSpread("bare Qt, to the process's end", spreadOf(bare.exits));
    const Spread ratio = spreadOf(ratios);
    std::printf("  Tallowmere over bare Qt, round by round: median %.3fx  IQR %.3f .. %.3f  max "
                "%.3fx\n",
                ratio.median, ratio.q1, ratio.q3, ratio.max);
    std::printf("  starts that did not end within %.0f s after their frame (left out of the ends): "
                "Tallowmere %d, bare Qt %d\n",
                hangMs / 1e3, program.hung, bare.hung);
    std::printf("  every start of Tallowmere, to the frame (ms):");
    for (const double ms : program.frames)
        std::printf(" %.1f", ms);
    std::printf("\n");
    const double byMedians = ours.median / theirs.median;
    printVerdicts(
        format("Start-up verdicts (%s)", options.label.c_str()),
        {{format("first frame on the screen over bare Qt, median (%s)", options.label.c_str()),
          format("%.2f / %.2f ms = %.3fx", ours.median, theirs.median, byMedians),
          format("<= %.2fx", wallLimit), byMedians <= wallLimit},
         {format("the slowest start's first frame (%s)", options.label.c_str()),
          format("%.2f ms (bare Qt's slowest %.2f)", ours.max, theirs.max), "", false}});
    return 0;
}
