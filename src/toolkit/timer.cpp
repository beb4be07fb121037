#include "timer.h"

#include <QSet>

namespace toolkit {

namespace {

bool clockStopped = false;

QSet<Timer*>& allTimers()
{
    static QSet<Timer*> timers;
    return timers;
}

} // namespace

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), enabled_(enabled), interval_(intervalMs)
{
    // The word list counts in tens of milliseconds: a coarse timer would blur its ramp.
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &Timer::timer);
    allTimers().insert(this);
    restart();
}

Timer::~Timer()
{
    allTimers().remove(this);
}

void Timer::setClockStopped(bool stopped)
{
    clockStopped = stopped;
    for (Timer* timer : std::as_const(allTimers()))
        timer->restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int intervalMs)
{
    interval_ = intervalMs;
    restart();
}

void Timer::restart()
{
    // An interval of 0 keeps the timer silent, enabled or not.
    if (enabled_ && interval_ > 0 && !clockStopped)
        clock_.start(interval_);
    else
        clock_.stop();
}

} // namespace toolkit
