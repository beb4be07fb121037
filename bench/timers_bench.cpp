// Timer accuracy in the running program: the word list's ramp on the word-fill screen, and the
// wink of the congratulations screen, each measured against its schedule while the program's
// event loop runs as it does for a pupil.
#include "app/startup.h"
#include "figures.h"
#include "program_in_process.h"
#include "reward/frm_smiley.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "wordfill/frm_fill.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>

using namespace tallowmere;

namespace {

// Only the first 20 intervals are held to the 1 ms limit; the mean over the whole ramp is printed
// beside it without a limit.
constexpr int judgedSteps = 20;
constexpr double rampLimitMs = 1.0;
constexpr double winkMs = 1500.0;
constexpr double winkToleranceMs = 20.0;
// An interval counts for the tick it leads to. The ceiling set at step 40 is therefore first
// waited out before step 41, which is why the default run has 41 steps.
constexpr int ceilingStep = 40;
constexpr int ceilingMs = 5000;

// The ramp as the word list is documented: its first intervals, then the ceiling from the 40th
// step on.
const std::vector<int> documentedStart{20, 23, 26, 30, 34, 39, 45, 52, 60, 69, 79, 91, 105};

struct Options {
    int steps = ceilingStep + 1; // the 40-step ramp, and one interval at the ceiling
    int winks = 10;
    std::string platform = "offscreen";
};

// Arguments it does not know are passed over. A number that cannot be read becomes 0 and is raised
// to the least allowed, so --steps=abc runs 2 steps and --winks=0 runs one trial.
Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--steps="))
            options.steps = std::max(2, arg.mid(8).toInt());
        else if (arg.startsWith("--winks="))
            options.winks = std::max(1, arg.mid(8).toInt());
        else if (arg.startsWith("--platform="))
            options.platform = arg.mid(11).toStdString();
    }
    return options;
}

