/*
 * Declares a congratulations form whose controls are public pointers, null until an object is
 * assigned to them. The form overrides its base's load and close steps, builds the buttons and the
 * face in separate private methods, and has private handlers for the picture, the timer and the
 * three Command3D controls.
 */
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

#include <QPointer>

namespace tallowmere {

// The congratulations screen: a smiley built from shapes that winks when the pointer passes
// over the strip round the buttons.
class FrmSmiley : public toolkit::Form {
    Q_OBJECT
public:
    FrmSmiley();

    toolkit::Command3D* Command3D2 = nullptr;
    toolkit::Command3D* Command3D3 = nullptr;
    toolkit::Command3D* Command3D1 = nullptr;
    toolkit::Timer* tim1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::Shape* shpWink = nullptr;
    toolkit::Image* imgWink = nullptr;
    toolkit::Shape* shpREye = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::Shape* Shape11 = nullptr;
    toolkit::Shape* Shape10 = nullptr;
    toolkit::Shape* Shape9 = nullptr;
    toolkit::Shape* Shape8 = nullptr;
    toolkit::Shape* Shape7 = nullptr;
    toolkit::Shape* Shape6 = nullptr;
    toolkit::Shape* Shape1 = nullptr;
    toolkit::Shape* Shape5 = nullptr;
    toolkit::Shape* Shape4 = nullptr;
    toolkit::Shape* Shape3 = nullptr;
    toolkit::Shape* shpSmiley = nullptr;

    void formLoad() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createButtons();
    void createFace();
    void showPrinting(bool printing);

    void imgWink_MouseMove();
    void tim1_Timer();
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();

    // A QPointer turns null by itself when its widget is destroyed, so test it before use; a plain
    // pointer would be left dangling.
    QPointer<QWidget> focusBeforePrinting_;
};

} // namespace tallowmere
