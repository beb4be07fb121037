/*
 * Lists the moves of the word fill and of its feedback screen. The rows follow two things through
 * repeated checks: goes, which rises by one with each check whatever the result, and the feedback
 * screen, which a check loads even when the answers are right. That is why a first check with all
 * answers right leaves the feedback hidden instead of not loaded, while feedback that was already
 * open stays open.
 */
#include "flow.h"
#include "reward/frm_smiley.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QTest>

using namespace tallowmere;

namespace {

FrmFill& wordFill()
{
    return requireScreen<FrmFill>();
}

void wordFillActive(Program&)
{
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

// The hidden spot over the "4." fills every blank with its answer.
void answerEveryBlank()
{
    FrmFill& fill = wordFill();
    QTest::mouseDClick(fill.client(), Qt::LeftButton, {}, fill.Image1->bounds().center().toPoint());
    Program::settle();
}

void checkAnswers(Program&)
{
    click(wordFill().cmdCheck);
}

// The blanks are still empty here, so this check fails, leaves goes at 1 and opens the feedback.
void wrongCheckMade(Program& p)
{
    wordFillActive(p);
    checkAnswers(p);
}

} // namespace

QList<FlowRow> wordFillRows()
{
    return {
        {"word fill: Load",
         [](Program& p) {
             // Raises goes to 1 before closing, so that the reset to 0 on the next load can be
             // seen.
             wrongCheckMade(p);
             unloadScreen<FrmFill>();
             Program::settle();
         },
         [](Program&) {
             showScreen<FrmFill>();
             Program::settle();
         },
         [](Snapshot& s) {
             s.fill = {Shown};
             s.activeDocument = QStringLiteral("Word Fill");
             s.goes = 0;
         }},
        {"word fill: Check Your Answers, a blank wrong", wordFillActive, checkAnswers,
         [](Snapshot& s) {
             s.goes = 1;
             s.wrongBlank = {Shown};
         }},
        {"word fill: Check Your Answers, a blank wrong, feedback already open", wrongCheckMade,
         checkAnswers, [](Snapshot& s) { s.goes = 2; }},
        {"word fill: Check Your Answers, all 13 right",
         [](Program& p) {
             wordFillActive(p);
             answerEveryBlank();
         },
         checkAnswers,
         [](Snapshot& s) {
             s.goes = 1;
             // Marking the blanks loads the feedback screen, and nothing shows it when all are
             // right.
             s.wrongBlank = {Hidden};
             s.smiley = {Shown};
             s.fill.enabled = false;
         }},
        {"word fill: Check Your Answers, all 13 right, feedback open",
         [](Program& p) {
             wrongCheckMade(p);
             answerEveryBlank();
         },
         checkAnswers,
         [](Snapshot& s) {
             // One wrong check while arranging and one right check now; the feedback was already
             // shown and must remain so.
             s.goes = 2;
             s.smiley = {Shown};
             s.fill.enabled = false;
         }},
        {"word fill: a wrong check after Do it again shows the hidden feedback",
         [](Program& p) {
             wordFillActive(p);
             answerEveryBlank();
             checkAnswers(p);
             // Empties the blanks and resets goes, so the next check is wrong and counts as the
             // first, with the feedback still loaded but hidden.
             click(requireScreen<FrmSmiley>().Command3D2);
         },
         checkAnswers,
         [](Snapshot& s) {
             s.goes = 1;
             s.wrongBlank = {Shown};
         }},
        {"feedback: Try Again", wrongCheckMade,
         [](Program&) { click(requireScreen<FrmWrongBlank>().cmdReTry); },
         [](Snapshot& s) { s.wrongBlank = {NotLoaded}; }},
        {"feedback: closed by its frame", wrongCheckMade,
         [](Program&) {
             requireScreen<FrmWrongBlank>().close();
             Program::settle();
         },
         [](Snapshot& s) { s.wrongBlank = {NotLoaded}; }},
    };
}
