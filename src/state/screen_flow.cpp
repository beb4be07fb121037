/*
 * Ends the run through the one Screens instance.
 */
#include "screen_flow.h"

namespace tallowmere {

void endProgram()
{
    toolkit::Screens::instance().end();
}

} // namespace tallowmere
