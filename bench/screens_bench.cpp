// Painting and moves, in process: each screen's client area rendered into an image at the
// device-pixel ratio of this run (--scale=2 runs the whole program at 2x), and each move of the
// screen flow timed from its first step to the end of the frame it causes. Moves are timed warm
// (the program restarted in this process, the artwork already parsed) and cold (a fresh process
// per sample, so the move's Show is the first of its screen).
#include "diagram/frm_tallowmere.h"
#include "figures.h"
#include "moves.h"
#include "program_in_process.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"
#include "toolkit/controls.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>

using namespace tallowmere;

namespace {

constexpr double frameMs = 16.0;
constexpr int warmMoveIterations = 30;
constexpr double welcomeIdleMs = 250;
// How long a screen is up before the pupil acts on it or anything covers it: long enough to
// read a word, and for a screen that keeps a drawn layer to draw it (a tenth of a second after
// its last paint).
constexpr double screenUpMs = 150;

// On a real display, the time a fast pupil leaves between two moves: one key press.
constexpr double pupilGapMs = 100;

struct Options {
    double scale = 1.0;
    int coldRuns = 10;
    int coldMove = -1; // set in the child process that times one cold move
    // Cold moves only, on the platform the environment names, each timed until its frame is on
    // the screen, with a key press's time between moves.
    bool onDisplay = false;
    std::string label = "offscreen";
};

// Takes this program's own options out of the command line, leaving Google Benchmark's.
Options takeOptions(int& argc, char** argv)
{
    Options options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--scale="))
            options.scale = arg.mid(8).toDouble();
        else if (arg.startsWith("--cold-runs="))
            options.coldRuns = arg.mid(12).toInt();
        else if (arg.startsWith("--cold-move="))
            options.coldMove = arg.mid(12).toInt();
        else if (arg == "--on-display")
            options.onDisplay = true;
        else if (arg.startsWith("--label="))
            options.label = arg.mid(8).toStdString();
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return options;
}

std::map<std::string, Spread>& warmResults()
{
    static std::map<std::string, Spread> results;
    return results;
}

// Times every iteration on its own, so that the worst one is known as well as the usual one;
// the untimed preparation runs before each.
template <class Prepare, class Body>
void timeIterations(benchmark::State& state, const std::string& key, Prepare prepare, Body body)
{
    std::vector<double> samples;
    for (auto _ : state) {
        prepare();
        const double start = clockMs();
        body();
        const double took = clockMs() - start;
        state.SetIterationTime(took / 1e3);
        samples.push_back(took);
    }
    const Spread spread = spreadOf(samples);
    state.counters["median_ms"] = spread.median;
    state.counters["max_ms"] = spread.max;
    warmResults()[key] = spread;
}

struct Scene {
    std::string name;
    void (*arrange)();
    QWidget* (*widget)();
};

template <class T> QWidget* clientOf()
{
    return loadedScreen<T>()->client();
}

// The name box as a pupil's keystroke repaints it, with a long name in it.
void nameTyped()
{
    loadedScreen<FrmIntro>()->txtName->setText(QStringLiteral("Ana, Bartholomew & Zoe"));
}

QWidget* nameBox()
{
    return loadedScreen<FrmIntro>()->txtName;
}

const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> list{
        {"MDITallowmere (whole window)", welcomeUp, []() -> QWidget* { return &mainWindow(); }},
        {"frmIntro", welcomeUp, clientOf<FrmIntro>},
        {"frmTallowmere", diagramUp, clientOf<FrmTallowmere>},
        {"frmFill", wordFillUp, clientOf<FrmFill>},
        {"frmWrongBlank", feedbackUp, clientOf<FrmWrongBlank>},
        {"frmSmiley", congratulationsUp, clientOf<FrmSmiley>},
        {"frmEnd", endScreenUp, clientOf<FrmEnd>},
        {"frmAbout", exitScreenFromWelcomeUp, clientOf<FrmAbout>},
        {"txtName (a typed name)", nameTyped, nameBox},
    };
    return list;
}

std::string scaleTag(double scale)
{
    return format("@%gx", scale);
}

std::string benchmarkName(const std::string& kind, const std::string& name, double scale)
{
    return kind + " " + name + " " + scaleTag(scale);
}

