#include "moves.h"

#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

namespace tallowmere {

// The move table, row by row. The order of the operations within a row is part of the move.
// Two rows run from inside another row's Show: a screen's Load runs as the screen is first
// shown, and the exit and congratulations screens' Loads disable the screen they stand over
// (the main window, the word fill), so they tell their own happenings, marked "from a Show"
// below. A screen that holds another disabled also holds itself over it, so that it cannot be
// lost behind it.
void followMove(Happening what)
{
    switch (what) {
    case Happening::NameConfirmed:
        unloadScreen<FrmIntro>();
        showScreen<FrmTallowmere>();
        return;
    case Happening::WelcomeExitChosen:
        disableScreen<MDITallowmere>();
        showScreen<FrmAbout>();
        return;

    case Happening::DiagramRight:
        unloadScreen<FrmTallowmere>();
        showScreen<FrmFill>();
        enableScreen<FrmFill>();
        return;
    case Happening::DiagramSkipped:
        unloadScreen<FrmTallowmere>();
        showScreen<FrmFill>();
        return;
    case Happening::DiagramExitChosen:
        unloadScreen<FrmTallowmere>();
        showScreen<FrmAbout>();
        return;

    case Happening::SomeAnswersWrong:
        showScreen<FrmWrongBlank>();
        return;
    case Happening::AllAnswersRight:
        showScreen<FrmSmiley>();
        return;
    case Happening::FeedbackClosed:
        unloadScreen<FrmWrongBlank>();
        return;

    case Happening::CongratulationsLoaded: // from a Show of FrmSmiley
        disableScreen<FrmFill>();
        loadedScreen<FrmSmiley>()->holdOver(&useScreen<FrmFill>());
        return;
    case Happening::PagePrinted:
        unloadScreen<FrmSmiley>();
        unloadScreen<FrmFill>();
        showScreen<FrmEnd>();
        return;
    case Happening::DoItAgainChosen: {
        auto& fill = useScreen<FrmFill>();
        fill.emptyBlanks();
        unloadScreen<FrmSmiley>();
        enableScreen<FrmFill>();
        showScreen<FrmFill>();
        fill.takeKeyboardAtFirstBlank();
        gGoes = 0;
        return;
    }
    case Happening::CongratulationsExitChosen:
        unloadScreen<FrmSmiley>();
        unloadScreen<FrmFill>();
        showScreen<FrmAbout>();
        return;

    case Happening::EndTryAgainChosen:
        unloadScreen<FrmEnd>();
        showScreen<FrmIntro>();
        return;
    case Happening::EndExitChosen:
        unloadScreen<FrmEnd>();
        showScreen<FrmAbout>();
        return;

    case Happening::ExitScreenLoaded: // from a Show of FrmAbout, which any of four rows makes
        disableScreen<MDITallowmere>();
        loadedScreen<FrmAbout>()->holdOver(&mainWindow());
        return;
    case Happening::ExitScreenClosedByFrame:
        // However the exit screen goes, it must not leave the main window locked.
        enableScreen<MDITallowmere>();
        return;
    case Happening::RestartChosen:
        enableScreen<MDITallowmere>();
        unloadScreen<FrmAbout>();
        return;
    case Happening::QuitChosen:
        endProgram();
        return;

    case Happening::MenuExitChosen:
        showScreen<FrmAbout>();
        return;
    case Happening::MenuRestartChosen:
        showScreen<FrmIntro>();
        return;
    }
}

void installMoveTable()
{
    setMoveTable(followMove);
    // The screens of a pupil's road after the welcome screen: the largest to draw, each first
    // shown after a move, drawn ahead while the pupil types a name.
    toolkit::Screens& screens = toolkit::Screens::instance();
    screens.drawAhead<FrmTallowmere>();
    screens.drawAhead<FrmFill>();
    screens.drawAhead<FrmWrongBlank>();
    screens.drawAhead<FrmSmiley>();
}

} // namespace tallowmere
