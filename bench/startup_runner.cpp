// Start-up, measured as whole processes: the bare Qt program and the real program's start-up
// probe are run in turn, many times, under the platform this runner is given. The time to the
// first frame is the program's own report of that moment against the spawn; the time to the
// process's end and the peak memory come from the kernel. With --callgrind both are also counted
// in instructions, the figure that does not move with the machine's load.
#include "figures.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double wallLimit = 1.10;
// Against the bare program that draws the same typefaces: what the program adds of its own.
constexpr double fontsWallLimit = 1.02;
constexpr double memoryLimit = 1.06;
constexpr double runLimitMs = 60000;

struct Options {
    int runs = 40;
    int warmup = 3;
    bool callgrind = false;
    std::string platform = "offscreen";
    std::string scale = "1";
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&] { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (arg == "--runs")
            options.runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--warmup")
            options.warmup = std::max(0, std::atoi(value().c_str()));
        else if (arg == "--callgrind")
            options.callgrind = true;
        else if (arg == "--platform")
            options.platform = value();
        else if (arg == "--scale")
            options.scale = value();
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--warmup N] [--callgrind] [--platform NAME] "
                         "[--scale FACTOR]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return options;
}

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Run {
    // From the spawn to the end of the welcome screen's first frame, as the program reports it,
    // and to the process's end.
    double firstFrameMs = 0;
    double wallMs = 0;
    double peakMiB = 0;
};

// The descriptor on which a started program reports its first frame (see first_paint.cpp).
constexpr int firstFrameDescriptor = 3;

// A descriptor moved out of the way of the ones a child is handed.
int movedHigh(int fd)
{
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    close(fd);
    return moved;
}

// The moment the program wrote on its report pipe, in ms of CLOCK_MONOTONIC; negative when it
// wrote none.
double reportedFirstFrame(int fd)
{
    char text[128] = {};
    size_t length = 0;
    ssize_t got = 0;
    while (length + 1 < sizeof text &&
           (got = read(fd, text + length, sizeof text - 1 - length)) > 0)
        length += static_cast<size_t>(got);
    long long seconds = 0;
    long nanoseconds = 0;
    if (std::sscanf(text, "first-frame %lld.%ld", &seconds, &nanoseconds) != 2)
        return -1;
    return static_cast<double>(seconds) * 1e3 + static_cast<double>(nanoseconds) / 1e6;
}

// Starts a program with this environment, its output thrown away, and waits for it.
Run runOnce(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    argv.reserve(command.size());
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(1);
    }
    const int reportRead = movedHigh(report[0]);
    const int reportWrite = movedHigh(report[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, reportWrite, firstFrameDescriptor);

    const double start = now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    close(reportWrite);
    int status = 0;
    rusage usage{};
    // A program that never paints its first frame is stopped rather than waited for forever.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (now() - start > runLimitMs) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            break;
        }
        usleep(50);
    }
    const double end = now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly (status %d)\n", argv[0], status);
        std::exit(1);
    }
    const double firstFrame = reportedFirstFrame(reportRead);
    close(reportRead);
    return {.firstFrameMs = firstFrame < 0 ? -1 : firstFrame - start,
            .wallMs = end - start,
            .peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// A timed start, which must have reported its first frame.
Run timedRun(const std::vector<std::string>& command)
{
    const Run run = runOnce(command);
    if (run.firstFrameMs < 0) {
        std::fprintf(stderr, "%s did not report its first frame\n", command.front().c_str());
        std::exit(1);
    }
    return run;
}

struct Samples {
    std::vector<double> firstFrameMs;
    std::vector<double> wallMs;
    std::vector<double> peakMiB;
    void add(const Run& run)
    {
        firstFrameMs.push_back(run.firstFrameMs);
        wallMs.push_back(run.wallMs);
        peakMiB.push_back(run.peakMiB);
    }
};

// Each round's own ratio of one program's time to another's. The programs of a round start one
// after the other within a fraction of a second, where this machine's speed can move by a
// quarter between rounds a few seconds apart; in each round's ratio that move cancels.
Spread roundRatios(const std::vector<double>& times, const std::vector<double>& baseTimes)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < times.size() && i < baseTimes.size(); ++i)
        ratios.push_back(times[i] / baseTimes[i]);
    return spreadOf(std::move(ratios));
}

