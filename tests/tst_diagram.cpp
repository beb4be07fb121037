/*
 * Drives the diagram screen with clicks, keys and menu choices, and checks its layout, its ten
 * right-or-wrong item flags, its score and the screen it leads to. A test opens the screen in a
 * fresh program through openDiagram, finds controls by their design names and compares them with
 * expected values, often from rows in a matching _data function. The flags and the score are
 * globals shared with the screen: the buttons change the flags, and the check turns them into a
 * score and a recorded message box. A check with all ten right unloads the diagram, so a test must
 * read what it needs from the screen before that.
 */
#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "shell/frm_about.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/colour.h"
#include "wordfill/frm_fill.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <map>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::TwipRect;

namespace {

// The one blue that the arrowheads, the shafts and the text of the reverse buttons are compared
// with, both as a property and as a pixel of the grabbed screen.
QColor blue()
{
    return toolkit::colour(0x00FF0000);
}

// Goes in by way of the name entry, as a pupil would, so the diagram loads with its usual start
// state. The reference holds only while the screen is loaded. Messages from the way in are dropped
// because tests count the boxes, and a check must leave exactly one.
FrmTallowmere& openDiagram(Program& program)
{
    enterName(program, QStringLiteral("Ann"), Answer::Yes);
    auto* diagram = loadedScreen<FrmTallowmere>();
    Q_ASSERT(diagram);
    // Only the diagram's own boxes are of interest from here on.
    program.dialogs.messages.clear();
    return *diagram;
}

// Settles after the click, so the caller can look at the score, the message box and the loaded
// screens at once. The result says only whether the menu entry could be clicked, not whether the
// arrangement was right. After a score of 10 the diagram is unloaded and the reference passed in
// must not be used again.
bool checkArrangement(FrmTallowmere& diagram)
{
    const bool clicked = clickMenu(diagram.menuBar(), QStringLiteral("&Check Arrangement"));
    Program::settle();
    return clicked;
}

// The addresses of the ten flags in the order of diagramFlags(), gathered once. It returns a
// reference to one static array, which flagsWith relies on: the iterators it subtracts come from
// separate calls and must belong to the same array.
const std::array<int*, 10>& itemFlags()
{
    static const std::array<int*, 10> all = [] {
        std::array<int*, 10> flags{};
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = diagramFlags()[i].flag;
        return flags;
    }();
    return all;
}

// A copy of the ten values at this moment. It does not follow the globals, so a list taken before
// a click can be compared with one taken after it.
QList<int> flags()
{
    QList<int> values;
    for (const int* flag : itemFlags())
        values << *flag;
    return values;
}

// The flags as they must be when one item's flag has changed and no other.
QList<int> flagsWith(QList<int> values, const int* changed)
{
    // The list came in by value, so only the copy is altered: the changed flag's place takes its
    // present value and the other nine keep their old ones. The pointer must be one of the ten in
    // itemFlags(), or the index would be 10, past the end of the list.
    const auto at = std::find(itemFlags().begin(), itemFlags().end(), changed);
    values[at - itemFlags().begin()] = *changed;
    return values;
}

// Enters the elements of a control array as "name(index)". Null elements are skipped, so gaps in
// an array make no entry and the size of the map counts controls that exist.
template <class T, std::size_t N>
void addElements(std::map<QString, const QObject*>& controls, const QString& name,
                 const std::array<T*, N>& elements)
{
    for (std::size_t i = 0; i < N; ++i)
        if (elements[i])
            controls[QStringLiteral("%1(%2)").arg(name).arg(i)] = elements[i];
}

// The lines of all six arrays in one map. It is sorted by name, so walking through it gives a
// fixed order that exactlySixArrowheadLinesAreHiddenAtLoad can compare with a written list.
std::map<QString, const QObject*> lines(const FrmTallowmere& d)
{
    std::map<QString, const QObject*> all;
    addElements(all, QStringLiteral("Line1"), d.Line1);
    addElements(all, QStringLiteral("Line2"), d.Line2);
    addElements(all, QStringLiteral("Line3"), d.Line3);
    addElements(all, QStringLiteral("Line4"), d.Line4);
    addElements(all, QStringLiteral("Line5"), d.Line5);
    addElements(all, QStringLiteral("Line6"), d.Line6);
    return all;
}

// Every control of the screen by its design name, array elements as "Shape1(5)".
std::map<QString, const QObject*> controls(const FrmTallowmere& d)
{
    std::map<QString, const QObject*> all = lines(d);
    addElements(all, QStringLiteral("Shape1"), d.Shape1);
    addElements(all, QStringLiteral("Shape2"), d.Shape2);
    addElements(all, QStringLiteral("Shape3"), d.Shape3);
    addElements(all, QStringLiteral("Shape4"), d.Shape4);
    addElements(all, QStringLiteral("Shape5"), d.Shape5);
    addElements(all, QStringLiteral("Panel3D1"), d.Panel3D1);
    // Controls that are not array elements are entered by hand. Looking up a name that is not in
    // the map makes at() throw, so a test row for another control needs an entry here first.
    const std::pair<const char*, const QObject*> single[] = {
        {"lblCond", d.lblCond},
        {"lblEvapor", d.lblEvapor},
        {"lbl3", d.lbl3},
        {"lbl4", d.lbl4},
        {"lbl5", d.lbl5},
        {"lbl6", d.lbl6},
        {"Label1", d.Label1},
        {"Image1", d.Image1},
        {"Image7", d.Image7},
        {"Image9", d.Image9},
        {"cmdCondens", d.cmdCondens},
        {"lblEvap", d.lblEvap},
        {"cmdReverse3", d.cmdReverse3},
        {"Command3D5", d.Command3D5},
    };
    for (const auto& [name, control] : single)
        all[QString::fromLatin1(name)] = control;
    return all;
}

// A label box with its "Next" button and its item flag.
struct LabelBox {
    toolkit::Label* box;
    toolkit::Command3D* next;
    // Points at the global itself, so reading it after a click gives the new value.
    int* flag;
};

// Pairs a box with its button and flag, which the names alone do not show: the button of lblEvapor
// is called lblEvap, and that of lbl6 is Command3D1. An unknown name makes at() throw.
LabelBox labelBox(FrmTallowmere& d, const QString& name)
{
    const std::map<QString, LabelBox> boxes{
        {"lblCond", {d.lblCond, d.cmdCondens, &gOkLblCond}},
        {"lblEvapor", {d.lblEvapor, d.lblEvap, &gOkLblEvapor}},
        {"lbl3", {d.lbl3, d.Command3D2, &gOkLbl3}},
        {"lbl4", {d.lbl4, d.Command3D3, &gOkLbl4}},
        {"lbl5", {d.lbl5, d.Command3D4, &gOkLbl5}},
        {"lbl6", {d.lbl6, d.Command3D1, &gOkLbl6}},
        {"Label1", {d.Label1, d.Command3D5, &gOkLabel1}},
    };
    return boxes.at(name);
}

// A reversible arrow with its button, its line array and its item flag.
struct Arrow {
    toolkit::Command3D* reverse;
    // Elements 0 to 3 are the strokes of both arrowheads; two are shown for one direction and the
    // other two for the opposite one.
    std::array<toolkit::Line*, 4> lines;
    int* flag;
};

// Only arrows 1, 2 and 5 can be reversed. Note that arrow 5 belongs to cmdReverse3, so button and
// line numbers do not match throughout.
Arrow arrow(FrmTallowmere& d, const QString& name)
{
    const std::map<QString, Arrow> arrows{
        {"arrow 1", {d.cmdReverse1, d.Line1, &gOkLine1}},
        {"arrow 2", {d.cmdReverse2, d.Line2, &gOkLine2}},
        {"arrow 5", {d.cmdReverse3, d.Line5, &gOkLine5}},
    };
    return arrows.at(name);
}

// Which strokes are shown, in element order, so that a direction can be written as four booleans,
// such as true, true, false, false for arrow 1 at load.
QList<bool> visibility(const std::array<toolkit::Line*, 4>& lines)
{
    QList<bool> shown;
    for (const toolkit::Line* line : lines)
        shown << line->isVisible();
    return shown;
}

// The place of an item in the client's list, where a lower number lies further in front. An item
// that is not in the list gets the list's size, which ranks it behind all the others.
qsizetype stackPosition(const FrmTallowmere& d, const QObject* item)
{
    const auto& items = d.client()->items();
    return std::find(items.begin(), items.end(), item) - items.begin();
}

QPoint centreOf(const toolkit::Item* item)
{
    return item->bounds().center().toPoint();
}

} // namespace

