/*
 * Runs the program inside the benchmark's own process and tells when its screen has come to rest,
 * judging by a count of paint events. prepareBenchmarkProcess must come before the QApplication,
 * which reads the environment it sets, and startProgramAfresh after it. settleFrame works through
 * the event queue until painting stops; settleOnDisplay repeats that with waits for the display
 * and adds the time spent to shared totals.
 */
#include "program_in_process.h"

#include "app/startup.h"
#include "state/pupil_state.h"
#include "toolkit/screens.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// One frame can raise the count several times, once for each object painted, so it is compared
// before and after, not read as a number of frames.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The first call needs a living application, which then owns the counter.
PaintCounter& paintCounter()
{
    static PaintCounter* counter = [] {
        auto* c = new PaintCounter;
        c->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return *counter;
}

QtMessageHandler defaultHandler = nullptr;

void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, text);
}

} // namespace

void quietPlatformNotes()
{
    // To be called once: a second call would get withoutPlatformNotes itself back as the handler
    // to forward to.
    defaultHandler = qInstallMessageHandler(withoutPlatformNotes);
}

void prepareBenchmarkProcess(double scale)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scale > 0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

void startProgramAfresh()
{
    paintCounter();
    tallowmere::resetProgramState();
    tallowmere::prepareApplication();
    tallowmere::startTallowmere();
    // With an empty end action, a move that quits the program leaves the benchmark process
    // running.
    toolkit::Screens::instance().setEndAction([] {});
    settleFrame();
}

void settleFrame()
{
    // A few passes at most: a layout may ask for one more paint after the first.
    constexpr int maxPasses = 10;
    for (int pass = 0; pass < maxPasses; ++pass) {
        const int before = paintCount();
        // Called outside an event loop, processEvents leaves deferred deletions waiting, so they
        // are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // At least two passes run: with paints in passes 0 and 1 and none in pass 2, it returns
        // after the third.
        if (paintCount() == before && pass > 0)
            return;
    }
}

namespace {

bool everyShownWindowExposed()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::all_of(windows.begin(), windows.end(),
                       [](const QWindow* w) { return !w->isVisible() || w->isExposed(); });
}

// Under Wayland, the windows' next updates, which Qt delivers once the compositor lets each draw
// again: it has shown their last frame.
class NextUpdates : public QObject {
public:
    NextUpdates()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            // Hidden or unexposed windows are left out, since their update might not come.
            if (window->isVisible() && window->isExposed()) {
                waiting_.insert(window);
                window->requestUpdate();
            }
        }
        qApp->installEventFilter(this);
    }
    bool allCame() const { return waiting_.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            waiting_.remove(watched);
        return false;
    }

private:
    QSet<QObject*> waiting_;
};

} // namespace

DisplayTimes& displayTimes()
{
    static DisplayTimes times;
    return times;
}

void settleOnDisplay()
{
    DisplayTimes& times = displayTimes();
    const double giveUp = clockMs() + 1000;
    for (;;) {
        const double start = clockMs();
        settleFrame();
        const int before = paintCount();
        const double painted = clockMs();
        tallowmere::waitForXServer();
        const double drawn = clockMs();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // With start at 0, painted at 8, drawn at 11 and this line reached at 12, the program is
        // charged 8 + 1 = 9 ms and the server 3.
        times.programMs += (painted - start) + (clockMs() - drawn);
        times.serverMs += drawn - painted;
        // What the server sends back may cause new paints, which call for another round; giveUp
        // also bounds the Wayland wait below.
        if ((paintCount() == before && everyShownWindowExposed()) || clockMs() > giveUp)
            break;
    }
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    const double waiting = clockMs();
    const NextUpdates updates;
    while (!updates.allCame() && clockMs() < giveUp)
        QCoreApplication::processEvents();
    times.serverMs += clockMs() - waiting;
}

bool runEventLoopUntil(const std::function<bool()>& done, double timeoutMs)
{
    const double deadline = clockMs() + timeoutMs;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clockMs() >= deadline)
            loop.quit();
    });
    poll.start(1);
    // A condition already met returns without entering the loop, so it costs no timer tick.
    if (!done())
        loop.exec();
    return done();
}

void runEventLoopFor(double ms)
{
    const double until = clockMs() + ms;
    // For 250 ms the timeout is 350, so the condition normally ends the wait.
    runEventLoopUntil([until] { return clockMs() >= until; }, ms + 100);
}

int paintCount()
{
    return paintCounter().count;
}

double clockMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}
