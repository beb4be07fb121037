/*
 * Describes a borderless window without minimise or maximise buttons in one FormDesign and hands
 * it to the base form; the constructor does nothing more itself.
 */
#include "frmsmile.h"

#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        .caption = QObject::tr("Congratulations!"),
        .geometry = {885, 360, 5745, 6495},
        .background = SystemColour::window,
        .border = BorderStyle::None,
        .minButton = false,
        .maxButton = false,
        .icon = QStringLiteral(":/assets/face_happy.svg"),
    };
}

} // namespace

FrmSmiley::FrmSmiley() : Form(formDesign()) {}

} // namespace tallowmere