void printSpread(const char* program, const char* what, const char* unit, const Spread& s)
{
    std::printf("  %-12s %-10s median %8.2f %-3s  IQR %7.2f .. %-7.2f  min %7.2f  max %7.2f\n",
                program, what, s.median, unit, s.q1, s.q3, s.min, s.max);
}

// The instructions a program executes from start to end, as callgrind counts them: on all its
// threads, and on its main thread alone. The program's start-up threads work beside the main
// thread, so the main thread's count is the one that stands for the time to the first frame.
struct Instructions {
    long long all = 0;
    long long main = 0;
};

long long totalOf(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    long long total = -1;
    while (std::getline(in, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            total = std::atoll(line.substr(line.find(':') + 1).c_str());
    }
    return total;
}

Instructions instructions(const std::vector<std::string>& program, const std::string& scratch)
{
    const std::string outFile = scratch + "/callgrind.out";
    // Under valgrind the start runs so slowly that the artwork prepared after the first frame
    // begins before the program ends; it is left out of the count, as it is out of the start.
    // (--collect-atstart must follow --toggle-collect, which turns it off.)
    std::vector<std::string> command{"valgrind",
                                     "--tool=callgrind",
                                     "--separate-threads=yes",
                                     "--toggle-collect=*Preparer::prepareNext*",
                                     "--collect-atstart=yes",
                                     "--callgrind-out-file=" + outFile};
    command.insert(command.end(), program.begin(), program.end());
    runOnce(command);
    Instructions count;
    for (int thread = 1;; ++thread) {
        const std::string file = format("%s-%02d", outFile.c_str(), thread);
        const long long total = totalOf(file);
        if (total < 0)
            break;
        count.all += total;
        if (thread == 1)
            count.main = total;
        std::remove(file.c_str());
    }
    return count;
}

bool valgrindInstalled()
{
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    // Every program of the run, and so every child, at the scale asked for.
    setenv("QT_SCALE_FACTOR", options.scale.c_str(), 1);
    setenv("BENCH_FIRST_FRAME_FD", std::to_string(firstFrameDescriptor).c_str(), 1);
    const std::string where = options.platform + ", " + options.scale + "x";
    const std::string bare = BARE_QT_START;
    const std::string real = TALLOWMERE_START;

    // The bare program once more with the welcome screen's typefaces: not a target, but it tells
    // how much of any difference the fonts themselves make.
    const std::vector<std::vector<std::string>> programs{
        {bare}, {real}, {bare, "--welcome-typefaces"}};
    for (int i = 0; i < options.warmup; ++i)
        for (const auto& program : programs)
            runOnce(program);
    std::vector<Samples> runs(programs.size());
    for (int i = 0; i < options.runs; ++i) {
        // In turn, each starting the round in its turn, so that none gains by its place.
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t which = (static_cast<size_t>(i) + k) % programs.size();
            runs[which].add(timedRun(programs[which]));
        }
    }

    const Spread bareFrame = spreadOf(runs[0].firstFrameMs);
    const Spread realFrame = spreadOf(runs[1].firstFrameMs);
    const Spread fontsFrame = spreadOf(runs[2].firstFrameMs);
    const Spread bareWall = spreadOf(runs[0].wallMs);
    const Spread realWall = spreadOf(runs[1].wallMs);
    const Spread fontsWall = spreadOf(runs[2].wallMs);
    const Spread bareMemory = spreadOf(runs[0].peakMiB);
    const Spread realMemory = spreadOf(runs[1].peakMiB);
    const Spread fontsMemory = spreadOf(runs[2].peakMiB);
    std::printf("Start-up to the first paint of the welcome screen, then exit (%s): %d runs "
                "each, in turn, after %d warm-up runs\n",
                where.c_str(), options.runs, options.warmup);
    printSpread("bare Qt", "to frame", "ms", bareFrame);
    printSpread("Tallowmere", "to frame", "ms", realFrame);
    printSpread("bare+fonts", "to frame", "ms", fontsFrame);
    printSpread("bare Qt", "to exit", "ms", bareWall);
    printSpread("Tallowmere", "to exit", "ms", realWall);
    printSpread("bare+fonts", "to exit", "ms", fontsWall);
    printSpread("bare Qt", "peak RSS", "MiB", bareMemory);
    printSpread("Tallowmere", "peak RSS", "MiB", realMemory);
    printSpread("bare+fonts", "peak RSS", "MiB", fontsMemory);
    std::printf("  (to frame: from the spawn to the end of the first frame, as the program reports "
                "it; to exit: to the process's end;\n"
                "   bare+fonts: the bare Qt program with its labels in the welcome screen's "
                "typefaces)\n");

    const Spread bareRounds = roundRatios(runs[1].firstFrameMs, runs[0].firstFrameMs);
    const Spread fontsRounds = roundRatios(runs[1].firstFrameMs, runs[2].firstFrameMs);
    std::printf("  Tallowmere over bare Qt, to frame, round by round: median %.3fx  IQR %.3f .. "
                "%.3f\n"
                "  Tallowmere over bare+fonts, the same:              median %.3fx  IQR %.3f .. "
                "%.3f\n",
                bareRounds.median, bareRounds.q1, bareRounds.q3, fontsRounds.median, fontsRounds.q1,
                fontsRounds.q3);

    const double frameRatio = realFrame.median / bareFrame.median;
    const double fontsRatio = realFrame.median / fontsFrame.median;
    const double wallRatio = realWall.median / bareWall.median;
    const double memoryRatio = realMemory.median / bareMemory.median;
    std::vector<Verdict> verdicts{
        {format("start-up to the first frame, median (%s)", where.c_str()),
         format("%.2f / %.2f ms = %.3fx", realFrame.median, bareFrame.median, frameRatio),
         format("<= %.2fx", wallLimit), frameRatio <= wallLimit},
        {format("start-up to the first frame against bare+fonts (%s)", where.c_str()),
         format("%.2f / %.2f ms = %.3fx", realFrame.median, fontsFrame.median, fontsRatio),
         format("<= %.2fx", fontsWallLimit), fontsRatio <= fontsWallLimit},
        {format("start-up to the first frame, round by round (%s)", where.c_str()),
         format("%.3fx (against bare+fonts %.3fx)", bareRounds.median, fontsRounds.median), "",
         true},
        {format("start-up to exit, median (%s)", where.c_str()),
         format("%.2f / %.2f ms = %.3fx", realWall.median, bareWall.median, wallRatio), "", true},
        {format("start-up peak memory, median (%s)", where.c_str()),
         format("%.1f / %.1f MiB = %.3fx", realMemory.median, bareMemory.median, memoryRatio),
         format("<= %.2fx", memoryLimit), memoryRatio <= memoryLimit},
    };

    if (options.callgrind) {
        if (!valgrindInstalled()) {
            std::printf("  valgrind is not installed: no instruction counts\n");
        } else {
            char scratch[] = "/tmp/tallowmere-bench-XXXXXX";
            if (!mkdtemp(scratch)) {
                std::perror("mkdtemp");
                return 1;
            }
            const Instructions bareCount = instructions(programs[0], scratch);
            const Instructions realCount = instructions(programs[1], scratch);
            const Instructions fontsCount = instructions(programs[2], scratch);
            rmdir(scratch);
            const auto ratio = [](long long count, long long base) {
                return static_cast<double>(count) / static_cast<double>(base);
            };
            std::printf("  callgrind, instructions from exec to exit, all threads: bare Qt %lld, "
                        "Tallowmere %lld, bare+fonts %lld\n",
                        bareCount.all, realCount.all, fontsCount.all);
            std::printf("  callgrind, the same on the main thread: bare Qt %lld, Tallowmere %lld, "
                        "bare+fonts %lld\n",
                        bareCount.main, realCount.main, fontsCount.main);
            verdicts.push_back(
                {format("start-up instructions, main thread, callgrind (%s)", where.c_str()),
                 format("%.1fM / %.1fM = %.3fx", realCount.main / 1e6, bareCount.main / 1e6,
                        ratio(realCount.main, bareCount.main)),
                 "", true});
            verdicts.push_back(
                {format("start-up instructions, main thread, against bare+fonts "
                        "(%s)",
                        where.c_str()),
                 format("%.1fM / %.1fM = %.3fx", realCount.main / 1e6, fontsCount.main / 1e6,
                        ratio(realCount.main, fontsCount.main)),
                 "", true});
            verdicts.push_back(
                {format("start-up instructions, all threads, callgrind (%s)", where.c_str()),
                 format("%.1fM / %.1fM = %.3fx", realCount.all / 1e6, bareCount.all / 1e6,
                        ratio(realCount.all, bareCount.all)),
                 "", true});
        }
    }
    printVerdicts(format("Start-up verdicts (%s)", options.platform.c_str()), verdicts);
    return 0;
}
