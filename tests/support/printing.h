#pragma once

#include "program.h"

#include <QString>

namespace tallowmere {
class FrmSmiley;
}

// Opens the congratulations screen over the word fill for the names, with the program's own
// choice of printer (the default printer unless a file is set), and presses "Print Text" with
// the delivered password.
tallowmere::FrmSmiley& pressPrintText(Program& program, const QString& names);

// Lets events run until the page has gone one way or the other: the stop box was shown or the
// end screen opened. False only if neither happens within far longer than the program waits.
bool printingEnded(const Program& program);