// Records when a widget next paints after each mark.
class PaintClock : public QObject {
public:
    explicit PaintClock(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    // Re-arms the clock: a negative time means that no paint has come since the mark.
    void mark() { paintedAt_ = -1; }
    double paintedAt() const { return paintedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the first paint after a mark is kept. The filter runs before the widget handles the
        // event, so the time is that of the paint's beginning, not its end.
        if (watched == widget_ && event->type() == QEvent::Paint && paintedAt_ < 0)
            paintedAt_ = clockMs();
        // The event must go on to the widget, or it would never be painted.
        return false;
    }

private:
    QWidget* widget_;
    // Starts at 0 rather than -1, so paints before the first mark are not recorded.
    double paintedAt_ = 0;
};

// ---- the word list ------------------------------------------------------------------------

struct Tick {
    double atMs = 0;
    // The interval that led to this tick, not the one the tick sets for the next.
    int scheduledMs = 0;
    std::vector<int> shown; // the elements of label9 visible after the tick
    // Stays negative when no paint came before the following tick.
    double paintedAtMs = -1;
};

std::vector<int> visibleWords(const FrmFill& fill)
{
    std::vector<int> shown;
    for (int element = 0; element < static_cast<int>(fill.label9.size()); ++element)
        if (fill.label9[element]->isVisible())
            shown.push_back(element);
    return shown;
}

struct RampResult {
    double startedAtMs = 0;
    std::vector<Tick> ticks;
};

// Plays the ramp by clicking the screen's own button and records every tick through a second
// connection to its timer. The screen must already be shown, with its timer still at the interval
// that leads to the first step.
RampResult runWordList(FrmFill& fill, int steps)
{
    RampResult ramp;
    PaintClock paints(fill.client());
    int scheduled = fill.Timer1->interval();
    // Connected after the screen's own handler, so it sees the step that handler has just made.
    const auto connection = QObject::connect(fill.Timer1, &toolkit::Timer::timer, [&] {
        // The previous tick's paint is known only now, and must be read before mark() clears it
        // below.
        if (!ramp.ticks.empty())
            ramp.ticks.back().paintedAtMs = paints.paintedAt();
        ramp.ticks.push_back({clockMs(), scheduled, visibleWords(fill)});
        // The screen's handler has already set the next interval. Tick 1 is stored with 20, then
        // 23 is read here and stored with tick 2.
        scheduled = fill.Timer1->interval();
        paints.mark();
    });
    // Taken just before the click, since the first interval is measured from here.
    ramp.startedAtMs = clockMs();
    fill.Command3D1->click();
    // No step waits longer than the ceiling; a ramp that stalls ends the wait all the same.
    runEventLoopUntil([&] { return static_cast<int>(ramp.ticks.size()) >= steps; },
                      static_cast<double>(steps + 1) * ceilingMs);
    // In the default run the next tick is a whole ceiling away, so this pause lets the last word
    // be painted before its time is read.
    runEventLoopFor(50);
    ramp.ticks.back().paintedAtMs = paints.paintedAt();
    QObject::disconnect(connection);
    fill.Command3D1->click();
    return ramp;
}

struct RampFigures {
    std::vector<double> errorsMs; // measured interval less the scheduled one, per step
    std::vector<double> paintLatencyMs;
    int wordsRight = 0;
    bool asDocumented = true;
};

// Prints the table and gathers the figures in one pass. Each interval is measured from the tick
// before it, not from the click, so lateness does not add up: ticks at 20.4 and 43.5 ms after the
// click, scheduled 20 and 23, give errors of +0.4 and +0.1.
RampFigures rampFigures(const RampResult& ramp, int steps)
{
    RampFigures figures;
    double previous = ramp.startedAtMs;
    std::printf("\nWord list: %d steps from the click of \"&Show words >>\"\n", steps);
    std::printf("  %4s %9s %10s %8s %6s %12s\n", "step", "scheduled", "measured", "error", "word",
                "tick->paint");
    for (size_t k = 0; k < ramp.ticks.size(); ++k) {
        const Tick& tick = ramp.ticks[k];
        const double interval = tick.atMs - previous;
        previous = tick.atMs;
        figures.errorsMs.push_back(interval - tick.scheduledMs);
        const int step = static_cast<int>(k) + 1;
        // The words go round in elements 0 to 10, beginning at 1: step 10 expects element 10, step
        // 11 element 0 and step 12 element 1.
        const int expectedWord = step % 11;
        // Exactly one word may be visible; an old word left showing beside the right one counts as
        // wrong.
        const bool wordRight = tick.shown == std::vector<int>{expectedWord};
        figures.wordsRight += wordRight ? 1 : 0;
        if (k < documentedStart.size() && tick.scheduledMs != documentedStart[k])
            figures.asDocumented = false;
        const bool atCeiling = step > ceilingStep;
        // Fails both ways: when the ceiling comes at step 40 or earlier, and when step 41 or a
        // later one is not at it. Steps 14 to 40 are checked by this alone.
        if ((tick.scheduledMs == ceilingMs) != atCeiling)
            figures.asDocumented = false;
        // A tick without a paint prints -1 in the table but stays out of the latency figures.
        const double latency = tick.paintedAtMs >= 0 ? tick.paintedAtMs - tick.atMs : -1;
        if (latency >= 0)
            figures.paintLatencyMs.push_back(latency);
        std::printf("  %4d %7d ms %7.3f ms %+8.3f %6s %9.3f ms\n", step, tick.scheduledMs, interval,
                    interval - tick.scheduledMs,
                    wordRight ? format("%d", expectedWord).c_str() : "WRONG", latency);
    }
    if (static_cast<int>(ramp.ticks.size()) < steps)
        std::printf("  only %zu of %d steps came\n", ramp.ticks.size(), steps);
    return figures;
}

// A count beyond the end is cut to what there is: 20 asked of 13 values averages the 13.
double meanAbsolute(const std::vector<double>& values, size_t count)
{
    std::vector<double> absolute;
    for (size_t i = 0; i < std::min(count, values.size()); ++i)
        absolute.push_back(std::abs(values[i]));
    return mean(absolute);
}

double maxAbsolute(const std::vector<double>& values, size_t count)
{
    double worst = 0;
    for (size_t i = 0; i < std::min(count, values.size()); ++i)
        worst = std::max(worst, std::abs(values[i]));
    return worst;
}

// The text is fixed, not built from the measured intervals, so it may stand only when the check of
// them has passed.
std::string scheduleSummary(bool asDocumented, int steps)
{
    if (!asDocumented)
        return "differ (see the table)";
    if (steps > ceilingStep)
        return "20, 23 .. 105; 5000 at step 40";
    return format("20, 23 .. 105 (no ceiling in %d steps)", steps);
}

// Each row holds a label, the figure, its target and whether it was met. Rows with an empty target
// and a plain true only report and cannot fail.
std::vector<Verdict> rampVerdicts(const RampFigures& f, int steps, const std::string& platform)
{
    // Counts the ticks that came, which are fewer than the steps asked for if the wait ran out;
    // the word check then fails even if every word shown was right.
    const int ticks = static_cast<int>(f.errorsMs.size());
    const Spread latency = spreadOf(f.paintLatencyMs);
    std::vector<Verdict> verdicts{
        {format("word list: mean |error| per interval, steps 1-%d (%s)", judgedSteps,
                platform.c_str()),
         format("%.3f ms (worst %.3f)", meanAbsolute(f.errorsMs, judgedSteps),
                maxAbsolute(f.errorsMs, judgedSteps)),
         format("< %.0f ms", rampLimitMs), meanAbsolute(f.errorsMs, judgedSteps) < rampLimitMs},
        {format("word list: mean |error| per interval, steps 1-%d (%s)", ticks, platform.c_str()),
         format("%.3f ms (worst %.3f)", meanAbsolute(f.errorsMs, f.errorsMs.size()),
                maxAbsolute(f.errorsMs, f.errorsMs.size())),
         "", true},
        {format("word list: words in order, none missed or doubled (%s)", platform.c_str()),
         format("%d of %d steps right", f.wordsRight, steps), "all",
         f.wordsRight == steps && ticks == steps},
        {format("word list: scheduled intervals as documented (%s)", platform.c_str()),
         scheduleSummary(f.asDocumented, steps), "as documented", f.asDocumented},
        {format("word list: tick to paint of the new word, median (%s)", platform.c_str()),
         format("%.3f ms (max %.3f)", latency.median, latency.max), "", true},
    };
    return verdicts;
}

// ---- the wink -----------------------------------------------------------------------------

struct WinkTrial {
    bool shown = false;     // the wink was showing after the movements
    bool hidden = false;    // a tick hid it again
    double afterLastMs = 0; // from the last movement to that tick
    double paintLatencyMs = -1;
};

// The simulated mouse is aimed at the window, while the design places are twips within the client
// area, so the point is converted to pixels and then mapped.
QPoint windowPoint(FrmSmiley& smiley, int xTwips, int yTwips)
{
    const QPoint pixels(toolkit::toWholePixels(xTwips), toolkit::toWholePixels(yTwips));
    return smiley.client()->mapTo(&smiley, pixels);
}

// A few movements over the bare strip beside the buttons, then the wait for the tick that hides
// the wink.
WinkTrial winkOnce(FrmSmiley& smiley, PaintClock& paints)
{
    WinkTrial trial;
    double tickAt = -1;
    const auto connection = QObject::connect(smiley.tim1, &toolkit::Timer::timer, [&] {
        tickAt = clockMs();
        paints.mark();
    });
    // Begins each trial with the pointer outside the window, so that the first movement enters the
    // strip afresh.
    QTest::mouseMove(smiley.windowHandle(), QPoint(-5, -5));
    double lastMove = 0;
    constexpr int movements = 5;
    for (int m = 0; m < movements; ++m) {
        // Every movement goes to a new place, from 4800, 5340 to 5160, 5520 twips.
        QTest::mouseMove(smiley.windowHandle(), windowPoint(smiley, 4800 + 90 * m, 5340 + 45 * m));
        lastMove = clockMs();
        runEventLoopFor(40);
    }
    // Read 40 ms after the last movement, long before the 1500 ms are over.
    trial.shown = smiley.shpWink->isVisible();
    runEventLoopUntil([&] { return tickAt >= 0; }, winkMs + 1000);
    // Time for the repaint without the wink, so that its latency can be read.
    runEventLoopFor(30);
    QObject::disconnect(connection);
    trial.hidden = tickAt >= 0 && !smiley.shpWink->isVisible();
    trial.afterLastMs = tickAt - lastMove;
    trial.paintLatencyMs = paints.paintedAt() >= 0 ? paints.paintedAt() - tickAt : -1;
    return trial;
}

std::vector<Verdict> winkVerdicts(FrmSmiley& smiley, int winks, double firstTickMs,
                                  const std::string& platform)
{
    PaintClock paints(smiley.client());
    std::printf("\nWink: %d trials of 5 movements 40 ms apart over the strip\n", winks);
    std::printf("  %5s %6s %7s %16s %12s\n", "trial", "shown", "hidden", "after last move",
                "tick->paint");
    std::vector<double> errors;
    bool allRight = true;
    for (int t = 1; t <= winks; ++t) {
        const WinkTrial trial = winkOnce(smiley, paints);
        errors.push_back(trial.afterLastMs - winkMs);
        // One trial that fails settles the verdict for all: 1512 ms after the last movement
        // passes, 1521 ms does not.
        allRight = allRight && trial.shown && trial.hidden &&
                   std::abs(trial.afterLastMs - winkMs) <= winkToleranceMs;
        std::printf("  %5d %6s %7s %13.3f ms %9.3f ms\n", t, trial.shown ? "yes" : "NO",
                    trial.hidden ? "yes" : "NO", trial.afterLastMs, trial.paintLatencyMs);
        runEventLoopFor(100);
    }
    // The worst error is chosen by size but printed with its sign, so -15 is reported rather than
    // +12.
    return {
        {format("wink: hidden after the last movement, every trial (%s)", platform.c_str()),
         format("%+.3f ms mean, worst %+.3f", mean(errors),
                errors.empty() ? 0.0
                               : *std::max_element(
                                     errors.begin(), errors.end(),
                                     [](double a, double b) { return std::abs(a) < std::abs(b); })),
         format("1500 +- %.0f ms", winkToleranceMs), allRight},
        {format("wink: first tick after the screen opens, no effect (%s)", platform.c_str()),
         format("%.3f ms", firstTickMs), "", true},
    };
}

} // namespace

