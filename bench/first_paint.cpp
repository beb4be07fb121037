#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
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
        // The paint itself and the flush of its frame run first.
        QTimer::singleShot(0, this, [this] {
            reportFirstFrame();
            then_();
        });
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
