#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// The runner hands each start a pipe, named by this variable, on which the program tells when
// its first frame was complete: the start-up's end, where the process's end comes later.
void reportFirstFrame()
{
    bool named = false;
    const int fd = qEnvironmentVariableIntValue("BENCH_FIRST_FRAME_FD", &named);
    if (!named)
        return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    char line[64];
    const int length = std::snprintf(line, sizeof line, "first-frame %lld.%09ld\n",
                                     static_cast<long long>(t.tv_sec), t.tv_nsec);
    if (length > 0 && write(fd, line, static_cast<size_t>(length)) != length)
        std::perror("first-frame report");
}

} // namespace

FirstPaint::FirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then)
    : isTarget_(std::move(isTarget)), then_(std::move(then))
{
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Paint && isTarget_(watched)) {
        seen_ = true;
        // The paint itself and the flush of its frame run first. A Wayland compositor shows the
        // frame when it is ready to: the window's next update, which Qt delivers once the
        // compositor lets it draw again, says it has.
        window_ = static_cast<QWidget*>(watched)->window()->windowHandle();
        QTimer::singleShot(0, this, [this] {
            reportFirstFrame();
            if (window_)
                window_->requestUpdate();
            // A compositor that never lets a hidden window draw again ends it too.
            QTimer::singleShot(1000, this, [this] { end(); });
        });
    } else if (seen_ && window_ && watched == window_ && event->type() == QEvent::UpdateRequest) {
        QTimer::singleShot(0, this, [this] { end(); });
    }
    return false;
}

void watchFirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then)
{
    QCoreApplication* app = QCoreApplication::instance();
    auto* watcher = new FirstPaint(std::move(isTarget), std::move(then));
    watcher->setParent(app);
    app->installEventFilter(watcher);
}

void FirstPaint::end()
{
    if (ended_)
        return;
    ended_ = true;
    then_();
}
