#pragma once

#include <QObject>
#include <QTimer>

namespace toolkit {

// A timer control: while enabled it raises its Timer event every interval milliseconds.
// Enabling it, or changing its interval while enabled, starts the count afresh.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int intervalMs, bool enabled);
    ~Timer() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int intervalMs);

    // Stops or restarts the clock behind every timer. While it is stopped, timers keep their
    // enabled flag and interval but raise no Timer event by themselves, so that a test can step
    // them one tick at a time by emitting timer() and nothing else comes in between.
    static void setClockStopped(bool stopped);

signals:
    void timer();

private:
    void restart();

    QTimer clock_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace toolkit