// The slots whose names end in _data fill the rows for the slot of the same name without that
// ending. Qt runs such a slot before init(), when no program exists, so rows hold names of
// controls and actions rather than pointers to them.
class TestDiagram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensAsItsOwnWindowWithItsMenu();
    void windowHoldsTheWholeLayout();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void labelBoxesLookAsDesigned_data();
    void labelBoxesLookAsDesigned();
    void buttonsLookAsDesigned();
    void hotspotLiesOverTheMansHead();
    void labelBoxesLieOverTheShaftsTheyInterrupt_data();
    void labelBoxesLieOverTheShaftsTheyInterrupt();
    void exactlySixArrowheadLinesAreHiddenAtLoad();
    void arrowsAreBlue();

    void tabGoesThroughTheButtonsInOrder();
    void spacePressesTheFocusedButton();

    void nextStepsThroughTheCycle_data();
    void nextStepsThroughTheCycle();
    void breathingAndDecayAreNeverRight();
    void captionOutsideItsCycleIsLeftAlone();
    void reverseArrowTurnsTheArrowRound_data();
    void reverseArrowTurnsTheArrowRound();
    void reversalGoesByElementZeroAlone();

    void loadSetsTheFlagsToTheMuddledLayout();
    void checkBelowTenSaysHardLuck_data();
    void checkBelowTenSaysHardLuck();
    void checkingAgainGivesTheSameScore();
    void sixteenClicksAndACheckLeadToTheWordFill();
    void wellDoneEnablesAWordFillLeftDisabled();
    void altCChecks();
    void fileExitLeadsToTheExitScreen();
    void hotspot_data();
    void hotspot();
    void laterVisitStartsMuddledAgain();

private:
    // Set by init() and dropped by cleanup(), so it is null while a _data slot runs.
    std::unique_ptr<Program> program;
};

// Qt calls this before each test and before each row of a test with data, so no row sees the
// clicks of the one before.
void TestDiagram::init()
{
    program = std::make_unique<Program>();
}

// Runs even when a check has failed and left the test early, so the old program is gone before the
// next one is made.
void TestDiagram::cleanup()
{
    program.reset();
}

