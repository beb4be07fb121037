#pragma once

#include "toolkit/form.h"

namespace tallowmere {

// The feedback screen after a check with wrong blanks.
class FrmWrongBlank : public toolkit::Form {
    Q_OBJECT
public:
    FrmWrongBlank();
};

} // namespace tallowmere
