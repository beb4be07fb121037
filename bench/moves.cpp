/*
 * Pairs each screen change with a setup that leads up to it from a freshly started program. The
 * setups build on one another: solving the blanks starts from the word-fill screen, and the
 * congratulations come from checking the solved blanks. They expect FrmIntro to be up, and those
 * that change the screen end with settleFrame, so that their own paints are not left over for the
 * act. The acts do not settle; that is left to whoever runs them.
 */
#include "moves.h"

#include "app/moves.h"
#include "diagram/frm_tallowmere.h"
#include "program_in_process.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "wordfill/frm_fill.h"

using namespace tallowmere;

namespace {

// Serves two rows of the table, since the blanks decide the outcome: after wordFillUp the click
// brings frmWrongBlank, after wordFillSolved frmSmiley.
void checkTheWordFill()
{
    loadedScreen<FrmFill>()->cmdCheck->click();
}

} // namespace

// Empty because the fresh start has already left the welcome screen up and settled.
void welcomeUp() {}

void diagramUp()
{
    unloadScreen<FrmIntro>();
    showScreen<FrmTallowmere>();
    settleFrame();
}

void wordFillUp()
{
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    settleFrame();
}

void feedbackUp()
{
    wordFillUp();
    loadedScreen<FrmFill>()->cmdCheck->click();
    settleFrame();
}

void wordFillSolved()
{
    wordFillUp();
    emit loadedScreen<FrmFill>()->Image1->doubleClicked();
    settleFrame();
}

void congratulationsUp()
{
    wordFillSolved();
    loadedScreen<FrmFill>()->cmdCheck->click();
    settleFrame();
}

void endScreenUp()
{
    unloadScreen<FrmIntro>();
    showScreen<FrmEnd>();
    settleFrame();
}

void exitScreenFromWelcomeUp()
{
    // The same step as the act of the frmIntro Exit row, so the frmAbout rows begin where that one
    // ends.
    followMove(Happening::WelcomeExitChosen);
    settleFrame();
}

void emptyMainWindow()
{
    unloadScreen<FrmIntro>();
    settleFrame();
}

// Each move as the program's own move table carries it out.
std::function<void()> move(Happening what)
{
    // The value is captured by copy, as the function is kept in the static table long after this
    // call.
    return [what] { followMove(what); };
}

const std::vector<Move>& moveTable()
{
    static const std::vector<Move> moves{
        {"frmIntro Return, Yes: Unload frmIntro, Show frmTallowmere", welcomeUp,
         move(Happening::NameConfirmed)},
        {"frmIntro File, Exit: disable main, Show frmAbout", welcomeUp,
         move(Happening::WelcomeExitChosen)},
        {"frmTallowmere Check, 10: Unload it, Show frmFill", diagramUp,
         move(Happening::DiagramRight)},
        {"frmTallowmere File, Exit: Unload it, Show frmAbout", diagramUp,
         move(Happening::DiagramExitChosen)},
        {"frmTallowmere DblClick Image9: Unload it, Show frmFill", diagramUp,
         move(Happening::DiagramSkipped)},
        {"frmFill Check, some wrong: Show frmWrongBlank", wordFillUp, checkTheWordFill},
        {"frmFill Check, all right: Show frmSmiley", wordFillSolved, checkTheWordFill},
        {"frmWrongBlank Try Again: Unload it", feedbackUp, move(Happening::FeedbackClosed)},
        {"frmSmiley Print Text: Unload both, Show frmEnd", congratulationsUp,
         move(Happening::PagePrinted)},
        {"frmSmiley Do it again: empty blanks, back to frmFill", congratulationsUp,
         move(Happening::DoItAgainChosen)},
        {"frmSmiley Exit Program: Unload both, Show frmAbout", congratulationsUp,
         move(Happening::CongratulationsExitChosen)},
        {"frmEnd Try Again: Unload it, Show frmIntro", endScreenUp,
         move(Happening::EndTryAgainChosen)},
        {"frmEnd Exit Program: Unload it, Show frmAbout", endScreenUp,
         move(Happening::EndExitChosen)},
        {"frmAbout Restart: enable main, Unload it", exitScreenFromWelcomeUp,
         move(Happening::RestartChosen)},
        {"frmAbout Quit.: End", exitScreenFromWelcomeUp, move(Happening::QuitChosen)},
        {"MDITallowmere File, Exit: Show frmAbout", wordFillUp, move(Happening::MenuExitChosen)},
        {"MDITallowmere ReStart: Show frmIntro", emptyMainWindow,
         move(Happening::MenuRestartChosen)},
    };
    return moves;
}