void TestDiagram::opensAsItsOwnWindowWithItsMenu()
{
    FrmTallowmere& d = openDiagram(*program);
    QVERIFY(d.isWindow());
    QVERIFY(!d.isDocument());
    QVERIFY(d.isVisible());
    QVERIFY(!d.isMaximized());
    QCOMPARE(d.windowTitle(), QStringLiteral("Zelbrook's Tallowmere "));
    QCOMPARE(d.client()->background(), QColor(0, 255, 255));
    QCOMPARE(d.pos(), QPoint(6, 41));
    QCOMPARE(menuCaptions(d.menuBar()), (QStringList{"&File", "&Check Arrangement"}));
    // This entry of the menu bar has no menu below it: choosing it performs the check directly,
    // which is why checkArrangement clicks one caption only.
    QCOMPARE(d.mnuCheck->menu(), nullptr);
    QCOMPARE(d.mnuFile->actions().size(), 1);
    QCOMPARE(d.mnuFile->actions().first(), d.mnuExit);
    QCOMPARE(d.mnuExit->text(), QStringLiteral("E&xit"));
}

void TestDiagram::windowHoldsTheWholeLayout()
{
    FrmTallowmere& d = openDiagram(*program);
    // The lowest objects are the "Next" buttons of lbl6 and Label1; the widest the factory.
    const QRect client = d.client()->rect();
    QVERIFY(client.contains(d.Command3D5->geometry()));
    QVERIFY(client.contains(d.Command3D1->geometry()));
    // There are 15 twips to a pixel, so the client area must be at least 586 by 421 pixels. The
    // height comes from Command3D5, whose lower edge lies at 6135 + 180 = 6315 twips.
    QVERIFY(client.width() >= 8790 / 15);
    QVERIFY(client.height() >= 6315 / 15);
}

void TestDiagram::controlsStandWhereDesigned_data()
{
    // Positions are left, top, width and height in twips. At 15 twips to a pixel, lblCond at 495,
    // 2400, 1455, 315 stands at 33, 160 and measures 97 by 21 pixels.
    QTest::addColumn<QString>("control");
    QTest::addColumn<TwipRect>("twips");
    QTest::newRow("lblCond") << "lblCond" << TwipRect{495, 2400, 1455, 315};
    QTest::newRow("Label1") << "Label1" << TwipRect{5160, 5640, 1545, 495};
    QTest::newRow("Panel3D1(2)") << "Panel3D1(2)" << TwipRect{7110, 5505, 1665, 735};
    QTest::newRow("cmdCondens") << "cmdCondens" << TwipRect{1500, 2715, 450, 180};
    QTest::newRow("lblEvap, wider than the other Next buttons")
        << "lblEvap" << TwipRect{3150, 2715, 480, 180};
    QTest::newRow("cmdReverse3") << "cmdReverse3" << TwipRect{7095, 1140, 1215, 285};
    QTest::newRow("Command3D5, lowest of all") << "Command3D5" << TwipRect{6255, 6135, 450, 180};
    QTest::newRow("Image1") << "Image1" << TwipRect{2295, 3675, 1425, 960};
    QTest::newRow("Image7, stretched") << "Image7" << TwipRect{6105, 4530, 1080, 90};
    QTest::newRow("Image9") << "Image9" << TwipRect{3375, 3720, 255, 135};
    QTest::newRow("Shape1(0)") << "Shape1(0)" << TwipRect{1095, 600, 255, 1830};
    QTest::newRow("Shape2(3)") << "Shape2(3)" << TwipRect{2775, 2700, 255, 1185};
    QTest::newRow("Shape4(2)") << "Shape4(2)" << TwipRect{5655, 1080, 255, 1320};
}

void TestDiagram::controlsStandWhereDesigned()
{
    QFETCH(QString, control);
    QFETCH(TwipRect, twips);
    FrmTallowmere& d = openDiagram(*program);
    const QObject* found = controls(d).at(control);
    // Labels, shapes and images are items drawn by the client and keep fractional bounds, while
    // the buttons are widgets with whole-pixel geometry. Each kind is therefore compared with its
    // own conversion of the twips.
    if (const auto* item = qobject_cast<const toolkit::Item*>(found))
        QCOMPARE(item->bounds(), twips.toPixels());
    else
        QCOMPARE(qobject_cast<const QWidget*>(found)->geometry(), twips.toWholePixels());
}

void TestDiagram::labelBoxesLookAsDesigned_data()
{
    // Each row is named after its label box.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::newRow("lblCond") << QStringLiteral("Combustion") << 8.25;
    QTest::newRow("lblEvapor") << QStringLiteral("Respiration") << 9.75;
    QTest::newRow("lbl3") << QStringLiteral("Breathing") << 9.75;
    QTest::newRow("lbl4") << QStringLiteral("Decay") << 9.75;
    QTest::newRow("lbl5") << QStringLiteral("Photosynthesis") << 9.75;
    QTest::newRow("lbl6") << QStringLiteral("Macro-Organisms") << 8.25;
    QTest::newRow("Label1") << QStringLiteral("Rotting") << 8.25;
}

