#pragma once

#include "state/happenings.h"

namespace tallowmere {

// Every move from screen to screen: what the screen operations do when a screen tells the
// program that something has happened.
void followMove(Happening what);

// Makes followMove() the move table in force.
void installMoveTable();

} // namespace tallowmere
