#pragma once

#include <QString>
#include <array>

// The values that outlive a single screen. One instance each for the whole run; nothing is
// saved. Only gPupilNames and gGoes carry anything from one screen to another.
namespace tallowmere {

extern QString gPupilNames;
extern int gGoes;
extern int gDiagramScore;

// One flag per diagram item, 1 while that item is right.
extern int gOkLblCond;
extern int gOkLblEvapor;
extern int gOkLbl3;
extern int gOkLbl4;
extern int gOkLbl5;
extern int gOkLbl6;
extern int gOkLabel1;
extern int gOkLine1;
extern int gOkLine2;
extern int gOkLine5;

// The ten flags as one table, in the order the diagram's items are listed: each flag's name,
// the flag itself, and the value every load of the diagram screen gives it (its design
// arrangement has arrow 1 and lblEvapor right).
struct DiagramFlag {
    const char* name;
    int* flag;
    int atLoad;
};
const std::array<DiagramFlag, 10>& diagramFlags();

// Puts every shared value back to its value at program start.
void resetPupilState();

// The one normalisation of typed text, for the pupil names and the printing password alike:
// what draws nothing at either end goes (white space, and the invisible letters and format
// characters that would make a name of nothing look typed), everything between stays as typed.
QString normaliseTyped(const QString& typed);

} // namespace tallowmere
