/*
 * Builds the welcome screen, which explains the puzzle with text and small painted pictures, and
 * takes the pupil's name(s) before the diagram opens. The constructor makes the controls, then the
 * menu, and then puts the focus in the name box. Return there stores the normalised text in
 * gPupilNames and asks for confirmation: Yes swaps this screen for the diagram, any other answer
 * leaves it open. Exit in the menu leads to the exit screen.
 */
#include "frmintro.h"

#include "diagram/tallowmere.h"
#include "frmabout.h"
#include "pupil_state.h"
#include "screen_flow.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "toolkit/dialogs.h"
#include "toolkit/typed_text.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        .caption = QObject::tr("Welcome!"),
        .geometry = {60, 645, 9420, 6450},
        .background = colour(0x00FFFF00),
        .icon = QStringLiteral(":/assets/tallowmere.svg"),
        .document = true,
    };
}

FontSpec times(qreal points, bool bold = false)
{
    return {QStringLiteral("Times New Roman"), points, bold};
}

// The runs of spaces leave room for the pictures and the "Check Arrangement" label that stand
// in the gaps of the text.
QString aimText()
{
    // createControls searches for this exact run of 21 spaces to build the spoken text. Were it
    // shorter, replace would find nothing and simplified would shrink the gap to one space, so the
    // sentence read aloud would not say which button.
    return QObject::tr("  The aim is to re-order a muddled Tallowmere diagram."
                       "  You may change the direction of some arrows using the") +
           QString(21, QLatin1Char(' ')) +
           QObject::tr(
               "button, or change labels by clicking the smaller \"Next\" button like this:");
}

// Works like aimText with a run of 30 spaces, a number that createControls repeats, so the two
// change together.
QString checkText()
{
    return QObject::tr("   When you think that you have everything right, select:") +
           QString(30, QLatin1Char(' ')) +
           QObject::tr("from the menu bar at the top of the screen.");
}

QString nameText()
{
    return QObject::tr("  Please type your name(s) into the box below and then press \"Return\".");
}

// Draws a mouse pointer whose point is at tip: the outline's first corner is {0, 0} and the others
// are offsets from it. With tip (52, 10), the corner {5.5, 14} lands on (57.5, 24).
void drawPointer(QPainter& p, QPointF tip)
{
    const QPointF arrow[] = {{0, 0}, {0, 12}, {3, 9}, {5.5, 14}, {7.5, 13}, {5, 8.5}, {9, 8.5}};
    QPolygonF shape;
    for (QPointF point : arrow)
        shape << tip + point;
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawPolygon(shape);
}

// A picture of the diagram's "Reverse Arrow" button being clicked. Below the button the
// picture is clear, so the words of the text that run under it read on.
void drawReverseArrowPicture(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 87, 23), colour(0x00FFFF00));
    Command3D::paintButton(p, QRectF(3, 2, 81, 19), QObject::tr("Reverse Arrow"),
                           designFont({QStringLiteral("MS Serif"), 8.25}), colour(0x00FF0000),
                           false, false);
    drawPointer(p, {52, 10});
}

// A picture of a label box of the diagram with its small "Next" button being clicked.
void drawNextButtonPicture(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 110, 49), colour(0x00FFFF00));
    const QRectF box(6, 6, 97, 21);
    p.fillRect(box, Qt::white);
    p.setPen(QPen(Qt::black, 1.0));
    // The half-unit inset runs the middle of the 1-wide pen from 6.5 to 102.5 across, so the
    // outline covers 6 to 103 and stays inside the box.
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(designFont(times(9.75, true)));
    p.drawText(box, Qt::AlignCenter, QObject::tr("Photosynthesis"));
    // The button hangs from the box's lower right corner: its top is 6 + 21 = 27, and its right
    // edge is 73 + 30 = 103, the same as 6 + 97. The pointer's tip below, (88, 33), is the
    // button's centre.
    Command3D::paintButton(p, QRectF(73, 27, 30, 12), QObject::tr("Next"),
                           designFont({QStringLiteral("MS Serif"), 6}), Qt::black, false, false);
    drawPointer(p, {88, 33});
}

} // namespace

FrmIntro::FrmIntro() : Form(formDesign())
{
    createControls();
    createMenu();
    txtName->setFocus();
}

