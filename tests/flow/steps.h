#pragma once

#include "support/program.h"

#include <QString>

// Steps a pupil takes, through real events, for bringing the program to a starting state.

// Types the name(s) into the welcome screen's box and presses Return; the confirmation box is
// answered as given.
void enterName(Program& program, const QString& names, toolkit::Answer answer);

namespace tallowmere {
class FrmTallowmere;
}

// The sixteen clicks, the fewest there are, that put the muddled diagram right.
void solveDiagram(tallowmere::FrmTallowmere& diagram);

// The main window's own menu, or the active child's menu in its place.
bool clickMainMenu(const QString& menu, const QString& item = {});