void paintScene(benchmark::State& state, const Scene& scene, double scale)
{
    startProgramAfresh();
    scene.arrange();
    runEventLoopFor(screenUpMs);
    QWidget* widget = scene.widget();
    const qreal dpr = widget->devicePixelRatioF();
    if (!qFuzzyCompare(dpr, scale)) {
        state.SkipWithError("the screen is not at the scale asked for");
        return;
    }
    QImage image(widget->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    timeIterations(
        state, "paint " + scene.name, [] {}, [&] { widget->render(&image); });
}

void runMove(benchmark::State& state, const Move& move)
{
    timeIterations(
        state, "move " + move.name,
        [&] {
            startProgramAfresh();
            move.arrange();
            runEventLoopFor(screenUpMs);
        },
        [&] {
            move.act();
            settleFrame();
        });
}

void registerBenchmarks(double scale)
{
    for (const Scene& scene : scenes()) {
        benchmark::RegisterBenchmark(
            ("paint " + scene.name + scaleTag(scale)).c_str(),
            [&scene, scale](benchmark::State& state) { paintScene(state, scene, scale); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const Move& move : moveTable()) {
        benchmark::RegisterBenchmark(benchmarkName("move", move.name, scale).c_str(),
                                     [&move](benchmark::State& state) { runMove(state, move); })
            ->UseManualTime()
            ->Iterations(warmMoveIterations)
            ->Unit(benchmark::kMillisecond);
    }
}

// A move and the frame it causes, in milliseconds.
double timeMoveOnce(const Move& move, void (*settle)())
{
    const double start = clockMs();
    move.act();
    settle();
    return clockMs() - start;
}

// In a fresh process: the program starts, its welcome screen idles a moment, it is brought to the
// move's starting point, which stands a moment too, and the move is timed once. Prints its time and
// how many widgets its frame painted.
int timeOneColdMove(int index, bool onDisplay)
{
    const Move& move = moveTable().at(static_cast<size_t>(index));
    startProgramAfresh();
    if (onDisplay) {
        // No more idle than a fast pupil gives: the first frame on the screen, a key press, the
        // road to the move, another key press.
        settleOnDisplay();
        runEventLoopFor(pupilGapMs);
        move.arrange();
        settleOnDisplay();
        runEventLoopFor(pupilGapMs);
    } else {
        // Every pupil's road starts at the welcome screen, which stays up while a name is typed.
        runEventLoopFor(welcomeIdleMs);
        move.arrange();
        runEventLoopFor(screenUpMs);
    }
    const int paintsBefore = paintCount();
    displayTimes() = {};
    const double took = timeMoveOnce(move, onDisplay ? settleOnDisplay : settleFrame);
    std::printf("%.4f %d %.4f %.4f\n", took, paintCount() - paintsBefore, displayTimes().programMs,
                displayTimes().serverMs);
    if (onDisplay) {
        // What comes after the move is not timed: the platform's teardown, which under Qt 6.4's
        // Wayland now and then waits for ever for its event thread.
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}

struct ColdResult {
    Spread ms;
    int painted = 0;
    std::vector<double> samples;
    // On a display: the median share of a move's time spent waiting for the display server.
    double serverShare = 0;
};

ColdResult timeColdMove(const QString& self, int index, int runs, double scale, bool onDisplay)
{
    std::vector<double> samples;
    std::vector<double> serverShares;
    int painted = 0;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        QStringList arguments{QStringLiteral("--cold-move=%1").arg(index),
                              QStringLiteral("--scale=%1").arg(scale)};
        if (onDisplay)
            arguments << QStringLiteral("--on-display");
        child.start(self, arguments);
        child.waitForFinished(60000);
        const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
        if (child.exitCode() != 0 || fields.size() != 4) {
            std::fprintf(stderr, "cold move %d failed: %s\n", index,
                         child.readAllStandardError().constData());
            std::exit(1);
        }
        samples.push_back(fields[0].toDouble());
        painted = fields[1].toInt();
        serverShares.push_back(fields[3].toDouble() / fields[0].toDouble());
    }
    return {spreadOf(samples), painted, samples, spreadOf(serverShares).median};
}

// Every screen's paint, at every scale, within an eighth of a frame.
std::vector<Verdict> paintVerdicts(double scale)
{
    constexpr double limitMs = 2.0;
    std::vector<Verdict> verdicts;
    for (const Scene& scene : scenes()) {
        const auto found = warmResults().find("paint " + scene.name);
        if (found == warmResults().end())
            continue;
        const Spread& s = found->second;
        verdicts.push_back(
            {format("paint %s %s, median", scene.name.c_str(), scaleTag(scale).c_str()),
             format("%.3f ms (max %.3f)", s.median, s.max), format("< %.0f ms", limitMs),
             s.median < limitMs});
    }
    return verdicts;
}

std::vector<Verdict> moveVerdicts(const QString& self, int coldRuns, double scale)
{
    std::printf("\nMoves at %s, in ms: warm in this process (%d runs), cold in %d fresh processes "
                "(each sample its move's first run)\n",
                scaleTag(scale).c_str(), warmMoveIterations, coldRuns);
    std::printf("  %-60s %9s %9s %9s %9s %8s\n", "move", "cold med", "cold max", "warm med",
                "warm max", "painted");
    std::vector<Verdict> verdicts;
    const std::vector<Move>& moves = moveTable();
    for (size_t i = 0; i < moves.size(); ++i) {
        const auto warm = warmResults().find("move " + moves[i].name);
        if (warm == warmResults().end())
            continue;
        const ColdResult cold = timeColdMove(self, static_cast<int>(i), coldRuns, scale, false);
        std::printf("  %-60s %9.3f %9.3f %9.3f %9.3f %8d\n", moves[i].name.c_str(), cold.ms.median,
                    cold.ms.max, warm->second.median, warm->second.max, cold.painted);
        // Each cold sample is the first Show of the move's screen in its process.
        verdicts.push_back(
            {format("first Show, cold: %s %s", moves[i].name.c_str(), scaleTag(scale).c_str()),
             format("max %.2f ms (med %.2f)", cold.ms.max, cold.ms.median),
             format("< %.0f ms", frameMs), cold.ms.max < frameMs});
        verdicts.push_back({format("warm: %s %s", moves[i].name.c_str(), scaleTag(scale).c_str()),
                            format("max %.2f ms (med %.2f)", warm->second.max, warm->second.median),
                            format("< %.0f ms", frameMs), warm->second.max < frameMs});
    }
    return verdicts;
}

// Every move, cold, on the display this runs on: each sample's time and the worst of them.
std::vector<Verdict> displayMoveVerdicts(const QString& self, const Options& options)
{
    std::printf("\nMoves on %s at %s, cold, in ms, each sample in a fresh process, from the move's "
                "first step until its frame is on the screen\n",
                options.label.c_str(), scaleTag(options.scale).c_str());
    std::printf("  (server: the median share of a move's time spent waiting for the display server "
                "to draw or show its frame)\n");
    std::printf("  %-60s %8s %8s %8s %7s  %s\n", "move", "median", "max", "painted", "server",
                "every sample");
    std::vector<Verdict> verdicts;
    const std::vector<Move>& moves = moveTable();
    for (size_t i = 0; i < moves.size(); ++i) {
        const ColdResult cold =
            timeColdMove(self, static_cast<int>(i), options.coldRuns, options.scale, true);
        std::string every;
        for (const double ms : cold.samples)
            every += format(" %.1f", ms);
        std::printf("  %-60s %8.2f %8.2f %8d %6.0f%% %s\n", moves[i].name.c_str(), cold.ms.median,
                    cold.ms.max, cold.painted, 100 * cold.serverShare, every.c_str());
        verdicts.push_back({format("move on the screen, cold: %s %s", moves[i].name.c_str(),
                                   scaleTag(options.scale).c_str()),
                            format("max %.2f ms (med %.2f)", cold.ms.max, cold.ms.median),
                            format("< %.0f ms", frameMs), cold.ms.max < frameMs});
    }
    return verdicts;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = takeOptions(argc, argv);
    prepareBenchmarkProcess(options.scale);
    QApplication app(argc, argv);
    quietPlatformNotes();

    if (options.coldMove >= 0)
        return timeOneColdMove(options.coldMove, options.onDisplay);
    if (options.onDisplay) {
        printVerdicts(format("Moves on the screen verdicts (%s, %s)", options.label.c_str(),
                             scaleTag(options.scale).c_str()),
                      displayMoveVerdicts(QCoreApplication::applicationFilePath(), options));
        return 0;
    }

    registerBenchmarks(options.scale);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::vector<Verdict> verdicts = paintVerdicts(options.scale);
    const std::vector<Verdict> moves =
        moveVerdicts(QCoreApplication::applicationFilePath(), options.coldRuns, options.scale);
    verdicts.insert(verdicts.end(), moves.begin(), moves.end());
    printVerdicts(
        format("Painting and moves verdicts (%s, offscreen)", scaleTag(options.scale).c_str()),
        verdicts);
    return 0;
}