// Measures the ramp first and the wink second, in one process. The exit code is 0 whatever the
// verdicts say; they are only printed.
int main(int argc, char** argv)
{
    // Read before QApplication is made, which may take arguments it knows out of argv.
    const Options options = parse(argc, argv);
    prepareBenchmarkProcess();
    QApplication app(argc, argv);
    quietPlatformNotes();
    prepareApplication();
    startTallowmere();
    runEventLoopFor(300);

    // Goes straight to the word fill, without the name and diagram steps a pupil passes through.
    unloadScreen<FrmIntro>();
    auto& fill = showScreen<FrmFill>();
    runEventLoopFor(300);
    const RampResult ramp = runWordList(fill, options.steps);
    const RampFigures figures = rampFigures(ramp, options.steps);
    std::vector<Verdict> verdicts = rampVerdicts(figures, options.steps, options.platform);

    const double opening = clockMs();
    // Loading this screen disables the word fill and holds itself over it, so the ramp must be
    // finished and the word fill still loaded.
    auto& smiley = showScreen<FrmSmiley>();
    double firstTick = -1;
    const auto first = QObject::connect(smiley.tim1, &toolkit::Timer::timer, [&] {
        if (firstTick < 0)
            firstTick = clockMs() - opening;
    });
    // The timer's first tick after opening is waited out here, so that the first trial cannot take
    // it for its own.
    runEventLoopUntil([&] { return firstTick >= 0; }, winkMs + 1000);
    QObject::disconnect(first);
    const std::vector<Verdict> wink =
        winkVerdicts(smiley, options.winks, firstTick, options.platform);
    verdicts.insert(verdicts.end(), wink.begin(), wink.end());

    printVerdicts(format("Timer verdicts (%s)", options.platform.c_str()), verdicts);
    endProgram();
    return 0;
}
