#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace tallowmere {

// The exit screen, the one way out: quit, or go back to what the main window holds.
class FrmAbout : public toolkit::Form {
    Q_OBJECT
public:
    FrmAbout();

    toolkit::CommandButton* Command2 = nullptr;
    toolkit::CommandButton* Command1 = nullptr;
    toolkit::Frame* Frame1 = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::Label* Label4 = nullptr;

    void formLoad() override;
    void closedByFrame() override;

private:
    void Command2_Click();
    void Command1_Click();
};

} // namespace tallowmere
