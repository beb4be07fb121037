/*
 * Carries out multi-step pupil actions through real widget events, so that the rows can reach a
 * starting state in one call.
 */
#include "steps.h"

#include "diagram/frm_tallowmere.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"

#include <QMenuBar>
#include <QTest>

void enterName(Program& program, const QString& names, toolkit::Answer answer)
{
    auto& intro = tallowmere::useScreen<tallowmere::FrmIntro>();
    intro.txtName->setFocus();
    typeInto(intro.txtName, names);
    // Set before Return is pressed, because that key press is what brings up the confirmation.
    program.dialogs.answer(answer);
    pressReturn(intro.txtName);
    Program::settle();
}

bool clickMainMenu(const QString& menu, const QString& item)
{
    const bool clicked = clickMenu(tallowmere::mainWindow().menuBar(), menu, item);
    Program::settle();
    return clicked;
}

namespace {

} // namespace

void solveDiagram(tallowmere::FrmTallowmere& d)
{
    // Each label goes round a fixed cycle, so one click too many moves a right label off again.
    // The label clicks come to 14 and the two arrow turns make 16; the third arrow is right at
    // load and is left alone.
    clickWithoutSettling(d.cmdCondens, 2);
    clickWithoutSettling(d.Command3D2, 4);
    clickWithoutSettling(d.Command3D3, 3);
    clickWithoutSettling(d.Command3D4);
    clickWithoutSettling(d.Command3D1);
    clickWithoutSettling(d.Command3D5, 3);
    clickWithoutSettling(d.cmdReverse2);
    clickWithoutSettling(d.cmdReverse3);
}