void TestDiagram::labelBoxesLookAsDesigned()
{
    // The row's tag doubles as the name of the box, so renaming a row changes which box is looked
    // up.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    FrmTallowmere& d = openDiagram(*program);
    const LabelBox parts = labelBox(d, name);
    const toolkit::LabelDesign& design = parts.box->design();
    QCOMPARE(parts.box->caption(), caption);
    QVERIFY(design.border);
    QVERIFY(design.wordWrap);
    QVERIFY(!design.transparent);
    // Only the horizontal part of the alignment is compared; the mask takes away any vertical
    // flag.
    QCOMPARE(design.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(design.backColour, QColor(Qt::white));
    QCOMPARE(design.foreColour, QColor(Qt::black));
    QCOMPARE(design.font.face, QStringLiteral("Times New Roman"));
    QCOMPARE(design.font.points, points);
    QVERIFY(design.font.bold);
    // Its "Next" button sits directly under it, touching its lower edge.
    const QRect button = parts.next->geometry();
    const QRectF box = parts.box->bounds();
    QCOMPARE(button.top(), qRound(box.bottom()));
    // QRect::right() is the last pixel inside, while QRectF::right() is the edge beyond it, hence
    // the strict comparison. The button of lblCond ends at the same edge as its box, at 1950 twips
    // or pixel 130: its right() is 129, which passes.
    QVERIFY(button.left() >= qRound(box.left()) && button.right() < qRound(box.right()));
}

void TestDiagram::buttonsLookAsDesigned()
{
    FrmTallowmere& d = openDiagram(*program);
    // All seven "Next" buttons, listed by hand because their names follow no pattern.
    for (toolkit::Command3D* next : {d.cmdCondens, d.lblEvap, d.Command3D2, d.Command3D3,
                                     d.Command3D4, d.Command3D1, d.Command3D5}) {
        QCOMPARE(next->text(), QStringLiteral("Next"));
        QCOMPARE(next->font(), toolkit::designFont({QStringLiteral("MS Serif"), 6}));
        QCOMPARE(next->textColour(), QColor(Qt::black));
    }
    for (toolkit::Command3D* reverse : {d.cmdReverse1, d.cmdReverse2, d.cmdReverse3}) {
        QCOMPARE(reverse->text(), QStringLiteral("Reverse Arrow"));
        QCOMPARE(reverse->font(), toolkit::designFont({QStringLiteral("MS Serif"), 8.25}));
        QCOMPARE(reverse->textColour(), blue());
    }
    const QStringList panels{"Carbon Dioxide in Atmosphere", "Death", "Peat, Coal, Oil and Gas"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.Panel3D1[i]->caption(), panels[i]);
    QCOMPARE(d.Panel3D1[2]->font(),
             toolkit::designFont({QStringLiteral("MS Sans Serif"), 9.75, true}));
}

void TestDiagram::hotspotLiesOverTheMansHead()
{
    FrmTallowmere& d = openDiagram(*program);
    QVERIFY(!d.Image9->hasPicture());
    QVERIFY(d.Image1->bounds().contains(d.Image9->bounds()));
    // The hotspot lies wholly within the cow picture, so it must be in front of it to be found by
    // a click at all; behind it, itemAt would give Image1.
    QVERIFY(stackPosition(d, d.Image9) < stackPosition(d, d.Image1));
    QCOMPARE(d.client()->itemAt(d.Image9->bounds().center()), d.Image9);
    // It draws nothing: the cow looks the same with and without it.
    const QImage withHotspot = d.client()->grab().toImage();
    d.Image9->setVisible(false);
    QCOMPARE(d.client()->grab().toImage(), withHotspot);
}

void TestDiagram::labelBoxesLieOverTheShaftsTheyInterrupt_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shaft");
    // Each pair names a box and a shaft whose bounds must overlap. lblEvapor has two rows because
    // two shafts run into it.
    for (const auto& [label, shaft] : {std::pair{"lblCond", "Shape1(0)"},
                                       {"lblEvapor", "Shape2(0)"},
                                       {"lblEvapor", "Shape2(3)"},
                                       {"lbl3", "Shape3(0)"},
                                       {"lbl4", "Shape4(0)"},
                                       {"lbl5", "Shape5(1)"},
                                       {"Label1", "Shape1(6)"}})
        QTest::addRow("%s over %s", label, shaft) << label << shaft;
}

void TestDiagram::labelBoxesLieOverTheShaftsTheyInterrupt()
{
    QFETCH(QString, label);
    QFETCH(QString, shaft);
    FrmTallowmere& d = openDiagram(*program);
    const auto all = controls(d);
    const auto* box = qobject_cast<const toolkit::Item*>(all.at(label));
    const auto* bar = qobject_cast<const toolkit::Item*>(all.at(shaft));
    // For lblCond and Shape1(0) the box covers pixel rows 160 to 181 and the shaft reaches down to
    // 162, so only a strip two pixels high is shared.
    const QRectF overlap = box->bounds().intersected(bar->bounds());
    QVERIFY2(!overlap.isEmpty(), "the shaft runs into the box");
    QVERIFY(stackPosition(d, box) < stackPosition(d, bar));
    // Where they overlap the box is drawn, not the blue shaft.
    const QPoint where(qFloor(overlap.center().x()), qFloor(overlap.top()));
    QVERIFY(d.client()->grab().toImage().pixelColor(where) != blue());
}

