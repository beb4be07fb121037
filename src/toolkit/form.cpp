#include "form.h"

#include "frame_state.h"
#include "picture_cache.h"
#include "screens.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <map>
#include <utility>

namespace toolkit {

namespace {

// The frame the old platform drew round a window of each border style, in pixels: the side
// border and the title bar. They turn the designs' outer sizes into client sizes.
struct FrameMetrics {
    int side;
    int title;
};

FrameMetrics frameMetrics(BorderStyle border)
{
    switch (border) {
    case BorderStyle::None:
        return {0, 0};
    case BorderStyle::FixedSingle:
        return {1, 20};
    case BorderStyle::FixedDialog:
    case BorderStyle::Sizable:
        break;
    }
    return {4, 20};
}

// The document area a document screen is shown in, if any.
QMdiArea* areaOf(const QWidget* document)
{
    const auto* sub = qobject_cast<const QMdiSubWindow*>(document->parentWidget());
    return sub ? sub->mdiArea() : nullptr;
}

constexpr int layoutMarginTwips = 120;

// The frame the window manager (or, on Wayland, Qt) has drawn round a window of each border
// style, once one such window has shown: every later screen of that style opens at its design
// size at once.
std::map<BorderStyle, QMargins>& learnedFrames()
{
    static std::map<BorderStyle, QMargins> frames;
    return frames;
}

Qt::WindowFlags flagsFor(const FormDesign& d)
{
    if (d.document)
        return Qt::Widget;
    switch (d.border) {
    case BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog: {
        // A dialog frame, so that window managers offer neither minimise nor maximise.
        Qt::WindowFlags f = (d.minButton ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
        if (d.minButton)
            f |= Qt::WindowMinimizeButtonHint;
        return f;
    }
    case BorderStyle::Sizable:
        break;
    }
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.minButton)
        f |= Qt::WindowMinimizeButtonHint;
    if (d.maxButton)
        f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// Qt asks the window manager for the frame at the window's place when it first maps the window,
// but a resize in between (the layout fitting the menu bar) turns the request into one for the
// client area; and the frame's size is known only once the window manager has framed it. So
// once the window shows, and again once its frame is known, a screen is sized to its frame and
// the frame is put where it belongs. A window that no window manager frames keeps the first.
class FramePlacement : public QObject {
public:
    FramePlacement(QWidget* window, const QPoint& topLeft) : QObject(window), topLeft_(topLeft)
    {
        window->move(topLeft);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(parent());
        const QEvent::Type type = event->type();
        // A screen whose client area covers it whole gets no paint of its own: the window's
        // exposure tells that it shows.
        if (watched == window && type == QEvent::Show && window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        const bool shows = (watched == window && (type == QEvent::Paint || type == QEvent::Move ||
                                                  type == QEvent::Resize)) ||
                           (watched == window->windowHandle() && type == QEvent::Expose);
        if (!shows || !window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
        const bool framed = window->frameGeometry() != window->geometry();
        if (auto* form = qobject_cast<Form*>(window))
            form->fitToItsFrame();
        if (window->frameGeometry().topLeft() != topLeft_)
            window->move(topLeft_);
        if (framed || std::exchange(shown_, true)) {
            window->removeEventFilter(this);
            window->windowHandle()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPoint topLeft_;
    bool shown_ = false;
};

} // namespace

void placeFrameAt(QWidget* window, const QPoint& topLeft)
{
    new FramePlacement(window, topLeft);
}

Form::Form(const FormDesign& design) : QWidget(nullptr, flagsFor(design)), design_(design)
{
    setWindowTitle(design.caption);
    if (!design.icon.isEmpty())
        setWindowIcon(PictureCache::icon(design.icon));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new Surface(this);
    client_->setBackground(design.background);
    client_->setAutoFillBackground(false);
    layout_->addWidget(client_, 1);
    if (!design.document)
        placeFrameAt(this, design.geometry.toWholePixels().topLeft());
    resize(designWindowSize());
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        layout_->setMenuBar(menuBar_);
    }
    return menuBar_;
}

bool Form::isShown() const
{
    if (isHidden() && !steppedAside_)
        return false;
    return !isDocument() || (parentWidget() && !parentWidget()->isHidden());
}

// The frame round this window: the one the window system reports once the window shows with
// it, else the one a window of its style had, else the old platform's.
QMargins Form::frame() const
{
    if (design_.document)
        return {};
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (isVisible() && outer != inner) {
        const QMargins shown(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        learnedFrames()[design_.border] = shown;
        return shown;
    }
    if (const auto it = learnedFrames().find(design_.border); it != learnedFrames().end())
        return it->second;
    const FrameMetrics old = frameMetrics(design_.border);
    return {old.side, old.side + old.title, old.side, old.side};
}

// The design's outer size, less the frame: the window's own size, its menu bar included. A
// document screen's frame is the document area's sub-window, which takes it from the outer
// size itself.
QSize Form::designWindowSize() const
{
    const QRect outer = design_.geometry.toWholePixels();
    return outer.size().shrunkBy(frame());
}

void Form::fitClientToLayout()
{
    QRectF extent;
    for (const Item* item : client_->items())
        extent = extent.united(item->bounds());
    for (const QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent = extent.united(QRectF(child->geometry()));
    const int margin = toWholePixels(layoutMarginTwips);
    layoutClient_ = QSize(std::ceil(extent.right()) + margin, std::ceil(extent.bottom()) + margin);
    applySize();
}

// The design's outer size, or more where the layout needs more room than the design gives it.
void Form::applySize()
{
    const int menu = menuBar_ ? menuBar_->sizeHint().height() : 0;
    const QSize window = designWindowSize().expandedTo(layoutClient_ + QSize(0, menu));
    if (!layoutClient_.isValid() || design_.border == BorderStyle::Sizable || design_.document)
        resize(window);
    else
        setFixedSize(window);
}

void Form::fitToItsFrame()
{
    if (isDocument() || isMaximized())
        return;
    applySize();
}

void Form::holdOver(QWidget* held)
{
    QWidget* owner = held->window();
    if (held_) {
        held_->window()->removeEventFilter(this);
        if (QMdiArea* area = areaOf(held_))
            area->disconnect(this);
    }
    held_ = held;
    owner->installEventFilter(this);
    // A dialog that names the window it belongs to, which window managers and compositors keep
    // above that window and minimise together with it: a raise of the program's own is not
    // honoured everywhere (not by a Wayland compositor, nor through Xwayland).
    setWindowFlag(Qt::Dialog, true);
    winId();
    owner->winId();
    windowHandle()->setTransientParent(owner->windowHandle());
    if (QMdiArea* area = areaOf(held))
        connect(area, &QMdiArea::subWindowActivated, this, &Form::followTheHeldDocument);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (held_ && watched == held_->window() && event->type() == QEvent::WindowActivate &&
        isVisible() && holdsWhatTheWindowShows())
        comeBackToTheFront();
    return QWidget::eventFilter(watched, event);
}

// The held window, or the held document screen while it is the one its window shows in front.
// A main window that has moved on to another document screen is the pupil's to use.
bool Form::holdsWhatTheWindowShows() const
{
    if (held_->isEnabled())
        return false;
    if (held_->isWindow())
        return true;
    const auto* sub = qobject_cast<const QMdiSubWindow*>(held_->parentWidget());
    return sub && sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub;
}

// The topmost document screen of the window is the held one. The stacking order, unlike the
// active child, stays as it is while another window has the keyboard.
bool Form::heldDocumentInFront() const
{
    const QMdiArea* area = held_ ? areaOf(held_) : nullptr;
    if (!area)
        return true;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    return !stack.isEmpty() && stack.last() == held_->parentWidget();
}

// Kept above the main window, this screen would stand over the document screen the pupil went
// on to (a new welcome screen after ReStart); it waits, hidden, until the held one is in front.
void Form::followTheHeldDocument()
{
    // The held screen going (the program ending, or starting afresh) brings nothing back.
    if (!held_ || !held_->window()->isVisible())
        return;
    const bool inFront = heldDocumentInFront();
    if (!inFront && isVisible()) {
        steppedAside_ = true;
        hide();
    } else if (inFront && steppedAside_) {
        steppedAside_ = false;
        show();
    }
}

// The held window has nothing for the pupil while it is held: this screen is what they need.
void Form::comeBackToTheFront()
{
    if (isMinimisedByAnyone(*this))
        frameStateKeeper_.takeBack(Qt::WindowMinimized);
    raise();
    activateWindow();
}

// A screen without minimise or maximise in its design must not be lost to the pupil, least of
// all one that holds the main window: it comes straight back. Only when the window it holds is
// minimised too does it stay with it.
bool Form::isAgainstTheDesign(Qt::WindowStates states) const
{
    if (isDocument())
        return false;
    const bool heldMinimised = held_ && isMinimisedByAnyone(*held_->window());
    return (states.testFlag(Qt::WindowMinimized) && !design_.minButton && !heldMinimised) ||
           (states.testFlag(Qt::WindowMaximized) && !design_.maxButton);
}

void Form::closeEvent(QCloseEvent* event)
{
    // The screen goes through Unload itself; Qt's own close would only hide it.
    event->ignore();
    Screens::instance().closeByFrame(this);
}

} // namespace toolkit
