#pragma once

#include <QObject>
#include <functional>

// Watches every event of the application for the first paint of one widget, and once that
// frame is complete reports the moment to the runner (when it asks, through
// BENCH_FIRST_FRAME_FD) and runs a closing action (ending the program, for the start-up
// probes). Both start-up programs use it the same way, so that their costs compare.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QObject*)> isTarget_;
    std::function<void()> then_;
    bool seen_ = false;
};

// Installs a FirstPaint on the running application; it lives as long as the application.
void watchFirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then);
