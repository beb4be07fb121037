#pragma once

#include "frame_state.h"
#include "surface.h"
#include "twips.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenuBar;
class QVBoxLayout;

namespace toolkit {

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog };

struct FormDesign {
    QString caption{};
    // The outer frame: on the desktop for a top-level screen, in the main window's client
    // area for a document screen.
    TwipRect geometry{};
    QColor background = Qt::white;
    BorderStyle border = BorderStyle::Sizable;
    bool minButton = true;
    bool maxButton = true;
    QString icon{};
    bool document = false;
};

// A screen: a window that owns its controls. Its client area is a surface with the drawn items
// and the window controls; a top-level screen may carry its own menu bar, a document screen a
// menu that replaces the main window's while it is the active child.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDesign& design);

    const FormDesign& design() const { return design_; }
    bool isDocument() const { return design_.document; }
    Surface* client() const { return client_; }
    QMenuBar* menuBar();
    QList<QAction*> documentMenu() const { return documentMenu_; }

    // The screen's own enabled flag, apart from a disabled main window around it.
    bool isEnabledFlag() const { return !testAttribute(Qt::WA_ForceDisabled); }
    bool isShown() const;

    // Makes the client area at least big enough for every control of the layout, with a
    // small margin, and never smaller than the design's client area.
    void fitClientToLayout();
    // Sizes a top-level screen again once it shows with its real frame, so that its outer size,
    // frame and title included, is the design's (or what the layout needs beyond it).
    void fitToItsFrame();

    // The Load and Unload events of the screen.
    virtual void formLoad() {}
    virtual void formUnload() {}
    // Called instead of Unload work when the pupil closes the window by its frame.
    virtual void closedByFrame() {}

    // While this top-level screen holds another screen disabled, it stays above the window that
    // shows that screen, is minimised with it, and comes back to the front whenever the pupil
    // activates that window. Holding a document screen, it steps aside while the window shows
    // another document screen in front, and comes back when the held one is in front again.
    void holdOver(QWidget* held);
    QWidget* held() const { return held_; }

protected:
    void setDocumentMenu(const QList<QAction*>& actions) { documentMenu_ = actions; }
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frame() const;
    QSize designWindowSize() const;
    void applySize();
    bool holdsWhatTheWindowShows() const;
    bool heldDocumentInFront() const;
    void followTheHeldDocument();
    void comeBackToTheFront();
    bool isAgainstTheDesign(Qt::WindowStates states) const;

    FormDesign design_;
    QVBoxLayout* layout_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    Surface* client_ = nullptr;
    QList<QAction*> documentMenu_;
    // The client size the layout needs, once fitted to it.
    QSize layoutClient_;
    QPointer<QWidget> held_;
    // Hidden only while the document screen it holds is behind another one: still shown.
    bool steppedAside_ = false;
    FrameStateKeeper frameStateKeeper_{
        *this, [this](Qt::WindowStates seen) { return isAgainstTheDesign(seen); }};
};

// Puts a top-level window's frame, not its client area, at a point of the desktop, as the
// designs measure it.
void placeFrameAt(QWidget* window, const QPoint& topLeft);

} // namespace toolkit
