#include "steps.h"

#include "shell/frmintro.h"
#include "shell/screen_flow.h"

#include <QMenuBar>

void enterName(Program& program, const QString& names, toolkit::Answer answer)
{
    auto& intro = tallowmere::useScreen<tallowmere::FrmIntro>();
    intro.txtName->setFocus();
    typeInto(intro.txtName, names);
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
