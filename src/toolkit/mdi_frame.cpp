#include "mdi_frame.h"

#include "colour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>

namespace toolkit {

namespace {

// The first control of a document screen that takes the focus by the keyboard.
QWidget* firstControlOf(QWidget* form)
{
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form))
            return w;
    return nullptr;
}

} // namespace

MdiFrame::MdiFrame(const QString& caption, const TwipRect& geometry, const QSize& clientTwips)
    : caption_(caption), area_(new QMdiArea(this))
{
    menuBar()->setNativeMenuBar(false);
    area_->setBackground(SystemColour::appWorkspace);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Opened, the client area holds the largest document screen; the pupil may make the window
    // smaller afterwards, as any sizable window.
    area_->setMinimumSize(toWholePixels(clientTwips.width()), toWholePixels(clientTwips.height()));
    setCentralWidget(area_);
    connect(area_, &QMdiArea::subWindowActivated, this, &MdiFrame::refresh);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            lastFocus_ = now;
    });
    setWindowTitle(caption_);
    placeFrameAt(this, geometry.toWholePixels().topLeft());
    // The menu bar's height comes on top of the client area, through the window's minimum size
    // while it first opens.
    resize(area_->minimumSize());
}

void MdiFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Open at its full size, the window may now be made smaller.
    area_->setMinimumSize(0, 0);
}

MdiFrame::~MdiFrame()
{
    // The children go after this frame's own part; they must not call back into it.
    area_->disconnect(this);
    qApp->disconnect(this);
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget())
            sub->widget()->disconnect(this);
}

void MdiFrame::setOwnMenu(const QList<QAction*>& actions)
{
    ownMenu_ = actions;
    refresh();
}

QMdiSubWindow* MdiFrame::subWindowOf(const Form* form) const
{
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->widget() == form)
            return sub;
    return nullptr;
}

void MdiFrame::showDocument(Form* form)
{
    QMdiSubWindow* sub = subWindowOf(form);
    if (!sub) {
        const QSize designSize = form->size();
        sub = area_->addSubWindow(form, Qt::SubWindow);
        giveNormalGeometry(sub, designSize);
        // Closing goes through the screen's Unload, which removes the window itself.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowIcon(form->windowIcon());
        connect(form, &QWidget::windowTitleChanged, this, &MdiFrame::refresh);
    }
    form->show();
    sub->showMaximized();
    activate(sub);
    sub->raise();
    // Showing a document screen brings the main window to the front with it.
    raise();
    activateWindow();
    // The child's own choice of focus, such as its first text box, comes back with it.
    if (QWidget* focus = form->focusWidget())
        focus->setFocus();
    else
        form->setFocus();
    refresh();
}

void MdiFrame::removeDocument(Form* form)
{
    if (QMdiSubWindow* sub = subWindowOf(form)) {
        area_->removeSubWindow(sub);
        sub->deleteLater();
        // The next child in line becomes the active one, as the platform's frame does.
        const QList<QMdiSubWindow*> rest = area_->subWindowList(QMdiArea::StackingOrder);
        if (!rest.isEmpty()) {
            rest.last()->showMaximized();
            activate(rest.last());
        }
    }
    refresh();
}

// Restoring a maximised screen gives it back the geometry it had before it was maximised: its
// design's outer size, the sub-window's frame and title included (more where the screen grew
// for its layout), as much of it as the area has room for, at its design place while its title bar
// stays in the area. Without one it would shrink to the smallest a sub-window can be.
void MdiFrame::giveNormalGeometry(QMdiSubWindow* sub, const QSize& designSize)
{
    const QSize room = area_->viewport()->size();
    const QMargins frame = sub->contentsMargins();
    const QRect design = static_cast<Form*>(sub->widget())->design().geometry.toWholePixels();
    const QSize size = design.size().expandedTo(designSize).boundedTo(room);
    const QPoint place(std::clamp(design.x(), 0, std::max(0, room.width() - size.width())),
                       std::clamp(design.y(), 0, std::max(0, room.height() - frame.top())));
    sub->setGeometry(QRect(place, size));
}

// A disabled frame takes no activation: the child goes in front and becomes the active one when
// the frame is enabled again.
void MdiFrame::activate(QMdiSubWindow* sub)
{
    area_->setActiveSubWindow(sub);
    if (!isEnabled())
        activeWhenDisabled_ = qobject_cast<Form*>(sub->widget());
}

Form* MdiFrame::activeDocument() const
{
    if (!isEnabled() && activeWhenDisabled_ && subWindowOf(activeWhenDisabled_))
        return activeWhenDisabled_;
    QMdiSubWindow* sub = area_->currentSubWindow();
    if (!sub) {
        const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
        sub = stack.isEmpty() ? nullptr : stack.last();
    }
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

void MdiFrame::refresh()
{
    Form* active = activeDocument();
    const QList<QAction*> menu =
        active && !active->documentMenu().isEmpty() ? active->documentMenu() : ownMenu_;
    if (menuBar()->actions() != menu) {
        menuBar()->clear();
        menuBar()->addActions(menu);
    }
    title_ = active ? QStringLiteral("%1 - [%2]").arg(caption_, active->windowTitle()) : caption_;
    setWindowTitle(title_);
}

void MdiFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A maximised child writes its caption into the frame's title itself, on top of whatever
    // the title is; the title this frame works out is the one that stands.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != title_ && !title_.isEmpty())
        setWindowTitle(title_);
    if (event->type() != QEvent::EnabledChange)
        return;
    if (isEnabled()) {
        giveBackTheActiveChild();
    } else {
        activeWhenDisabled_ = nullptr;
        activeWhenDisabled_ = activeDocument();
    }
}

// Disabling the frame took the focus from its active child. Without a focus to come back to,
// the platform would give it, and with it the active child, to whichever child comes first.
void MdiFrame::giveBackTheActiveChild()
{
    Form* form = activeWhenDisabled_;
    activeWhenDisabled_ = nullptr;
    QMdiSubWindow* sub = form ? subWindowOf(form) : nullptr;
    if (!sub)
        return;
    area_->setActiveSubWindow(sub);
    if (lastFocus_ && form->isAncestorOf(lastFocus_))
        lastFocus_->setFocus();
    else if (QWidget* first = firstControlOf(form))
        first->setFocus();
    refresh();
}

void MdiFrame::closeEvent(QCloseEvent* event)
{
    // Closing the main window by its frame ends the program, top-level screens and all.
    event->ignore();
    Screens::instance().end();
}

} // namespace toolkit
