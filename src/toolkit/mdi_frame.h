#pragma once

#include "screens.h"
#include "twips.h"

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace toolkit {

// The multiple-document parent frame. Its document screens are always maximised; while one is
// the active child, its menu (if it has one) replaces the frame's own on the menu bar and its
// caption shows in square brackets in the frame's title.
class MdiFrame : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    MdiFrame(const QString& caption, const TwipRect& geometry, const QSize& clientTwips);
    ~MdiFrame() override;

    QMainWindow* frame() override { return this; }
    void showDocument(Form* form) override;
    void removeDocument(Form* form) override;

    Form* activeDocument() const;
    QMdiArea* area() const { return area_; }

protected:
    void setOwnMenu(const QList<QAction*>& actions);
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QMdiSubWindow* subWindowOf(const Form* form) const;
    void refresh();
    void activate(QMdiSubWindow* sub);
    void giveNormalGeometry(QMdiSubWindow* sub, const QSize& designSize);
    void giveBackTheActiveChild();

    QString caption_;
    QString title_;
    QMdiArea* area_;
    QList<QAction*> ownMenu_;
    // While the frame is disabled: the child that is active, or becomes so once the frame is
    // enabled again. And the control inside the frame that last had the focus.
    QPointer<Form> activeWhenDisabled_;
    QPointer<QWidget> lastFocus_;
};

} // namespace toolkit
