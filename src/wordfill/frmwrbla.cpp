/*
 * Hands the base form the feedback window's fixed look: a single border that can't be dragged to
 * another size, and no minimise or maximise button.
 */
#include "frmwrbla.h"

#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        .caption = QObject::tr("WRONG!"),
        .geometry = {1395, 555, 6810, 4935},
        .background = colour(0x00C0FFC0),
        .border = BorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .icon = QStringLiteral(":/assets/face_sad.svg"),
    };
}

} // namespace

FrmWrongBlank::FrmWrongBlank() : Form(formDesign()) {}

} // namespace tallowmere
