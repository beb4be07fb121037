/*
 * Passes each happening to one replaceable handler, and drops it while none is set.
 */
#include "happenings.h"

namespace tallowmere {

namespace {

std::function<void(Happening)>& moveTable()
{
    // Built on the first call, so it is ready whenever it is used.
    static std::function<void(Happening)> table;
    return table;
}

} // namespace

void tell(Happening what)
{
    if (moveTable())
        moveTable()(what);
}

void setMoveTable(std::function<void(Happening)> table)
{
    moveTable() = std::move(table);
}

} // namespace tallowmere
