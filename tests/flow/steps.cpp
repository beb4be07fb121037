#include "steps.h"

#include "diagram/tallowmere.h"
#include "shell/frmintro.h"
#include "shell/mditallowmere.h"
#include "state/screen_flow.h"

#include <QMenuBar>
#include <QTest>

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

namespace {

void click(QAbstractButton* button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void solveDiagram(tallowmere::FrmTallowmere& d)
{
    click(d.cmdCondens, 2);
    click(d.Command3D2, 4);
    click(d.Command3D3, 3);
    click(d.Command3D4);
    click(d.Command3D1);
    click(d.Command3D5, 3);
    click(d.cmdReverse2);
    click(d.cmdReverse3);
}
