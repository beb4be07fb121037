#pragma once

#include "twips.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace toolkit {

class Item;
class Surface;

// Screen readers reach the window controls through Qt's own accessibility, and the drawn items
// of a surface through interfaces of their own under the surface's, in reading order. Screens
// of their own are read as windows or dialogs, a window's new title is told, and a masked
// field's typing never goes out. The ring round the focused control comes with it. Every
// surface makes sure it is in place.
void installAccessibility();

// A text for a screen reader, worked out afresh each time it is asked for.
using SpokenText = std::function<QString()>;

// What a screen reader reads for a drawn item. Unnamed, a label reads its caption and an image
// with a picture is a picture without words, which every screen names or hides; an image
// without a picture, a shape or a line is not shown to screen readers at all unless it is
// named here.
void setSpokenName(Item* item, const QString& name);
// A name that follows what the screen shows: screen readers hear of it again whenever one of
// the followed items changes. A label's own caption changes are always told.
void setSpokenName(Item* item, SpokenText name, std::initializer_list<Item*> follows = {});
void setSpokenDescription(Item* item, const QString& description);
// A window control's description that follows drawn items, such as the arrow a button turns.
// It is worked out once the handler that changed the items has run to its end, so a reader
// hears the new state, not the steps on the way to it.
void setSpokenDescription(QWidget* widget, const SpokenText& description,
                          const QList<Item*>& follows);
// Reads the controls and items that lie in each of these parts of a surface column by column,
// top to bottom in each, as a pupil reads a screen laid out in columns. Everything outside
// them is read where it stands, line by line.
void readInColumns(Surface* surface, const QList<TwipRect>& columns);
// The role a plain widget plays for screen readers, such as a picture.
void setSpokenRole(QWidget* widget, QAccessible::Role role);
// Hears every change the toolkit tells screen readers of, as well as Qt does: Qt passes
// changes on only while a screen reader is listening. Empty stops it.
using ChangeListener = std::function<void(QObject* object, QAccessible::Event change)>;
void setChangeListener(ChangeListener listener);

// Tells screen readers a short message about what the program is doing, at once and wherever
// the focus is, as a notification of the main window: it outlives the screen that tells it, so
// a reader can still read it once that screen has gone.
void tellScreenReaders(const QString& message);

// Keeps a decorative picture, or a control that only frames one, away from screen readers.
void hideFromScreenReaders(QObject* itemOrWidget);
bool isHiddenFromScreenReaders(const QObject* itemOrWidget);

// The ring round the button or text box that has the keyboard focus. The old platform's dotted
// rectangle is too faint to find on the smallest buttons. It runs along the inside of the
// control's edge, so that it covers nothing beside the control (a label above a small button,
// the full stop after a blank): its outer line in black or white, whichever stands out from
// the ground the control lies on, its inner line in whichever stands out from the control's face.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int thickness = 2;

    explicit FocusRing(QWidget* parent);

    // The ring in force, if the focus is on a control that has one.
    static FocusRing* current();
    QWidget* target() const { return target_; }
    // The outer line's colour, and the inner line's.
    QColor colour() const;
    QColor innerColour() const;
    void follow(QWidget* target);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToTarget();

    QPointer<QWidget> target_;
};

} // namespace toolkit
