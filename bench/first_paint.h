#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

// Watches every event of the application for the first paint of one widget, and once that
// frame is complete reports the moment to the runner (when it asks, through
// BENCH_FIRST_FRAME_FD) and, once the window system has shown it, runs a closing action (ending
// the program, for the start-up probes), as the program's own --quit-after-start does. Both
// start-up programs use it the same way, so that their costs compare.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    std::function<bool(const QObject*)> isTarget_;
    std::function<void()> then_;
    bool seen_ = false;
    bool ended_ = false;
    QPointer<QWindow> window_;
};

// Installs a FirstPaint on the running application; it lives as long as the application.
void watchFirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then);
