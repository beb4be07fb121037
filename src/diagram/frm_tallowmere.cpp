#include "frm_tallowmere.h"

#include "caption_cycles.h"
#include "state/artwork.h"
#include "state/happenings.h"
#include "state/pupil_state.h"
#include "state/settings_table.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "toolkit/dialogs.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The diagram's title; "Zelbrook" is the maker's name.
        .caption = FrmTallowmere::tr("Zelbrook's Tallowmere "),
        .geometry = {90, 615, 9450, 6525},
        .background = colour(0x00FFFF00),
        .icon = artwork::programIcon,
    };
}

QColor arrowBlue()
{
    return colour(0x00FF0000);
}

// A label box of the diagram: bordered, centred bold text wrapped within the box.
Label* labelBox(Surface* s, const TwipRect& rect, const QString& caption, qreal points,
                const QColor& back)
{
    return new Label(s, {.rect = rect,
                         .caption = caption,
                         .font = times(points, true),
                         .backColour = back,
                         .border = true,
                         .alignment = Qt::AlignHCenter,
                         .wordWrap = true});
}

// The straight part of an arrow: a solid blue bar.
Shape* shaft(Surface* s, const TwipRect& rect)
{
    return new Shape(
        s, {.rect = rect, .filled = true, .fillColour = arrowBlue(), .borderColour = arrowBlue()});
}

// One side of an arrowhead, or a diagonal shaft.
Line* arrowLine(Surface* s, TwipPoint from, TwipPoint to, bool visible = true)
{
    return new Line(
        s, {.from = from, .to = to, .colour = arrowBlue(), .widthPixels = 10, .visible = visible});
}

constexpr bool hidden = false;
constexpr bool stretched = true;

Image* picture(Surface* s, const TwipRect& rect, const QString& svg, bool stretch = false)
{
    return new Image(s, {.rect = rect, .picture = {.svg = svg}, .stretch = stretch});
}

Command3D* nextButton(Surface* s, const TwipRect& rect)
{
    return new Command3D(s, {.rect = rect,
                             .caption =
                                 //: The tiny button under each label box that steps its caption
                                 //: on: about 4 letters.
                             FrmTallowmere::tr("Next"),
                             .font = {QStringLiteral("MS Serif"), 6}});
}

Command3D* reverseButton(Surface* s, const TwipRect& rect)
{
    return new Command3D(s, {.rect = rect,
                             //: The small button beside an arrow that turns it round, about 14
                             //: letters.
                             .caption = FrmTallowmere::tr("Reverse Arrow"),
                             .font = {QStringLiteral("MS Serif"), 8.25},
                             .textColour = arrowBlue()});
}

Panel3D* node(Surface* s, const TwipRect& rect, const QString& caption, qreal points)
{
    return new Panel3D(s, {.rect = rect,
                           .caption = caption,
                           .font = {QStringLiteral("MS Sans Serif"), points, true}});
}

// Steps a label box on to the next caption of its cycle and records whether it is now right.
// A caption from outside the cycle is left alone, flag and all.
void stepLabel(Label* box, const QStringList& cycle, const QString& right, int& flag)
{
    const std::optional<QString> next = captionAfter(cycle, box->caption());
    if (!next)
        return;
    box->setCaption(*next);
    flag = *next == right ? 1 : 0;
}

// Turns a reversible arrow round. Its direction is read from element 0 alone, which always
// belongs to the head at the atmosphere end.
void reverseArrow(const std::array<Line*, 4>& line, std::array<int, 2> atmosphereHead,
                  std::array<int, 2> otherHead, int& flag)
{
    const bool intoAtmosphere = line[0]->isVisible();
    for (int element : atmosphereHead)
        line[element]->setVisible(!intoAtmosphere);
    for (int element : otherHead)
        line[element]->setVisible(intoAtmosphere);
    flag = intoAtmosphere ? 0 : 1;
}

int itemsRight()
{
    int right = 0;
    for (const DiagramFlag& item : diagramFlags())
        right += *item.flag;
    return right;
}

} // namespace

