/*
 * Keeps the pupil's names, counts and per-item flags as globals that start empty or zero, puts
 * them back there on reset, and trims typed text.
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

void resetPupilState()
{
    gPupilNames.clear();
    gGoes = 0;
    gDiagramScore = 0;
    // A flag missing from this list would keep its old value through a reset.
    for (int* flag : {&gOkLblCond, &gOkLblEvapor, &gOkLbl3, &gOkLbl4, &gOkLbl5, &gOkLbl6,
                      &gOkLabel1, &gOkLine1, &gOkLine2, &gOkLine5})
        *flag = 0;
}

QString normaliseTyped(const QString& typed)
{
    return toolkit::trimmedOfBlanks(typed);
}

} // namespace tallowmere
