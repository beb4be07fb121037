#include "screens.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace toolkit {

namespace {

// X11's DestroyNotify as the xcb platform hands it on, the only native event watched here.
struct DestroyNotify {
    quint8 responseType;
    quint8 pad;
    quint16 sequence;
    quint32 event;
    quint32 window;
};
constexpr quint8 destroyNotify = 17;

// Hears of the program's windows that another client destroyed: under X11 any client may,
// and Qt goes on as if the window were there.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const DestroyNotify*>(message);
        if ((event->responseType & 0x7f) == destroyNotify && event->event == event->window)
            Screens::instance().windowDestroyed(event->window);
        return false;
    }
};

void watchForDestroyedWindows()
{
    static DestroyedWindowWatch watch;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(&watch);
}

} // namespace

Screens& Screens::instance()
{
    static Screens screens;
    return screens;
}

Form* Screens::find(std::type_index type) const
{
    const auto it = forms_.find(type);
    // A form deleted elsewhere leaves its entry with a null pointer, which counts as not loaded.
    return it == forms_.end() ? nullptr : it->second.data();
}

void Screens::adopt(std::type_index type, Form* form)
{
    forms_[type] = form;
}

void Screens::present(Form* form)
{
    watchForDestroyedWindows();
    QWidget* window = form;
    if (form->isDocument() && host_)
        window = host_->frame();
    shown_.removeAll(window);
    shown_.append(window);
    if (form->isDocument() && host_) {
        host_->showDocument(form);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void Screens::unload(Form* form)
{
    const auto it = std::find_if(forms_.begin(), forms_.end(),
                                 [form](const auto& entry) { return entry.second == form; });
    if (it == forms_.end())
        return;
    forms_.erase(it);
    const bool hadTheKeyboard = !form->isDocument() && form->isActiveWindow();
    form->formUnload();
    form->hide();
    shown_.removeAll(form);
    if (form->isDocument() && host_) {
        host_->removeDocument(form);
        // The document's sub-window goes at once, and would take the screen with it.
        if (waiting())
            form->setParent(nullptr);
    }
    if (hadTheKeyboard)
        handBackTheKeyboard(form);
    discard(form);
}

void Screens::discard(QWidget* window)
{
    if (waiting())
        discardedWhileWaiting_.append(window);
    else
        window->deleteLater();
}

Screens::Wait::Wait()
{
    ++instance().waits_;
}

Screens::Wait::~Wait()
{
    instance().endWait();
}

void Screens::endWait()
{
    if (--waits_ > 0)
        return;
    const QList<QPointer<QWidget>> discarded = std::exchange(discardedWhileWaiting_, {});
    for (QWidget* window : discarded) {
        if (window)
            window->deleteLater();
    }
}

// Closing the window the pupil was typing in must not leave the keys with nowhere to go: the
// window shown before it takes them back, as it would from a closed dialog. A screen shown next
// takes them in its turn.
void Screens::handBackTheKeyboard(const Form* closed)
{
    for (auto it = shown_.crbegin(); it != shown_.crend(); ++it) {
        QWidget* window = *it;
        if (window && window != closed && window->isVisible()) {
            window->raise();
            window->activateWindow();
            return;
        }
    }
}

void Screens::windowDestroyed(quintptr windowId)
{
    QList<QWidget*> windows;
    for (const auto& [type, form] : forms_) {
        if (form && form->isWindow())
            windows << form;
    }
    if (host_)
        windows << host_->frame();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->internalWinId() == windowId) {
            // Not from inside the platform's handling of its events.
            QTimer::singleShot(0, window, [this, window] { bringBack(window); });
            return;
        }
    }
}

void Screens::bringBack(QWidget* window)
{
    window->hide();
    window->windowHandle()->destroy();
    window->show();
    window->raise();
    window->activateWindow();
}

void Screens::closeByFrame(Form* form)
{
    // A disabled screen ignores the pupil, its frame's Close command included.
    if (!form->isEnabled())
        return;
    form->closedByFrame();
    unload(form);
}

void Screens::end()
{
    for (auto& [type, form] : forms_) {
        if (form) {
            form->hide();
            discard(form);
        }
    }
    forms_.clear();
    shown_.clear();
    if (host_) {
        host_->frame()->hide();
        discard(host_->frame());
        host_ = nullptr;
    }
    if (endAction_)
        endAction_();
}

std::vector<Screens::MakeScreen> Screens::screensToDrawAhead() const
{
    std::vector<MakeScreen> makers;
    makers.reserve(drawnAhead_.size());
    for (const DrawnAhead& ahead : drawnAhead_)
        makers.push_back(ahead.make);
    return makers;
}

void Screens::reset()
{
    drawnAhead_.clear();
    for (auto& [type, form] : forms_)
        delete form.data();
    forms_.clear();
    shown_.clear();
    for (QWidget* window : std::exchange(discardedWhileWaiting_, {}))
        delete window;
    if (host_)
        delete host_->frame();
    host_ = nullptr;
}

ScreenState Screens::state(const Form* form)
{
    if (!form)
        return ScreenState::NotLoaded;
    return form->isShown() ? ScreenState::Shown : ScreenState::LoadedHidden;
}

} // namespace toolkit