void TestDiagram::exactlySixArrowheadLinesAreHiddenAtLoad()
{
    FrmTallowmere& d = openDiagram(*program);
    QStringList hidden;
    for (const auto& [name, line] : lines(d))
        if (!qobject_cast<const toolkit::Line*>(line)->isVisible())
            hidden << name;
    // The hidden lines are the strokes for the other direction of the three reversible arrows, two
    // for each. The list must stay in name order, as the map yields it.
    QCOMPARE(hidden,
             (QStringList{"Line1(2)", "Line1(3)", "Line2(0)", "Line2(2)", "Line5(0)", "Line5(2)"}));
    // Guards the loop above: a line missing from its array would not be reported as hidden, but it
    // would lower this count.
    QCOMPARE(lines(d).size(), std::size_t{28});
}

void TestDiagram::arrowsAreBlue()
{
    FrmTallowmere& d = openDiagram(*program);
    for (const auto& [name, object] : lines(d)) {
        const auto* line = qobject_cast<const toolkit::Line*>(object);
        QCOMPARE(line->colour(), blue());
        QCOMPARE(line->widthPixels(), 10);
    }
    // A shaft is solid blue through and through.
    const QImage shown = d.client()->grab().toImage();
    // Two points are sampled on each shaft: one pixel in from the corner, where an outline of
    // another colour or a rounded corner would show, and the centre.
    for (const toolkit::Shape* shaft : {d.Shape1[0], d.Shape1[3], d.Shape2[3], d.Shape5[0]}) {
        QCOMPARE(shaft->fillColour(), blue());
        QCOMPARE(shown.pixelColor(shaft->bounds().topLeft().toPoint() + QPoint(1, 1)), blue());
        QCOMPARE(shown.pixelColor(centreOf(shaft)), blue());
    }
}

void TestDiagram::tabGoesThroughTheButtonsInOrder()
{
    FrmTallowmere& d = openDiagram(*program);
    // The ten buttons in tab order, with the first one repeated at the end so that the last Tab
    // proves the focus wraps round.
    const QList<QWidget*> order{d.cmdCondens, d.lblEvap,     d.Command3D2,  d.Command3D3,
                                d.Command3D4, d.cmdReverse1, d.cmdReverse2, d.cmdReverse3,
                                d.Command3D1, d.Command3D5,  d.cmdCondens};
    QCOMPARE(d.focusWidget(), order.first());
    // Starts at 1 because the first button has the focus as soon as the screen opens. The key goes
    // to whichever widget has the focus at that moment, so a wrong step is noticed at once.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        QCOMPARE(d.focusWidget(), order[i]);
    }
}

void TestDiagram::spacePressesTheFocusedButton()
{
    FrmTallowmere& d = openDiagram(*program);
    QTest::keyClick(d.focusWidget(), Qt::Key_Space);
    QCOMPARE(d.lblCond->caption(), QStringLiteral("Decay"));
    // Five Tabs lead from cmdCondens to cmdReverse1, the sixth button in the order. The arrow
    // points the right way at load, so pressing its button must take its flag from 1 to 0.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    QCOMPARE(d.focusWidget(), d.cmdReverse1);
    QTest::keyClick(d.focusWidget(), Qt::Key_Space);
    QVERIFY(!d.Line1[0]->isVisible());
    QCOMPARE(gOkLine1, 0);
}

void TestDiagram::nextStepsThroughTheCycle_data()
{
    QTest::addColumn<QString>("box");
    // How many clicks from the caption at load bring the right one; 0 means it is right already.
    // Together the seven boxes need 2 + 0 + 4 + 3 + 1 + 1 + 3 = 14 clicks.
    QTest::addColumn<int>("clicksToRight");
    // The caption at load, then the caption after each click, round to the start again.
    QTest::addColumn<QStringList>("captions");
    const QStringList process{"Respiration", "Breathing", "Photosynthesis", "Combustion", "Decay"};
    // Turns the cycle so that it begins at the start caption, then adds that caption again at the
    // end. From "Combustion" this gives Combustion, Decay, Respiration, Breathing, Photosynthesis,
    // Combustion, and two clicks reach "Respiration", the right one for lblCond. The start caption
    // must be in the cycle.
    const auto from = [](const QStringList& cycle, const QString& start) {
        QStringList round = cycle.mid(cycle.indexOf(start)) + cycle.mid(0, cycle.indexOf(start));
        return round << start;
    };
    QTest::newRow("lblCond") << "lblCond" << 2 << from(process, "Combustion");
    QTest::newRow("lblEvapor, right at load") << "lblEvapor" << 0 << from(process, "Respiration");
    QTest::newRow("lbl3") << "lbl3" << 4 << from(process, "Breathing");
    QTest::newRow("lbl4") << "lbl4" << 3 << from(process, "Decay");
    QTest::newRow("lbl5") << "lbl5" << 1 << from(process, "Photosynthesis");
    QTest::newRow("lbl6") << "lbl6" << 1 << QStringList{"Macro-Organisms",
                                                        "Decay Organisms",
                                                        "Decaying Insects",
                                                        "Decay",
                                                        "Bugs",
                                                        "Macro-Organisms"};
    QTest::newRow("Label1") << "Label1" << 3
                            << QStringList{"Rotting", "Fossil fuels quickly produced",
                                           "Deep-sea drilling", "Fossil fuels slowly produced",
                                           "Rotting"};
}

