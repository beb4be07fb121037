/*
 * Builds the form by passing toolkit::Form a design with its caption, geometry, background and
 * icon.
 */
#include "tallowmere.h"

#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    // Members not named here keep FormDesign's own defaults.
    return {
        .caption = QObject::tr("Zelbrook's Tallowmere "),
        .geometry = {90, 615, 9450, 6525},
        .background = colour(0x00FFFF00),
        .icon = QStringLiteral(":/assets/tallowmere.svg"),
    };
}

} // namespace

FrmTallowmere::FrmTallowmere() : Form(formDesign()) {}

} // namespace tallowmere
