#include "moves.h"

#include "diagram/tallowmere.h"
#include "program_in_process.h"
#include "reward/frmsmile.h"
#include "shell/frmabout.h"
#include "shell/frmend.h"
#include "shell/frmintro.h"
#include "shell/pupil_state.h"
#include "shell/screen_flow.h"
#include "wordfill/frmfill.h"
#include "wordfill/frmwrbla.h"

using namespace tallowmere;

namespace {

void checkTheWordFill()
{
    loadedScreen<FrmFill>()->cmdCheck->click();
}

} // namespace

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
    disableScreen<MDITallowmere>();
    showScreen<FrmAbout>();
    settleFrame();
}

void emptyMainWindow()
{
    unloadScreen<FrmIntro>();
    settleFrame();
}

const std::vector<Move>& moveTable()
{
    static const std::vector<Move> moves{
        {"frmIntro Return, Yes: Unload frmIntro, Show frmTallowmere", welcomeUp,
         [] {
             unloadScreen<FrmIntro>();
             showScreen<FrmTallowmere>();
         }},
        {"frmIntro File, Exit: disable main, Show frmAbout", welcomeUp,
         [] {
             disableScreen<MDITallowmere>();
             showScreen<FrmAbout>();
         }},
        {"frmTallowmere Check, 10: Unload it, Show frmFill", diagramUp,
         [] {
             unloadScreen<FrmTallowmere>();
             showScreen<FrmFill>();
             enableScreen<FrmFill>();
         }},
        {"frmTallowmere File, Exit: Unload it, Show frmAbout", diagramUp,
         [] {
             unloadScreen<FrmTallowmere>();
             showScreen<FrmAbout>();
         }},
        {"frmTallowmere DblClick Image9: Unload it, Show frmFill", diagramUp,
         [] {
             unloadScreen<FrmTallowmere>();
             showScreen<FrmFill>();
         }},
        {"frmFill Check, some wrong: Show frmWrongBlank", wordFillUp, checkTheWordFill},
        {"frmFill Check, all right: Show frmSmiley", wordFillSolved, checkTheWordFill},
        {"frmWrongBlank Try Again: Unload it", feedbackUp, [] { unloadScreen<FrmWrongBlank>(); }},
        {"frmSmiley Print Text: Unload both, Show frmEnd", congratulationsUp,
         [] {
             unloadScreen<FrmSmiley>();
             unloadScreen<FrmFill>();
             showScreen<FrmEnd>();
         }},
        {"frmSmiley Do it again: empty blanks, back to frmFill", congratulationsUp,
         [] {
             for (toolkit::TextBox* blank : useScreen<FrmFill>().blanks())
                 blank->setText(QString());
             unloadScreen<FrmSmiley>();
             enableScreen<FrmFill>();
             showScreen<FrmFill>();
             gGoes = 0;
         }},
        {"frmSmiley Exit Program: Unload both, Show frmAbout", congratulationsUp,
         [] {
             unloadScreen<FrmSmiley>();
             unloadScreen<FrmFill>();
             showScreen<FrmAbout>();
         }},
        {"frmEnd Try Again: Unload it, Show frmIntro", endScreenUp,
         [] {
             unloadScreen<FrmEnd>();
             showScreen<FrmIntro>();
         }},
        {"frmEnd Exit Program: Unload it, Show frmAbout", endScreenUp,
         [] {
             unloadScreen<FrmEnd>();
             showScreen<FrmAbout>();
         }},
        {"frmAbout Restart: enable main, Unload it", exitScreenFromWelcomeUp,
         [] {
             enableScreen<MDITallowmere>();
             unloadScreen<FrmAbout>();
         }},
        {"frmAbout Quit.: End", exitScreenFromWelcomeUp, [] { endProgram(); }},
        {"MDITallowmere File, Exit: Show frmAbout", wordFillUp, [] { showScreen<FrmAbout>(); }},
        {"MDITallowmere ReStart: Show frmIntro", emptyMainWindow, [] { showScreen<FrmIntro>(); }},
    };
    return moves;
}