void TestDiagram::nextStepsThroughTheCycle()
{
    QFETCH(QString, box);
    QFETCH(int, clicksToRight);
    QFETCH(QStringList, captions);
    FrmTallowmere& d = openDiagram(*program);
    const LabelBox parts = labelBox(d, box);
    const QList<int> before = flags();
    // The last caption repeats the first, so the cycle is one shorter than the list. With six
    // captions, lbl3 is right after 4 clicks and wrong again after 5, since 5 % 5 is 0.
    const auto expectedFlag = [&](qsizetype clicks) {
        return clicks % (captions.size() - 1) == clicksToRight ? 1 : 0;
    };
    QCOMPARE(parts.box->caption(), captions.first());
    QCOMPARE(*parts.flag, expectedFlag(0));

    for (qsizetype i = 1; i < captions.size(); ++i) {
        clickWithoutSettling(parts.next);
        QCOMPARE(parts.box->caption(), captions.at(i));
        QCOMPARE(*parts.flag, expectedFlag(i));
        // A click changes its own box's flag and no other.
        QCOMPARE(flags(), flagsWith(before, parts.flag));
    }
    // Back at the caption it started from, with the flag it started with.
    QCOMPARE(*parts.flag, expectedFlag(0));
}

void TestDiagram::breathingAndDecayAreNeverRight()
{
    FrmTallowmere& d = openDiagram(*program);
    QStringList wrongOnes;
    for (const char* name : {"lblCond", "lblEvapor", "lbl3", "lbl4", "lbl5", "lbl6"}) {
        const LabelBox parts = labelBox(d, QString::fromLatin1(name));
        // Five clicks take each of these boxes once through its whole cycle. Label1 is left out
        // because its captions include neither word.
        for (int i = 0; i < 5; ++i) {
            clickWithoutSettling(parts.next);
            const QString caption = parts.box->caption();
            if (caption == QLatin1String("Breathing") || caption == QLatin1String("Decay")) {
                QCOMPARE(*parts.flag, 0);
                wrongOnes << QStringLiteral("%1 %2").arg(name, caption);
            }
        }
    }
    // Five boxes run through "Breathing", and "Decay" ends both the process and the
    // decomposer cycle.
    QCOMPARE(wrongOnes.size(), 11);
    QVERIFY(wrongOnes.contains(QStringLiteral("lbl6 Decay")));
}

void TestDiagram::captionOutsideItsCycleIsLeftAlone()
{
    FrmTallowmere& d = openDiagram(*program);
    // "Rotting" belongs to the fossil-fuel cycle, not to the process cycle of lblCond.
    d.lblCond->setCaption(QStringLiteral("Rotting"));
    // The flag is 0 at load, so it is set to 1 by hand: a click that judged the unknown caption
    // and marked it wrong would then show.
    gOkLblCond = 1;
    clickWithoutSettling(d.cmdCondens);
    QCOMPARE(d.lblCond->caption(), QStringLiteral("Rotting"));
    QCOMPARE(gOkLblCond, 1);

    d.Label1->setCaption(QStringLiteral("Respiration"));
    clickWithoutSettling(d.Command3D5);
    QCOMPARE(d.Label1->caption(), QStringLiteral("Respiration"));
    QCOMPARE(gOkLabel1, 0);
}

void TestDiagram::reverseArrowTurnsTheArrowRound_data()
{
    // In all three rows the flag is 1 exactly when element 0 is shown, both at load and after
    // reversing.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<bool>>("atLoad");
    QTest::addColumn<QList<bool>>("reversed");
    QTest::addColumn<int>("flagAtLoad");
    QTest::newRow("arrow 1: into the atmosphere, then into the decomposers")
        << "arrow 1" << QList<bool>{true, true, false, false}
        << QList<bool>{false, false, true, true} << 1;
    QTest::newRow("arrow 2: into the animals, then into the atmosphere")
        << "arrow 2" << QList<bool>{false, true, false, true}
        << QList<bool>{true, false, true, false} << 0;
    QTest::newRow("arrow 5: into the factory, then into the atmosphere")
        << "arrow 5" << QList<bool>{false, true, false, true}
        << QList<bool>{true, false, true, false} << 0;
}

void TestDiagram::reverseArrowTurnsTheArrowRound()
{
    QFETCH(QString, name);
    QFETCH(QList<bool>, atLoad);
    QFETCH(QList<bool>, reversed);
    QFETCH(int, flagAtLoad);
    FrmTallowmere& d = openDiagram(*program);
    const Arrow a = arrow(d, name);
    const QList<int> before = flags();
    QCOMPARE(visibility(a.lines), atLoad);
    QCOMPARE(*a.flag, flagAtLoad);

    clickWithoutSettling(a.reverse);
    QCOMPARE(visibility(a.lines), reversed);
    QCOMPARE(*a.flag, 1 - flagAtLoad);
    // The other nine flags must be untouched by the reversal.
    QCOMPARE(flags(), flagsWith(before, a.flag));

    clickWithoutSettling(a.reverse);
    QCOMPARE(visibility(a.lines), atLoad);
    QCOMPARE(*a.flag, flagAtLoad);
}

