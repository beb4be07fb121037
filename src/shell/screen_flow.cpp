/*
 * Finds the main window and ends the run through the one Screens instance.
 */
#include "screen_flow.h"

namespace tallowmere {

MDITallowmere& mainWindow()
{
    return *static_cast<MDITallowmere*>(toolkit::Screens::instance().host()->frame());
}

void endProgram()
{
    toolkit::Screens::instance().end();
}

} // namespace tallowmere
