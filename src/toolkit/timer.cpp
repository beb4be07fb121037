#include "timer.h"

namespace toolkit {

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), enabled_(enabled), interval_(intervalMs)
{
    // The word list counts in tens of milliseconds: a coarse timer would blur its ramp.
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &Timer::timer);
    restart();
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
    if (enabled_ && interval_ > 0)
        clock_.start(interval_);
    else
        clock_.stop();
}

} // namespace toolkit
