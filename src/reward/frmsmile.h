#pragma once

#include "toolkit/form.h"

namespace tallowmere {

// The congratulations screen with the winking smiley.
class FrmSmiley : public toolkit::Form {
    Q_OBJECT
public:
    FrmSmiley();
};

} // namespace tallowmere
