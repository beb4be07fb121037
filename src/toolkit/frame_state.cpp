#include "frame_state.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace toolkit {

namespace {

constexpr Qt::WindowStates minimisedOrMaximised = Qt::WindowMinimized | Qt::WindowMaximized;
constexpr QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
constexpr int refusedMaximiseAfter = 1000; // milliseconds

Qt::WindowStates statesByAnyone(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.windowState() | (handle ? handle->windowStates() : Qt::WindowNoState);
}

bool mapsAfreshToComeBack()
{
    // A Wayland client cannot take back a minimise it asked for; a window mapped afresh is on
    // the desktop again.
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

bool isMinimisedByAnyone(const QWidget& window)
{
    return statesByAnyone(window).testFlag(Qt::WindowMinimized);
}

FrameStateKeeper::FrameStateKeeper(QWidget& window, AgainstTheDesign againstTheDesign)
    : window_(window), againstTheDesign_(std::move(againstTheDesign))
{
    window_.installEventFilter(this);
    follow(window_.windowHandle());
}

bool FrameStateKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown afresh may be shown in a new QWindow.
    if (watched == &window_ && event->type() == QEvent::Show)
        follow(window_.windowHandle());
    return false;
}

void FrameStateKeeper::follow(QWindow* handle)
{
    if (handle == followed_)
        return;
    disconnect(connection_);
    followed_ = handle;
    roomMade_ = false;
    if (handle)
        connection_ = connect(handle, &QWindow::windowStateChanged, this,
                              [this](Qt::WindowState seen) { stateChanged(seen); });
}

void FrameStateKeeper::stateChanged(Qt::WindowStates seen)
{
    if (!againstTheDesign_(seen))
        return;
    if (seen.testFlag(Qt::WindowMaximized))
        makeRoomForTheMaximise();
    // Once the frame's click is done with the window.
    QTimer::singleShot(0, this, [this, seen] { takeBack(seen); });
}

void FrameStateKeeper::takeBack(Qt::WindowStates seen)
{
    const bool minimised = (seen | statesByAnyone(window_)).testFlag(Qt::WindowMinimized);
    // Only a maximise the platform has reported is one the compositor has carried out.
    const bool carriedOutMaximise = window_.windowState().testFlag(Qt::WindowMaximized);
    window_.setWindowState(window_.windowState() & ~minimisedOrMaximised);
    if (QWindow* handle = window_.windowHandle())
        handle->setWindowStates(handle->windowStates() & ~minimisedOrMaximised);
    if (carriedOutMaximise)
        keepToTheDesignsSize();
    else if (roomMade_)
        // A compositor that refuses the maximise says nothing: one that carries it out does so
        // within a round trip.
        QTimer::singleShot(refusedMaximiseAfter, this, [this] {
            if (!window_.windowState().testFlag(Qt::WindowMaximized))
                keepToTheDesignsSize();
        });
    if (minimised && mapsAfreshToComeBack()) {
        window_.hide();
        window_.show();
        mappedAfresh_ = true;
    }
}

// A compositor asked to maximise sends the desktop's size, and a window of fixed size would
// answer with its own: the window is let grow until the maximise is carried out and taken back.
void FrameStateKeeper::makeRoomForTheMaximise()
{
    QWindow* handle = window_.windowHandle();
    if (roomMade_ || !handle || handle->maximumSize() == unbounded)
        return;
    handle->setMaximumSize(unbounded);
    roomMade_ = true;
}

void FrameStateKeeper::keepToTheDesignsSize()
{
    QWindow* handle = window_.windowHandle();
    if (!roomMade_ || !handle)
        return;
    handle->setMaximumSize(window_.maximumSize());
    roomMade_ = false;
}

int execKeptOnTheDesktop(QDialog& box)
{
    // A box asks for neither minimise nor maximise.
    FrameStateKeeper keeper(
        box, [](Qt::WindowStates seen) { return bool(seen & minimisedOrMaximised); });
    int result = QDialog::Rejected;
    // Hiding a box ends its exec(), so a box mapped afresh runs on where it was.
    do {
        keeper.startCounting();
        result = box.exec();
    } while (keeper.mappedAfresh() && box.isVisible());
    return result;
}

} // namespace toolkit
