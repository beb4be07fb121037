/*
 * Opens the word fill as a document window with a fixed caption, place, colour and icon, all
 * handed to the base form.
 */
#include "frmfill.h"

#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        .caption = QObject::tr("Word Fill"),
        .geometry = {60, 720, 9480, 6495},
        .background = colour(0x0000FFFF),
        .icon = QStringLiteral(":/assets/tallowmere.svg"),
        .document = true,
    };
}

} // namespace

FrmFill::FrmFill() : Form(formDesign()) {}

} // namespace tallowmere
