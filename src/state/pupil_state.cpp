/*
 * Keeps the values shared between screens as plain globals, with the functions that begin, extend
 * and clear them. Confirming the names replaces gPupilRoad and starts its clock; marking blanks
 * then adds to it.
 */
#include "pupil_state.h"

#include "toolkit/typed_text.h"

namespace tallowmere {

QString gPupilNames;
int gGoes = 0;
int gDiagramScore = 0;
int gOkLblCond = 0;
int gOkLblEvapor = 0;
int gOkLbl3 = 0;
int gOkLbl4 = 0;
int gOkLbl5 = 0;
int gOkLbl6 = 0;
int gOkLabel1 = 0;
int gOkLine1 = 0;
int gOkLine2 = 0;
int gOkLine5 = 0;

const std::array<DiagramFlag, 10>& diagramFlags()
{
    static const std::array<DiagramFlag, 10> flags{{
        {"gOkLblCond", &gOkLblCond, 0},
        {"gOkLblEvapor", &gOkLblEvapor, 1},
        {"gOkLbl3", &gOkLbl3, 0},
        {"gOkLbl4", &gOkLbl4, 0},
        {"gOkLbl5", &gOkLbl5, 0},
        {"gOkLbl6", &gOkLbl6, 0},
        {"gOkLabel1", &gOkLabel1, 0},
        {"gOkLine1", &gOkLine1, 1},
        {"gOkLine2", &gOkLine2, 0},
        {"gOkLine5", &gOkLine5, 0},
    }};
    return flags;
}

PupilRoad gPupilRoad;

void noteNamesConfirmed()
{
    gPupilRoad = {};
    gPupilRoad.sinceNamesConfirmed.start();
}

void noteBlankMarked(int check, int blank, bool right)
{
    QList<QList<int>>& checks = gPupilRoad.wrongBlanks;
    if (check < 1)
        return;
    if (blank == 1) {
        if (check == 1)
            checks.clear();
        checks.resize(check);
    }
    // A check has its list once its blank 1 is marked, so blanks must come in order: with check 2
    // begun there are two lists, and a wrong blank 5 goes to index 1.
    if (!right && checks.size() == check)
        checks[check - 1].append(blank);
}

void resetPupilState()
{
    gPupilRoad = {};
    gPupilNames.clear();
    gGoes = 0;
    gDiagramScore = 0;
    // Zero is the value at program start; atLoad plays no part here.
    for (const DiagramFlag& item : diagramFlags())
        *item.flag = 0;
}

QString normaliseTyped(const QString& typed)
{
    return toolkit::trimmedOfBlanks(typed);
}

} // namespace tallowmere