FrmTallowmere::FrmTallowmere() : Form(formDesign())
{
    createDrawnItems();
    createPanels();
    createButtons();
    createMenu();
    connectEvents();
    describeForScreenReaders();
    // The stored window is too short for the lowest row of buttons.
    fitClientToLayout();
    // Forty arrows and outlines, drawn again at every repaint of a button over them otherwise.
    client()->keepDrawnLayerOnceQuiet();
    cmdCondens->setFocus();
}

void FrmTallowmere::createDrawnItems()
{
    Surface* s = client();
    const QColor white = colour(0x00FFFFFF);

    // Topmost first: every label box lies over the shafts it interrupts, and the hotspot over
    // the man's head lies over the cow.
    Shape1[5] = shaft(s, {4965, 5760, 195, 255});
    lbl6 = labelBox(s, {375, 5760, 1650, 255}, tr("Macro-Organisms"), 8.25, SystemColour::window);
    Image9 = new Image(s, {.rect = {3375, 3720, 255, 135}});
    Line6[11] = arrowLine(s, {6825, 6075}, {7185, 5925});
    Line6[10] = arrowLine(s, {7185, 5850}, {6825, 5670});
    Line6[9] = arrowLine(s, {4485, 5415}, {4830, 5340});
    Line6[8] = arrowLine(s, {4485, 5415}, {4530, 5070});
    Line6[7] = arrowLine(s, {4080, 5445}, {3705, 5370});
    Line6[6] = arrowLine(s, {4080, 5445}, {3960, 5085});
    Label1 = labelBox(s, {5160, 5640, 1545, 495}, tr("Rotting"), 8.25, SystemColour::window);
    Line6[5] = arrowLine(s, {4080, 5445}, {3120, 4605});
    Line6[3] = arrowLine(s, {4455, 5445}, {5295, 4605});
    Line6[1] = arrowLine(s, {7755, 5025}, {7995, 4665});
    Line6[2] = arrowLine(s, {8235, 5025}, {7995, 4665});
    Line6[0] = arrowLine(s, {2160, 5880}, {2535, 6135});
    Line6[4] = arrowLine(s, {2175, 5865}, {2535, 5625});
    Shape1[3] = shaft(s, {2295, 5745, 1350, 255});
    Line5[3] = arrowLine(s, {7695, 2640}, {7455, 2280});
    Line5[1] = arrowLine(s, {7680, 2640}, {7920, 2280});
    lblEvapor = labelBox(s, {2175, 2400, 1455, 315}, tr("Respiration"), 9.75, white);
    Shape2[3] = shaft(s, {2775, 2700, 255, 1185});
    Line2[3] = arrowLine(s, {2655, 3600}, {2895, 3960});
    Line2[1] = arrowLine(s, {3135, 3600}, {2895, 3960});
    Line1[3] = arrowLine(s, {1215, 4920}, {975, 4560}, hidden);
    Line1[2] = arrowLine(s, {1215, 4920}, {1455, 4560}, hidden);
    Shape5[2] = shaft(s, {7575, 1860, 255, 675});
    Shape1[2] = shaft(s, {1095, 2715, 255, 2100});
    Line5[0] = arrowLine(s, {6975, 720}, {7335, 480}, hidden);
    Line5[2] = arrowLine(s, {6975, 720}, {7335, 960}, hidden);
    Shape5[0] = shaft(s, {7095, 600, 495, 255});
    Line4[0] = arrowLine(s, {6015, 3000}, {5775, 3360});
    Line4[2] = arrowLine(s, {5535, 3000}, {5775, 3360});
    lbl4 = labelBox(s, {5100, 2400, 1455, 315}, tr("Decay"), 9.75, SystemColour::window);
    Shape4[0] = shaft(s, {5655, 2700, 255, 555});
    Shape3[1] = shaft(s, {4695, 2220, 255, 1275});
    Line2[0] = arrowLine(s, {2895, 1110}, {2655, 1470}, hidden);
    Line2[2] = arrowLine(s, {2895, 1110}, {3135, 1470}, hidden);
    Line1[1] = arrowLine(s, {1815, 960}, {2175, 720});
    Line1[0] = arrowLine(s, {1815, 480}, {2175, 720});
    Shape1[1] = shaft(s, {1335, 600, 735, 255});
    lbl5 = labelBox(s, {7020, 1545, 1455, 315}, tr("Photosynthesis"), 9.75, white);
    lbl3 = labelBox(s, {4065, 1905, 1455, 315}, tr("Breathing"), 9.75, white);
    Image8 = picture(s, {420, 4980, 1590, 720}, artwork::diagramDecomposers);
    Image7 = picture(s, {6105, 4530, 1080, 90}, artwork::groundTreeRight, stretched);
    Image6 = picture(s, {7485, 1950, 795, 1410}, artwork::diagramSmoke);
    Image5 = picture(s, {7200, 3330, 1590, 1275}, artwork::diagramFactory);
    Image4 = picture(s, {4335, 2625, 2040, 1995}, artwork::diagramTree);
    Image3 = picture(s, {3645, 4545, 1275, 75}, artwork::groundTreeLeft);
    Image2 = picture(s, {750, 4515, 1650, 105}, artwork::groundLeft);
    Image1 = picture(s, {2295, 3675, 1425, 960}, artwork::diagramCow);
    lblCond = labelBox(s, {495, 2400, 1455, 315}, tr("Combustion"), 8.25, white);
    Line3[0] = arrowLine(s, {4815, 1110}, {4575, 1470});
    Line3[1] = arrowLine(s, {4815, 1110}, {5055, 1470});
    Shape4[2] = shaft(s, {5655, 1080, 255, 1320});
    Shape1[0] = shaft(s, {1095, 600, 255, 1830});
    Shape3[0] = shaft(s, {4680, 1215, 255, 720});
    Shape5[1] = shaft(s, {7575, 600, 255, 975});
    Shape2[0] = shaft(s, {2775, 1215, 255, 1200});
    Shape1[4] = shaft(s, {7875, 4785, 255, 735});
    Shape1[6] = shaft(s, {6690, 5760, 390, 255});
}

