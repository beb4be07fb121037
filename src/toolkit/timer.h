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

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    void setInterval(int intervalMs);

signals:
    void timer();

private:
    void restart();

    QTimer clock_;
    bool enabled_ = false;
    int interval_ = 0;
};

} // namespace toolkit
