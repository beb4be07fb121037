/*
 * Declares a form whose drawn items, buttons and menu entries are public pointers, while the
 * functions that create them and the handlers behind them are private. Pointers and array slots
 * alike start out null, so none may be followed before it has been filled. The class declares no
 * destructor and holds raw pointers, so destroying it does not by itself delete what they point
 * to.
 */
#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <array>

// Only pointers to these are held here, so a declaration is enough; code that calls their members
// needs the full Qt headers.
class QAction;
class QMenu;

namespace tallowmere {

// The diagram puzzle: a muddled carbon-cycle diagram whose seven label boxes and three arrows
// the pupil puts right, then has checked.
class FrmTallowmere : public toolkit::Form {
    Q_OBJECT
public:
    FrmTallowmere();

    void formLoad() override;

    // Drawn items. Arrays keep the element numbers of the design; unused slots stay empty.
    toolkit::Label* lblCond = nullptr;
    toolkit::Label* lblEvapor = nullptr;
    toolkit::Label* lbl3 = nullptr;
    toolkit::Label* lbl4 = nullptr;
    toolkit::Label* lbl5 = nullptr;
    toolkit::Label* lbl6 = nullptr;
    toolkit::Label* Label1 = nullptr;

    toolkit::Image* Image1 = nullptr;
    toolkit::Image* Image2 = nullptr;
    toolkit::Image* Image3 = nullptr;
    toolkit::Image* Image4 = nullptr;
    toolkit::Image* Image5 = nullptr;
    toolkit::Image* Image6 = nullptr;
    toolkit::Image* Image7 = nullptr;
    toolkit::Image* Image8 = nullptr;
    toolkit::Image* Image9 = nullptr;

    std::array<toolkit::Shape*, 7> Shape1{};
    // With 0 and 3 in use, slots 1 and 2 stay null, so a loop over the array has to test each
    // pointer.
    std::array<toolkit::Shape*, 4> Shape2{}; // elements 0 and 3
    std::array<toolkit::Shape*, 2> Shape3{};
    std::array<toolkit::Shape*, 3> Shape4{}; // elements 0 and 2
    std::array<toolkit::Shape*, 3> Shape5{};

    std::array<toolkit::Line*, 4> Line1{};
    std::array<toolkit::Line*, 4> Line2{};
    std::array<toolkit::Line*, 2> Line3{};
    std::array<toolkit::Line*, 3> Line4{}; // elements 0 and 2
    std::array<toolkit::Line*, 4> Line5{};
    std::array<toolkit::Line*, 12> Line6{};

    // Window controls.
    std::array<toolkit::Panel3D*, 3> Panel3D1{};

    toolkit::Command3D* cmdCondens = nullptr;
    // A Command3D despite its prefix; the similarly named lblEvapor is the Label.
    toolkit::Command3D* lblEvap = nullptr;
    toolkit::Command3D* Command3D2 = nullptr;
    toolkit::Command3D* Command3D3 = nullptr;
    toolkit::Command3D* Command3D4 = nullptr;
    toolkit::Command3D* cmdReverse1 = nullptr;
    toolkit::Command3D* cmdReverse2 = nullptr;
    toolkit::Command3D* cmdReverse3 = nullptr;
    toolkit::Command3D* Command3D1 = nullptr;
    toolkit::Command3D* Command3D5 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCheck = nullptr;

private:
    void createDrawnItems();
    void createPanels();
    void createButtons();
    void createMenu();
    void connectEvents();
    void describeForScreenReaders();

    // These handlers are plain member functions, not declared slots, so they have to be connected
    // by member pointer rather than by name string.
    void cmdCondens_Click();
    void lblEvap_Click();
    void Command3D2_Click();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D1_Click();
    void Command3D5_Click();
    void cmdReverse1_Click();
    void cmdReverse2_Click();
    void cmdReverse3_Click();

    void mnuCheck_Click();
    void mnuExit_Click();
    void Image9_DblClick();
};

} // namespace tallowmere