void FrmIntro::createControls()
{
    Surface* s = client();
    const QColor white = colour(0x00FFFFFF);

    // Window controls first; they lie above every drawn item whatever the order.
    Panel3D2 = new Panel3D(s, {.rect = {690, 4620, 1935, 1455}, .caption = tr("Panel3D2")});
    Image2 = new Image(Panel3D2, {.rect = {255, 255, 1395, 960},
                                  .picture = {.svg = QStringLiteral(":/assets/farm_scene.svg")}});
    pnZelbrook = new Panel3D(s, {.rect = {3690, 1335, 2055, 375},
                                 .caption = tr("Zelbrook 1995"),
                                 .font = times(9.75, true)});
    txtName = new TextBox(s, {.rect = {2790, 5295, 5670, 765}, .font = times(24, true)});
    Panel3D1 = new Panel3D(
        s,
        {.rect = {690, 240, 7875, 1560}, .caption = tr("The Tallowmere"), .font = times(39, true)});

    // Drawn items, topmost first.
    Label2 = new Label(s, {.rect = {735, 4155, 2145, 285},
                           .caption = tr("Check Arrangement"),
                           .font = {QStringLiteral("MS Sans Serif"), 9.75, true},
                           .foreColour = colour(0x00C00000),
                           .backColour = white,
                           .border = true,
                           .alignment = Qt::AlignHCenter});
    Label1[1] = new Label(s, {.rect = {765, 3750, 7815, 735},
                              .caption = checkText(),
                              .font = times(16.5),
                              .transparent = true});
    // Fifteen units of the rect make one of the picture's: 1395 / 15 = 93 and 615 / 15 = 41.
    // Change both together to keep the proportions.
    Image3 = new Image(s, {.rect = {750, 2655, 1395, 615},
                           .picture = {.drawing = drawReverseArrowPicture, .size = {93, 41}}});
    Image1 = new Image(s, {.rect = {3900, 3015, 1650, 735},
                           .picture = {.drawing = drawNextButtonPicture, .size = {110, 49}}});
    Label1[0] = new Label(s, {.rect = {825, 1890, 7815, 1710},
                              .caption = aimText(),
                              .font = times(16.5),
                              .transparent = true});
    Label1[2] = new Label(s, {.rect = {2790, 4635, 5190, 885},
                              .caption = nameText(),
                              .font = times(13.5),
                              .transparent = true});

    // The maker's panel lies wholly within the title panel (1335 to 1710 down, against 240 to
    // 1800), so it has to stand before Panel3D1 in this list or be hidden by it.
    Surface::stackTopFirst({Panel3D2, pnZelbrook, txtName, Panel3D1});

    // Read aloud, the gaps in the text say what stands in them; the farm picture is only
    // decoration.
    txtName->setAccessibleName(tr("Your name(s)"));
    setSpokenName(
        Label1[0],
        aimText().replace(QString(21, QLatin1Char(' ')), tr(" \"Reverse Arrow\" ")).simplified());
    setSpokenName(Label1[1],
                  checkText()
                      .replace(QString(30, QLatin1Char(' ')), tr(" \"Check Arrangement\" "))
                      .simplified());
    setSpokenName(Image1, tr("A label box reading \"Photosynthesis\" with its small "
                             "\"Next\" button under it"));
    // The list's type is spelled out because the three pointers differ in type, and a bare braced
    // list could not be deduced.
    for (QObject* shownInTheText : std::initializer_list<QObject*>{Label2, Image3, Panel3D2})
        hideFromScreenReaders(shownInTheText);

    connect(txtName, &TextBox::keyPress, this, &FrmIntro::txtName_KeyPress);
}

void FrmIntro::createMenu()
{
    mnuFile = new QMenu(tr("&File"), this);
    mnuExit = mnuFile->addAction(tr("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &FrmIntro::mnuExit_Click);
    setDocumentMenu({mnuFile->menuAction()});
}

// The names are first held to the character and line limits, then cut at a word wider than 360 in
// the message box's font. Isolation comes last, so it surrounds the text as finally cut. Only this
// quoted copy is shortened; gPupilNames is left alone.
QString FrmIntro::namesInTheQuestion(const QString& names)
{
    constexpr int mostCharacters = 200;
    constexpr int mostLines = 4;
    constexpr qreal widestWord = 360;
    const QFontMetricsF metrics(QApplication::font("QMessageBox"));
    return isolatedForSentence(
        cutAtTooWideWord(shortened(names, mostCharacters, mostLines), metrics, widestWord));
}

void FrmIntro::txtName_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // Stored before the question is asked, so after a No the names stay here until the next Return
    // overwrites them. Text that normalises to nothing replaces earlier names too, and then no
    // question is asked.
    gPupilNames = normaliseTyped(txtName->text());
    if (gPupilNames.isEmpty())
        return;
    const QString names = namesInTheQuestion(gPupilNames);
    const QString question = tr("Please check that you spelled your name(s) right") +
                             QStringLiteral("\n\n") + tr("You typed '") + names +
                             QStringLiteral("'.\n\n\t") + tr("Is that correct?");
    const Answer answer = dialogs().message({.text = question,
                                             .title = tr("Check your name."),
                                             .buttons = Buttons::YesNo,
                                             .icon = Icon::Question,
                                             .defaultButton = Answer::Yes});
    // The diagram is shown only after this screen is unloaded, and nothing past that point uses a
    // member of this object.
    if (answer == Answer::Yes) {
        unloadScreen<FrmIntro>();
        showScreen<FrmTallowmere>();
    }
}

// The welcome screen is not unloaded here, so Restart on the exit screen, which enables the main
// window again, leads back to it.
void FrmIntro::mnuExit_Click()
{
    disableScreen<MDITallowmere>();
    showScreen<FrmAbout>();
}

} // namespace tallowmere
