/*
 * Lists the moves of the diagram screen as rows, each a starting state, one event and the change
 * expected in the snapshot. The helpers build on one another: diagramOpen goes in through the
 * welcome screen with a confirmed name, and diagramSolved adds the solving clicks. Fields that a
 * row leaves alone must come out unchanged, so each expectation also checks what the event does
 * not touch.
 */
#include "diagram/frm_tallowmere.h"
#include "flow.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "steps.h"

#include <QTest>

using namespace tallowmere;
using toolkit::Answer;

namespace {

FrmTallowmere& diagram()
{
    return requireScreen<FrmTallowmere>();
}

void diagramOpen(Program& program)
{
    enterName(program, QStringLiteral("Ann"), Answer::Yes);
}

void diagramSolved(Program& program)
{
    diagramOpen(program);
    solveDiagram(diagram());
}

QList<int> itemFlags()
{
    QList<int> flags;
    for (const DiagramFlag& item : diagramFlags())
        flags << *item.flag;
    return flags;
}

// QVERIFY leaves only the function it stands in, so a menu item that is not found skips the
// settling here but does not stop the caller.
void checkArrangement(Program&)
{
    QVERIFY(clickMenu(diagram().menuBar(), QStringLiteral("&Check Arrangement")));
    Program::settle();
}

} // namespace

QList<FlowRow> diagramRows()
{
    return {
        {"diagram: Load, after a visit that left every flag the other way",
         [](Program&) {
             // Turns each flag to its opposite, so that a value which happened to be right
             // beforehand cannot hide a load that fails to set it.
             for (const DiagramFlag& item : diagramFlags())
                 *item.flag = *item.flag == 0 ? 1 : 0;
         },
         [](Program&) {
             showScreen<FrmTallowmere>();
             Program::settle();
             // Two flags start at 1, which is why an untouched diagram scores 2 in the row for a
             // low score below.
             QCOMPARE(itemFlags(), (QList<int>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
         },
         [](Snapshot& s) { s.diagram = {Shown}; }},
        {"diagram: Check Arrangement, score 10", diagramSolved, checkArrangement,
         [](Snapshot& s) {
             s.diagramScore = 10;
             s.diagram = {NotLoaded};
             s.fill = {Shown};
             s.activeDocument = QStringLiteral("Word Fill");
         }},
        {"diagram: Check Arrangement, score below 10", diagramOpen, checkArrangement,
         [](Snapshot& s) { s.diagramScore = 2; }},
        {"diagram: File, Exit", diagramSolved,
         [](Program&) {
             QVERIFY(
                 clickMenu(diagram().menuBar(), QStringLiteral("&File"), QStringLiteral("E&xit")));
             Program::settle();
         },
         [](Snapshot& s) {
             s.diagram = {NotLoaded};
             s.about = {Shown};
             s.main.enabled = false;
         }},
        {"diagram: double-click on Image9", diagramOpen,
         [](Program&) {
             FrmTallowmere& d = diagram();
             // The double-click is sent to the form's client area at the middle of Image9's
             // bounds.
             QTest::mouseDClick(d.client(), Qt::LeftButton, {},
                                d.Image9->bounds().center().toPoint());
             Program::settle();
         },
         [](Snapshot& s) {
             s.diagram = {NotLoaded};
             s.fill = {Shown};
             s.activeDocument = QStringLiteral("Word Fill");
         }},
        {"diagram: closed by its frame", diagramOpen,
         [](Program&) {
             diagram().close();
             Program::settle();
         },
         [](Snapshot& s) { s.diagram = {NotLoaded}; }},
    };
}
