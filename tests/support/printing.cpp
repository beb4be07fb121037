/*
 * Prints from the congratulations screen and waits for the outcome. The first helper replaces the
 * print job factory that Program's constructor installed, so the Program must already exist; the
 * second then waits on that Program's messages and the end screen.
 */
#include "printing.h"

#include "reward/frm_smiley.h"
#include "reward/printed_summary.h"
#include "shell/frm_end.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "toolkit/print_job.h"
#include "wordfill/frm_fill.h"

#include <QTest>

using namespace tallowmere;

FrmSmiley& pressPrintText(Program& program, const QString& names)
{
    toolkit::setPrintJobFactory(configuredPrintJob);
    gPupilNames = names;
    showScreen<FrmFill>();
    gGoes = 3;
    showScreen<FrmSmiley>();
    Program::settle();
    FrmSmiley& smiley = *loadedScreen<FrmSmiley>();
    program.dialogs.type(QStringLiteral("QX7"));
    QTest::mouseClick(smiley.Command3D1, Qt::LeftButton);
    return smiley;
}

bool printingEnded(const Program& program)
{
    const auto& screens = toolkit::Screens::instance();
    return QTest::qWaitFor(
        [&] {
            // A message left from before the press would end the wait at once.
            return !program.dialogs.messages.isEmpty() ||
                   screens.state<FrmEnd>() == toolkit::ScreenState::Shown;
        },
        60000);
}