void FrmTallowmere::createPanels()
{
    Surface* s = client();
    //: The big panel across the top of the diagram: the air.
    const QString air = tr("Carbon Dioxide in Atmosphere");
    Panel3D1[0] = node(s, {2175, 360, 4815, 735}, air, 13.5);
    Panel3D1[1] = node(s, {3615, 5520, 1350, 735}, tr("Death"), 13.5);
    Panel3D1[2] = node(s, {7110, 5505, 1665, 735}, tr("Peat, Coal, Oil and Gas"), 9.75);
}

void FrmTallowmere::createButtons()
{
    Surface* s = client();
    // Created in focus order: Tab goes through the buttons as they are listed here.
    cmdCondens = nextButton(s, {1500, 2715, 450, 180});
    lblEvap = nextButton(s, {3150, 2715, 480, 180});
    Command3D2 = nextButton(s, {4065, 2220, 450, 180});
    Command3D3 = nextButton(s, {6105, 2715, 450, 180});
    Command3D4 = nextButton(s, {8025, 1860, 450, 180});
    cmdReverse1 = reverseButton(s, {615, 1920, 1215, 285});
    cmdReverse2 = reverseButton(s, {2295, 1920, 1215, 285});
    cmdReverse3 = reverseButton(s, {7095, 1140, 1215, 285});
    Command3D1 = nextButton(s, {1575, 6015, 450, 180});
    Command3D5 = nextButton(s, {6255, 6135, 450, 180});
}

void FrmTallowmere::createMenu()
{
    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuExit = mnuFile->addAction(tr("E&xit"));
    //: The diagram's menu command that counts the right items; the welcome screen names it.
    mnuCheck = menuBar()->addAction(tr("&Check Arrangement"));
}

