#pragma once

#include <QElapsedTimer>
#include <QList>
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

// What the teacher's record of a printed page tells of the pupil's road besides the names and
// the goes. A new road starts when the names are confirmed.
struct PupilRoad {
    QElapsedTimer sinceNamesConfirmed;
    // For each check of the word fill since the goes were last counted from 0, the numbers (1 to
    // 13) of the blanks that were wrong.
    QList<QList<int>> wrongBlanks;
    bool diagramShortcut = false;
    bool wordFillShortcut = false;
};
extern PupilRoad gPupilRoad;

// The names were confirmed: a new road begins.
void noteNamesConfirmed();
// Blank number `blank` (1 to 13, in order) was marked at check number `check`; the first
// check of a count of goes begins the list afresh.
void noteBlankMarked(int check, int blank, bool right);

// Puts every shared value back to its value at program start.
void resetPupilState();

// The one normalisation of typed text, for the pupil names and the printing password alike:
// what draws nothing at either end goes (white space, and the invisible letters and format
// characters that would make a name of nothing look typed), everything between stays as typed.
QString normaliseTyped(const QString& typed);

} // namespace tallowmere
