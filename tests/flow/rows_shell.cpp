/*
 * Lists the moves of the welcome screen, the exit screen, the end screen and the main window's own
 * menu. Rows on the welcome screen start from the program as it comes up; the others first close
 * that screen or go through File, Exit. The exit screen and the main window are linked throughout:
 * while the first is shown the second is disabled, and leaving by Restart or by the frame enables
 * it again. Quitting is expected through afterEnd, which keeps the shared values and drops the
 * screens.
 */
#include "flow.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"
#include "steps.h"
#include "wordfill/frm_fill.h"

#include <QTest>

using namespace tallowmere;
using toolkit::Answer;

namespace {

// For rows that start from the state the program comes up in.
void nothing(Program&) {}

void exitFromWelcome(Program&)
{
    QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit")));
}

void wordFillActive(Program&)
{
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

// Reaches the end screen directly, without a solved word fill or a printed page, so no document is
// open in these rows.
void endScreenUp(Program&)
{
    unloadScreen<FrmIntro>();
    showScreen<FrmEnd>();
    Program::settle();
}

} // namespace

QList<FlowRow> shellRows()
{
    return {
        {"welcome: Return on a name, Yes", nothing,
         [](Program& p) { enterName(p, QStringLiteral("  Ann and Bo "), Answer::Yes); },
         [](Snapshot& s) {
             // The outer spaces are cut and the inner ones kept: "  Ann and Bo " becomes "Ann and
             // Bo".
             s.pupilNames = QStringLiteral("Ann and Bo");
             s.intro = {NotLoaded};
             s.diagram = {Shown};
             s.activeDocument.clear();
         }},
        {"welcome: Return on a name, No", nothing,
         [](Program& p) { enterName(p, QStringLiteral("Ann"), Answer::No); },
         [](Snapshot& s) { s.pupilNames = QStringLiteral("Ann"); }},
        {"welcome: Return on spaces only", nothing,
         [](Program& p) { enterName(p, QStringLiteral("   "), Answer::Yes); }, [](Snapshot&) {}},
        {"welcome: Return on spaces after a declined name",
         [](Program& p) { enterName(p, QStringLiteral("Ann"), Answer::No); },
         [](Program& p) {
             // Empties the box of the declined name, so that the single space is all there is when
             // Return is pressed.
             useScreen<FrmIntro>().txtName->clear();
             enterName(p, QStringLiteral(" "), Answer::Yes);
         },
         [](Snapshot& s) { s.pupilNames.clear(); }},
        {"welcome: File, Exit", nothing, exitFromWelcome,
         [](Snapshot& s) {
             s.main.enabled = false;
             s.about = {Shown};
         }},
        {"exit screen: Restart", exitFromWelcome,
         [](Program&) { click(useScreen<FrmAbout>().Command2); },
         [](Snapshot& s) {
             s.main.enabled = true;
             // The welcome screen was open underneath all along, so neither intro nor the active
             // document changes.
             s.about = {NotLoaded};
         }},
        {"exit screen: Quit.", exitFromWelcome,
         [](Program&) { click(useScreen<FrmAbout>().Command1); },
         [](Snapshot& s) { s = s.afterEnd(); }},
        {"exit screen: closed by its frame", exitFromWelcome,
         [](Program&) {
             useScreen<FrmAbout>().close();
             Program::settle();
         },
         [](Snapshot& s) {
             s.main.enabled = true;
             s.about = {NotLoaded};
         }},
        {"main window: File, Exit with the word fill active", wordFillActive,
         [](Program&) { QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit"))); },
         [](Snapshot& s) {
             s.main.enabled = false;
             s.about = {Shown};
         }},
        {"main window: File, Exit with no child open",
         [](Program&) {
             // With the only document closed, the menu used is the main window's own and not one
             // belonging to a child.
             unloadScreen<FrmIntro>();
             Program::settle();
         },
         [](Program&) { QVERIFY(clickMainMenu(QStringLiteral("&File"), QStringLiteral("E&xit"))); },
         [](Snapshot& s) {
             s.main.enabled = false;
             s.about = {Shown};
         }},
        {"main window: ReStart over the word fill", wordFillActive,
         [](Program&) { QVERIFY(clickMainMenu(QStringLiteral("Re&Start"))); },
         [](Snapshot& s) {
             // The word fill is not closed by this: it stays shown, and the welcome screen merely
             // becomes the active child above it.
             s.intro = {Shown};
             s.activeDocument = QStringLiteral("Welcome!");
         }},
        {"main window: ReStart with no child open",
         [](Program&) {
             unloadScreen<FrmIntro>();
             Program::settle();
         },
         [](Program&) { QVERIFY(clickMainMenu(QStringLiteral("Re&Start"))); },
         [](Snapshot& s) {
             s.intro = {Shown};
             s.activeDocument = QStringLiteral("Welcome!");
         }},
        {"end screen: Try Again", endScreenUp,
         [](Program&) { click(useScreen<FrmEnd>().Command3D2); },
         [](Snapshot& s) {
             s.end = {NotLoaded};
             s.intro = {Shown};
             // No document was open before, so the welcome screen is loaded afresh and becomes the
             // active child.
             s.activeDocument = QStringLiteral("Welcome!");
         }},
        {"end screen: Exit Program", endScreenUp,
         [](Program&) { click(useScreen<FrmEnd>().Command3D1); },
         [](Snapshot& s) {
             s.end = {NotLoaded};
             s.about = {Shown};
             s.main.enabled = false;
         }},
        {"main window: closed by its frame", nothing,
         [](Program&) {
             mainWindow().close();
             Program::settle();
         },
         [](Snapshot& s) { s = s.afterEnd(); }},
    };
}