void FrmTallowmere::connectEvents()
{
    connect(cmdCondens, &QAbstractButton::clicked, this, &FrmTallowmere::cmdCondens_Click);
    connect(lblEvap, &QAbstractButton::clicked, this, &FrmTallowmere::lblEvap_Click);
    connect(Command3D2, &QAbstractButton::clicked, this, &FrmTallowmere::Command3D2_Click);
    connect(Command3D3, &QAbstractButton::clicked, this, &FrmTallowmere::Command3D3_Click);
    connect(Command3D4, &QAbstractButton::clicked, this, &FrmTallowmere::Command3D4_Click);
    connect(Command3D1, &QAbstractButton::clicked, this, &FrmTallowmere::Command3D1_Click);
    connect(Command3D5, &QAbstractButton::clicked, this, &FrmTallowmere::Command3D5_Click);
    connect(cmdReverse1, &QAbstractButton::clicked, this, &FrmTallowmere::cmdReverse1_Click);
    connect(cmdReverse2, &QAbstractButton::clicked, this, &FrmTallowmere::cmdReverse2_Click);
    connect(cmdReverse3, &QAbstractButton::clicked, this, &FrmTallowmere::cmdReverse3_Click);
    connect(mnuCheck, &QAction::triggered, this, &FrmTallowmere::mnuCheck_Click);
    connect(mnuExit, &QAction::triggered, this, &FrmTallowmere::mnuExit_Click);
    connect(Image9, &Item::doubleClicked, this, &FrmTallowmere::Image9_DblClick);
}

// A listener needs in words what the diagram shows in pictures: where each box and arrow
// stands, which box each "Next" button changes and where each arrow points now.
void FrmTallowmere::describeForScreenReaders()
{
    //: Read aloud by a screen reader to say where a label box stands.
    setSpokenDescription(lblCond, tr("On the arrow between the decomposers and the atmosphere"));
    setSpokenDescription(lblEvapor, tr("On the arrow between the animals and the atmosphere"));
    setSpokenDescription(lbl3, tr("On the arrow from the plants to the atmosphere"));
    setSpokenDescription(lbl4, tr("On the arrow from the atmosphere to the plants"));
    setSpokenDescription(lbl5, tr("On the arrow between the factory and the atmosphere"));
    setSpokenDescription(lbl6, tr("The name of the decomposers"));
    setSpokenDescription(Label1, tr("On the arrow from Death to the fossil fuels"));

    // Two boxes may read the same caption, so each button is named after the box it changes.
    struct NextButton {
        Command3D* button;
        Label* box;
        QString name;
    };
    const NextButton nextButtons[] = {
        {cmdCondens, lblCond, tr("Next: the arrow between the decomposers and the atmosphere")},
        {lblEvap, lblEvapor, tr("Next: the arrow between the animals and the atmosphere")},
        {Command3D2, lbl3, tr("Next: the arrow from the plants to the atmosphere")},
        {Command3D3, lbl4, tr("Next: the arrow from the atmosphere to the plants")},
        {Command3D4, lbl5, tr("Next: the arrow between the factory and the atmosphere")},
        {Command3D1, lbl6, tr("Next: the name of the decomposers")},
        {Command3D5, Label1, tr("Next: the arrow from Death to the fossil fuels")}};
    for (const NextButton& next : nextButtons) {
        next.button->setAccessibleName(next.name);
        Label* box = next.box;
        setSpokenDescription(
            next.button,
            [box] {
                return
                    //: Read aloud for a "Next" button: %1 is the caption its box shows now.
                    tr("Changes the label box that reads %1").arg(box->caption());
            },
            {box});
    }

    struct Reversible {
        Command3D* button;
        Line* atmosphereHead;
        Shape* shaft;
        QString node;
        QString name;
    };
    //: Put into "The arrow between %1 and the atmosphere ..." by a screen reader.
    const Reversible reversible[] = {
        {cmdReverse1, Line1[0], Shape1[0], tr("the decomposers"),
         tr("Reverse Arrow: between the decomposers and the atmosphere")},
        {cmdReverse2, Line2[0], Shape2[0], tr("the animals"),
         tr("Reverse Arrow: between the animals and the atmosphere")},
        {cmdReverse3, Line5[0], Shape5[1], tr("the factory"),
         tr("Reverse Arrow: between the factory and the atmosphere")}};
    for (const Reversible& arrow : reversible) {
        arrow.button->setAccessibleName(arrow.name);
        const auto direction = [arrow] {
            return arrow.atmosphereHead->isVisible()
                       //: Read aloud: %1 is "the decomposers", "the animals" or "the factory".
                       ? tr("The arrow between %1 and the atmosphere points into the atmosphere")
                             .arg(arrow.node)
                       : tr("The arrow between %1 and the atmosphere points away from the "
                            "atmosphere, into %1")
                             .arg(arrow.node);
        };
        setSpokenDescription(arrow.button, direction, {arrow.atmosphereHead});
        setSpokenName(arrow.shaft, direction, {arrow.atmosphereHead});
    }
    //: Read aloud by a screen reader for the fixed arrows and the pictures.
    setSpokenName(Shape3[0], tr("The arrow from the plants into the atmosphere"));
    setSpokenName(Shape4[2], tr("The arrow from the atmosphere into the plants"));
    setSpokenName(Line6[5], tr("The arrow from the animals to Death"));
    setSpokenName(Line6[3], tr("The arrow from the plants to Death"));
    setSpokenName(Shape1[3], tr("The arrow from Death to the decomposers"));
    setSpokenName(Shape1[5], tr("The arrow from Death to the fossil fuels"));
    setSpokenName(Shape1[4], tr("The arrow from the fossil fuels to the factory"));

    setSpokenName(Image1, tr("The animals: a cow and a man"));
    setSpokenName(Image4, tr("The plants: a tree"));
    setSpokenName(Image5, tr("The factory"));
    setSpokenName(Image6, tr("Smoke from the factory chimney"));
    setSpokenName(Image8, tr("The decomposers: a bone and beetles"));
    for (Image* groundLine : {Image2, Image3, Image7})
        hideFromScreenReaders(groundLine);
}

