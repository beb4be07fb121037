#pragma once

#include "form.h"

#include <QList>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class QMainWindow;

namespace toolkit {

// Where document screens live: the main window's multiple-document area.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual QMainWindow* frame() = 0;
    // Shows a document screen maximised in front of the others and makes it the active child.
    virtual void showDocument(Form* form) = 0;
    virtual void removeDocument(Form* form) = 0;
};

enum class ScreenState { NotLoaded, LoadedHidden, Shown };

// The registry behind the screen operations. A screen class has at most one loaded instance;
// using it loads it, Unload discards it. An unloaded screen's object goes away only when the
// event loop next runs, so a handler may unload its own screen and carry on.
class Screens {
public:
    static Screens& instance();

    // While a message box, the input box or a check runs an event loop of its own inside a
    // screen's handler, the screens wait: a press on one of their buttons is refused, whatever
    // it comes from, and a screen unloaded meanwhile (or the main window, once the program
    // ends) is deleted only when the last wait is over, never under the handler that waits.
    class Wait {
    public:
        Wait();
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
    };
    bool waiting() const { return waits_ > 0; }

    void setHost(DocumentHost* host) { host_ = host; }
    DocumentHost* host() const { return host_; }
    // What End does once every screen is closed; the program quits its event loop.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    template <class T> T* loaded() const { return static_cast<T*>(find(typeid(T))); }

    // Load by use: the loaded screen, loading it (and running its Load) if need be.
    template <class T> T& use()
    {
        if (T* form = loaded<T>())
            return *form;
        auto* form = new T();
        adopt(typeid(T), form);
        form->formLoad();
        return *form;
    }

    template <class T> T& show()
    {
        T& form = use<T>();
        present(&form);
        return form;
    }

    template <class T> void unload()
    {
        if (T* form = loaded<T>())
            unload(form);
    }

    template <class T> void setEnabled(bool enabled) { use<T>().setEnabled(enabled); }

    template <class T> ScreenState state() const { return state(loaded<T>()); }

    // A screen the pupil meets later on, to be drawn ahead while the first screen is up (see
    // PictureCache::prepareAfterFirstPaint). Asking twice for one class adds it once.
    template <class T> void drawAhead()
    {
        const std::type_index type = typeid(T);
        if (std::none_of(drawnAhead_.begin(), drawnAhead_.end(),
                         [type](const DrawnAhead& ahead) { return ahead.type == type; }))
            drawnAhead_.push_back({type, [] { return std::unique_ptr<Form>(new T()); }});
    }
    using MakeScreen = std::function<std::unique_ptr<Form>()>;
    // How to make each screen to be drawn ahead: a screen so made is no screen of the registry.
    std::vector<MakeScreen> screensToDrawAhead() const;

    void unload(Form* form);
    void closeByFrame(Form* form);
    // Another program destroyed the native window with this id. A screen shown in it (or the
    // main window) is still loaded and still the pupil's way on, so it comes back in a window
    // of its own: a screen left only through its buttons would otherwise leave the pupil
    // stranded before a disabled one.
    void windowDestroyed(quintptr windowId);
    // Closes every screen at once and ends the program: no Unload runs, nothing is asked.
    void end();

    // Forgets every screen at once, for a fresh start of the program in the same process.
    void reset();

private:
    Form* find(std::type_index type) const;
    void adopt(std::type_index type, Form* form);
    void present(Form* form);
    void bringBack(QWidget* window);
    void handBackTheKeyboard(const Form* closed);
    // Deletes a window that is done with once no handler waits on a loop of its own.
    void discard(QWidget* window);
    void endWait();
    static ScreenState state(const Form* form);

    struct DrawnAhead {
        std::type_index type;
        MakeScreen make;
    };

    std::map<std::type_index, QPointer<Form>> forms_;
    std::vector<DrawnAhead> drawnAhead_;
    // The windows screens were shown in, the latest last: the main window for document screens.
    QList<QPointer<QWidget>> shown_;
    DocumentHost* host_ = nullptr;
    std::function<void()> endAction_;
    int waits_ = 0;
    QList<QPointer<QWidget>> discardedWhileWaiting_;
};

} // namespace toolkit
