#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

FirstPaint::FirstPaint(std::function<bool(const QObject*)> isTarget, std::function<void()> then)
    : isTarget_(std::move(isTarget)), then_(std::move(then))
{
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Paint && isTarget_(watched)) {
        seen_ = true;
        // The paint itself and the flush of its frame run first.
        QTimer::singleShot(0, this, then_);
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