void FrmTallowmere::formLoad()
{
    // The stored layout has arrow 1 and lblEvapor right, everything else muddled.
    for (const DiagramFlag& item : diagramFlags())
        *item.flag = item.atLoad;
}

void FrmTallowmere::cmdCondens_Click()
{
    stepLabel(lblCond, processCycle(), tr("Respiration"), gOkLblCond);
}

void FrmTallowmere::lblEvap_Click()
{
    stepLabel(lblEvapor, processCycle(), tr("Respiration"), gOkLblEvapor);
}

void FrmTallowmere::Command3D2_Click()
{
    stepLabel(lbl3, processCycle(), tr("Respiration"), gOkLbl3);
}

void FrmTallowmere::Command3D3_Click()
{
    stepLabel(lbl4, processCycle(), tr("Photosynthesis"), gOkLbl4);
}

void FrmTallowmere::Command3D4_Click()
{
    stepLabel(lbl5, processCycle(), tr("Combustion"), gOkLbl5);
}

void FrmTallowmere::Command3D1_Click()
{
    stepLabel(lbl6, decomposerCycle(), tr("Decay Organisms"), gOkLbl6);
}

void FrmTallowmere::Command3D5_Click()
{
    stepLabel(Label1, fossilFuelCycle(), tr("Fossil fuels slowly produced"), gOkLabel1);
}

void FrmTallowmere::cmdReverse1_Click()
{
    reverseArrow(Line1, {0, 1}, {2, 3}, gOkLine1);
}

void FrmTallowmere::cmdReverse2_Click()
{
    reverseArrow(Line2, {0, 2}, {1, 3}, gOkLine2);
}

void FrmTallowmere::cmdReverse3_Click()
{
    reverseArrow(Line5, {0, 2}, {1, 3}, gOkLine5);
}

void FrmTallowmere::mnuCheck_Click()
{
    gDiagramScore = itemsRight();
    if (gDiagramScore < 10) {
        //: The box after a check with items wrong: %1 is the number right, below 10.
        dialogs().message({.text = tr("You got %1 out of 10.").arg(gDiagramScore) +
                                   QStringLiteral("\n\n") + tr("Press OK to try again"),
                           .title = tr("Hard Luck")});
        return;
    }
    //: The box after a check with every item right; OK goes on to the word fill.
    dialogs().message({.text = tr("That's right!") + QStringLiteral("\n\n") +
                               tr("Press OK to go on to the next task."),
                       .title = tr("Well Done!")});
    tell(Happening::DiagramRight);
}

void FrmTallowmere::mnuExit_Click()
{
    tell(Happening::DiagramExitChosen);
}

void FrmTallowmere::Image9_DblClick()
{
    if (!hiddenShortcutsOn())
        return;
    gPupilRoad.diagramShortcut = true;
    tell(Happening::DiagramSkipped);
}

} // namespace tallowmere
