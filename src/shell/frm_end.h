#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace tallowmere {

// The end screen, after the summary page is printed: start again or leave.
class FrmEnd : public toolkit::Form {
    Q_OBJECT
public:
    FrmEnd();

    toolkit::Command3D* Command3D2 = nullptr;
    toolkit::Command3D* Command3D1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* Label1 = nullptr;

private:
    void Command3D2_Click();
    void Command3D1_Click();
};

} // namespace tallowmere
