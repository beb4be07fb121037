/*
 * Lists the moves of the congratulations screen: going round again, leaving the program and
 * printing behind a password. Most starting states come from congratulationsUp, which fills in the
 * answers with the hidden spot and makes one check, so goes stands at 1 when the event fires.
 * Replies to the boxes are set before the click that opens them. A row with an empty expectation
 * requires the whole snapshot to stay as it was.
 */
#include "flow.h"
#include "reward/frm_smiley.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "steps.h"
#include "wordfill/frm_fill.h"

#include <QTest>

using namespace tallowmere;

namespace {

void wordFillActive(Program&)
{
    // The welcome screen goes first, so that the word fill is the only document and therefore the
    // active child.
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

// The word fill solved with its hidden fill-in spot and checked.
void congratulationsUp(Program& p)
{
    wordFillActive(p);
    auto& fill = requireScreen<FrmFill>();
    QTest::mouseDClick(fill.client(), Qt::LeftButton, {}, fill.Image1->bounds().center().toPoint());
    click(fill.cmdCheck);
}

FrmSmiley& smiley()
{
    return requireScreen<FrmSmiley>();
}

} // namespace

QList<FlowRow> rewardRows()
{
    return {
        {"congratulations: Load", wordFillActive,
         [](Program&) {
             showScreen<FrmSmiley>();
             Program::settle();
         },
         [](Snapshot& s) {
             s.smiley = {Shown};
             // Only the word fill is disabled; the main window stays usable, which the row with
             // the welcome screen on top depends on.
             s.fill.enabled = false;
         }},
        {"congratulations: Do it again", congratulationsUp,
         [](Program&) { click(smiley().Command3D2); },
         [](Snapshot& s) {
             s.smiley = {NotLoaded};
             s.fill.enabled = true;
             // The single check made while arranging had raised this to 1.
             s.goes = 0;
         }},
        {"congratulations: Do it again with the welcome screen over the word fill",
         [](Program& p) {
             congratulationsUp(p);
             QVERIFY(clickMainMenu(QStringLiteral("Re&Start")));
         },
         [](Program&) { click(smiley().Command3D2); },
         [](Snapshot& s) {
             s.smiley = {NotLoaded};
             s.fill.enabled = true;
             s.goes = 0;
             // The welcome screen stays open, since the row does not change intro, but the word
             // fill must come back on top of it.
             s.activeDocument = QStringLiteral("Word Fill");
         }},
        {"congratulations: Exit Program", congratulationsUp,
         [](Program&) { click(smiley().Command3D3); },
         [](Snapshot& s) {
             s.smiley = {NotLoaded};
             s.fill = {NotLoaded};
             s.activeDocument.clear();
             s.about = {Shown};
             s.main.enabled = false;
         }},
        {"congratulations: Print Text, right password, page printed", congratulationsUp,
         [](Program& p) {
             p.dialogs.type(QStringLiteral("QX7"));
             click(smiley().Command3D1);
             QCOMPARE(p.printed.size(), 1);
         },
         [](Snapshot& s) {
             s.smiley = {NotLoaded};
             s.fill = {NotLoaded};
             s.activeDocument.clear();
             s.end = {Shown};
         }},
        {"congratulations: Print Text, wrong password, Cancel", congratulationsUp,
         [](Program& p) {
             // Differs from the accepted password only in case, so this also pins down that the
             // comparison is case-sensitive.
             p.dialogs.type(QStringLiteral("qx7"));
             p.dialogs.answer(toolkit::Answer::Cancel);
             click(smiley().Command3D1);
             QVERIFY(p.printed.isEmpty());
         },
         [](Snapshot&) {}},
        {"congratulations: Print Text, password box cancelled", congratulationsUp,
         [](Program& p) {
             p.dialogs.type(QString());
             click(smiley().Command3D1);
             QVERIFY(p.printed.isEmpty());
             // Cancelling must end the attempt silently, unlike a wrong password, which brings up
             // a message box.
             QVERIFY(p.dialogs.messages.isEmpty());
         },
         [](Snapshot&) {}},
        {"congratulations: Print Text, the printer fails", congratulationsUp,
         [](Program& p) {
             p.printerFailure = RecordingPrintJob::Failure::AtEnd;
             p.dialogs.type(QStringLiteral("QX7"));
             click(smiley().Command3D1);
             QVERIFY(p.printed.isEmpty());
             // A failed print is told in exactly one box and leaves the screens as they were, so
             // the pupil can try once more.
             QCOMPARE(p.dialogs.messages.size(), 1);
         },
         [](Snapshot&) {}},
    };
}