// Puts an arrow into a mixed state that the buttons never produce, to show that the click sets all
// four strokes from element 0 instead of turning each one over.
void TestDiagram::reversalGoesByElementZeroAlone()
{
    FrmTallowmere& d = openDiagram(*program);
    // A head half shown: element 0 hidden says the arrow points away from the atmosphere.
    d.Line1[0]->setVisible(false);
    clickWithoutSettling(d.cmdReverse1);
    // Turning each stroke over would have given true, false, true, true here. Setting them all
    // from the hidden element 0 restores the layout at load.
    QCOMPARE(visibility(d.Line1), (QList<bool>{true, true, false, false}));
    QCOMPARE(gOkLine1, 1);

    // Arrow 2 now shows elements 1, 2 and 3. Element 0 is still hidden, so the click shows 0 and 2
    // and hides 1 and 3, as it does from the normal state.
    d.Line2[2]->setVisible(true);
    clickWithoutSettling(d.cmdReverse2);
    QCOMPARE(visibility(d.Line2), (QList<bool>{true, false, true, false}));
    QCOMPARE(gOkLine2, 1);
}

void TestDiagram::loadSetsTheFlagsToTheMuddledLayout()
{
    // As an earlier visit might have left them.
    for (int* flag : itemFlags())
        *flag = *flag == 0 ? 1 : 0;
    // Set before the screen opens, like the flipped flags. Loading must overwrite the flags but
    // leave the score alone, since only a check counts it.
    gDiagramScore = 7;
    openDiagram(*program);
    // The two ones are lblEvapor and arrow 1, the items that are right as the screen opens.
    QCOMPARE(flags(), (QList<int>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}));
    QCOMPARE(gDiagramScore, 7);
}

void TestDiagram::checkBelowTenSaysHardLuck_data()
{
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<int>("score");
    // The score is the number of flags that are 1: two after loading, none once those two items
    // are undone, and nine when a solved diagram has one arrow turned back.
    QTest::newRow("straight after load") << "as loaded" << 2;
    QTest::newRow("lblEvap and cmdReverse1 undo the two right items") << "both undone" << 0;
    QTest::newRow("all right but arrow 5") << "all but arrow 5" << 9;
}

void TestDiagram::checkBelowTenSaysHardLuck()
{
    QFETCH(QString, arrangement);
    QFETCH(int, score);
    FrmTallowmere& d = openDiagram(*program);
    // Maps the name in the row to the clicks that make the arrangement. The clicks need the open
    // screen, which does not exist yet when the rows are filled.
    const std::map<QString, std::function<void()>> arrange{
        {"as loaded", [] {}},
        {"both undone",
         [&] {
             clickWithoutSettling(d.lblEvap);
             clickWithoutSettling(d.cmdReverse1);
         }},
        {"all but arrow 5",
         [&] {
             solveDiagram(d);
             clickWithoutSettling(d.cmdReverse3);
         }},
    };
    arrange.at(arrangement)();
    // Kept from before the check, to be compared afterwards: a failed check must not put the
    // diagram back to its start.
    const QStringList captions{d.lblCond->caption(), d.lbl3->caption(), d.Label1->caption()};
    const QList<bool> arrow5 = visibility(d.Line5);

    QVERIFY(checkArrangement(d));
    QCOMPARE(gDiagramScore, score);
    QCOMPARE(program->dialogs.messages.size(), 1);
    const toolkit::Message box = program->dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Hard Luck"));
    QCOMPARE(box.text, QStringLiteral("You got %1 out of 10.\n\nPress OK to try again").arg(score));
    QCOMPARE(box.buttons, toolkit::Buttons::Ok);
    QCOMPARE(box.icon, toolkit::Icon::None);
    // The screen stays as it was.
    QCOMPARE(loadedScreen<FrmTallowmere>(), &d);
    QVERIFY(d.isVisible());
    QCOMPARE((QStringList{d.lblCond->caption(), d.lbl3->caption(), d.Label1->caption()}), captions);
    QCOMPARE(visibility(d.Line5), arrow5);
    QCOMPARE(loadedScreen<FrmFill>(), nullptr);
}

// The score is counted afresh at each check and not added to the last one. Two clicks put lblCond
// right beside the two items right at load, so both boxes must say 3.
void TestDiagram::checkingAgainGivesTheSameScore()
{
    FrmTallowmere& d = openDiagram(*program);
    clickWithoutSettling(d.cmdCondens, 2);
    QVERIFY(checkArrangement(d));
    QVERIFY(checkArrangement(d));
    QCOMPARE(program->dialogs.messages.size(), 2);
    QCOMPARE(program->dialogs.messages[0].text, program->dialogs.messages[1].text);
    QVERIFY(program->dialogs.messages[1].text.startsWith(QStringLiteral("You got 3 out of 10.")));
}

void TestDiagram::sixteenClicksAndACheckLeadToTheWordFill()
{
    FrmTallowmere& d = openDiagram(*program);
    solveDiagram(d);
    // The sixteen clicks are 14 on the "Next" buttons and one each to reverse arrows 2 and 5;
    // arrow 1 is right from the start.
    QCOMPARE(flags(), QList<int>(10, 1));
    QVERIFY(checkArrangement(d));
    QCOMPARE(gDiagramScore, 10);
    QCOMPARE(program->dialogs.messages.size(), 1);
    const toolkit::Message box = program->dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Well Done!"));
    QCOMPARE(box.text, QStringLiteral("That's right!\n\nPress OK to go on to the next task."));
    QCOMPARE(box.buttons, toolkit::Buttons::Ok);
    QCOMPARE(box.icon, toolkit::Icon::None);
    // The diagram has gone by now, so nothing below may use d.
    QCOMPARE(loadedScreen<FrmTallowmere>(), nullptr);
    auto* fill = loadedScreen<FrmFill>();
    QVERIFY(fill);
    QVERIFY(fill->isShown());
    QVERIFY(fill->isEnabledFlag());
    QCOMPARE(mainWindow().activeDocument(), fill);
}

