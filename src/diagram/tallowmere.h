#pragma once

#include "toolkit/form.h"

namespace tallowmere {

// The diagram puzzle: a muddled carbon-cycle diagram to put right.
class FrmTallowmere : public toolkit::Form {
    Q_OBJECT
public:
    FrmTallowmere();
};

} // namespace tallowmere
