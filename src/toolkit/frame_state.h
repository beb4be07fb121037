#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QDialog;
class QWidget;
class QWindow;

namespace toolkit {

// Where the frame is the program's own (a Wayland compositor leaves the title bar to Qt), it
// offers minimise and maximise on every window, whatever the window asks for. Its minimise
// tells only the window's QWindow, never the widget, and the compositor's next word on the
// window forgets it; its maximise has the compositor make the window as large as the desktop,
// and a compositor may end a program whose window then stays at its fixed size. A window whose
// design has neither is taken straight back out of them, so that nobody is left with a disabled
// main window and the window that holds it nowhere on the desktop.

// Whether the window is minimised, by its widget's word or its QWindow's.
bool isMinimisedByAnyone(const QWidget& window);

// Keeps a top-level window out of the states its design lacks, whichever side puts it there:
// the program, the window manager or the program's own frame. It follows the widget through
// every QWindow it is shown in, and lives no longer than the widget.
class FrameStateKeeper : public QObject {
public:
    using AgainstTheDesign = std::function<bool(Qt::WindowStates)>;
    FrameStateKeeper(QWidget& window, AgainstTheDesign againstTheDesign);

    // Whether the window was mapped afresh to bring it back from a minimise, which hides it for
    // a moment, since the last startCounting().
    bool mappedAfresh() const { return mappedAfresh_; }
    void startCounting() { mappedAfresh_ = false; }

    // Takes the window out of the minimised or maximised state it was seen in. The state seen
    // is all there is to go by, since a Wayland compositor forgets a minimise.
    void takeBack(Qt::WindowStates seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWindow* handle);
    void stateChanged(Qt::WindowStates seen);
    void makeRoomForTheMaximise();
    void keepToTheDesignsSize();

    QWidget& window_;
    AgainstTheDesign againstTheDesign_;
    QPointer<QWindow> followed_;
    QMetaObject::Connection connection_;
    bool roomMade_ = false;
    bool mappedAfresh_ = false;
};

// Runs a message or input box as QDialog::exec() does, and takes it back out of whatever its
// frame minimised or maximised it to: it stays up, with all that was typed into it, until it is
// answered.
int execKeptOnTheDesktop(QDialog& box);

} // namespace toolkit