void TestDiagram::wellDoneEnablesAWordFillLeftDisabled()
{
    FrmTallowmere& d = openDiagram(*program);
    // As the congratulations screen leaves it while it is up.
    disableScreen<FrmFill>();
    solveDiagram(d);
    QVERIFY(checkArrangement(d));
    auto* fill = loadedScreen<FrmFill>();
    QVERIFY(fill && fill->isShown());
    // Being shown is not enough: a word fill left disabled would appear but take no input, so
    // finishing the diagram must enable it again.
    QVERIFY(fill->isEnabledFlag());
}

void TestDiagram::altCChecks()
{
    FrmTallowmere& d = openDiagram(*program);
    // The key goes to the window itself, not to a button, and reaches the check through the C
    // marked in the menu caption. The diagram is untouched and scores 2, hence "Hard Luck".
    QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
    Program::settle();
    QCOMPARE(program->dialogs.messages.size(), 1);
    QCOMPARE(program->dialogs.messages.first().title, QStringLiteral("Hard Luck"));
}

void TestDiagram::fileExitLeadsToTheExitScreen()
{
    FrmTallowmere& d = openDiagram(*program);
    // With all ten items right, leaving by the menu must still lead to the exit screen and not to
    // the word fill.
    solveDiagram(d);
    QVERIFY(clickMenu(d.menuBar(), QStringLiteral("&File"), QStringLiteral("E&xit")));
    Program::settle();
    QCOMPARE(loadedScreen<FrmTallowmere>(), nullptr);
    QVERIFY(loadedScreen<FrmAbout>() && requireScreen<FrmAbout>().isShown());
    QVERIFY(program->dialogs.messages.isEmpty());
    QCOMPARE(loadedScreen<FrmFill>(), nullptr);
    // Solving the diagram sets the flags only; without a check no score is counted.
    QCOMPARE(gDiagramScore, 0);
}

void TestDiagram::hotspot_data()
{
    QTest::addColumn<QString>("where");
    // The row is a double-click or a single one, and leaves says whether the word fill should
    // follow. Only a double-click on the head does that; the other rows change either the kind of
    // click or the place.
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("double-click on the man's head") << "head" << true << true;
    QTest::newRow("single click on the man's head") << "head" << false << false;
    QTest::newRow("double-click on the cow's body") << "body" << true << false;
    QTest::newRow("double-click on the man's legs") << "legs" << true << false;
}

void TestDiagram::hotspot()
{
    QFETCH(QString, where);
    QFETCH(bool, doubleClick);
    QFETCH(bool, leaves);
    FrmTallowmere& d = openDiagram(*program);
    // Moves two flags away from their values at load, lblEvapor to 0 and arrow 2 to 1. If the
    // shortcut reset the flags or marked them all right, the comparison below would show it.
    clickWithoutSettling(d.lblEvap);
    clickWithoutSettling(d.cmdReverse2);
    const QList<int> flagsBefore = flags();
    const QRectF cow = d.Image1->bounds();
    // Relative to the cow's corner the hotspot spans 72 to 89 across and 3 to 12 down. The body
    // point at 30, 30 misses it both ways; the legs point at 80, 55 is below it in the same
    // columns.
    const std::map<QString, QPoint> points{
        {"head", centreOf(d.Image9)},
        {"body", (cow.topLeft() + QPointF(30, 30)).toPoint()},
        {"legs", (cow.topLeft() + QPointF(80, 55)).toPoint()},
    };
    const QPoint at = points.at(where);
    if (doubleClick)
        QTest::mouseDClick(d.client(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(d.client(), Qt::LeftButton, {}, at);
    Program::settle();

    QVERIFY(program->dialogs.messages.isEmpty());
    // The flags are globals, so they can still be read after the diagram has been unloaded.
    QCOMPARE(flags(), flagsBefore);
    QCOMPARE(loadedScreen<FrmTallowmere>() == nullptr, leaves);
    auto* fill = loadedScreen<FrmFill>();
    QCOMPARE(fill != nullptr, leaves);
    if (leaves)
        QCOMPARE(mainWindow().activeDocument(), fill);
}

void TestDiagram::laterVisitStartsMuddledAgain()
{
    FrmTallowmere& first = openDiagram(*program);
    solveDiagram(first);
    QVERIFY(checkArrangement(first));
    // The first diagram is unloaded by the successful check, so the restart begins from the word
    // fill, and first must not be used from here on.
    QVERIFY(clickMainMenu(QStringLiteral("Re&Start")));
    FrmTallowmere& again = openDiagram(*program);
    QCOMPARE(again.lblCond->caption(), QStringLiteral("Combustion"));
    QCOMPARE(again.Label1->caption(), QStringLiteral("Rotting"));
    QCOMPARE(visibility(again.Line2), (QList<bool>{false, true, false, true}));
    QVERIFY(checkArrangement(again));
    // Opening the diagram again emptied the message list, so the last message belongs to this
    // second check. A score of 2 shows that the solved flags of the first visit were not carried
    // over.
    QCOMPARE(program->dialogs.messages.last().text,
             QStringLiteral("You got 2 out of 10.\n\nPress OK to try again"));
}

QTEST_MAIN(TestDiagram)
#include "tst_diagram.moc"
