#pragma once

#include "toolkit/form.h"

namespace tallowmere {

// The word fill: a text about the carbon cycle with thirteen blanks to fill.
class FrmFill : public toolkit::Form {
    Q_OBJECT
public:
    FrmFill();
};

} // namespace tallowmere
