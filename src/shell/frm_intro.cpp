#include "frm_intro.h"

#include "state/artwork.h"
#include "state/happenings.h"
#include "state/pupil_state.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "toolkit/dialogs.h"
#include "toolkit/typed_text.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The welcome screen's title.
        .caption = FrmIntro::tr("Welcome!"),
        .geometry = {60, 645, 9420, 6450},
        .background = colour(0x00FFFF00),
        .icon = artwork::programIcon,
        .document = true,
    };
}

// The gaps of spaces leave room for the pictures and the "Check Arrangement" label that stand
// in the text; read aloud, the gaps say what stands in them instead.
QString aimText(const QString& gap = QString(21, QLatin1Char(' ')))
{
    //: The welcome screen's first paragraph, about three lines. %1 is a gap of spaces where the
    //: picture of the "Reverse Arrow" button stands, after the last word of the first line:
    //: keep it there, padding with spaces if need be, so the picture covers no word. The
    //: paragraph ends beside the picture of a label box with its "Next" button.
    return FrmIntro::tr("  The aim is to re-order a muddled Tallowmere diagram.  You may change "
                        "the direction of some arrows using the%1button, or change labels by "
                        "clicking the smaller \"Next\" button like this:")
        .arg(gap);
}

QString checkText(const QString& gap = QString(30, QLatin1Char(' ')))
{
    //: The welcome screen's second paragraph, two lines. %1 is a gap of spaces where the
    //: "Check Arrangement" label stands, at the end of the first line: keep it there, padding
    //: with spaces if need be, so the label covers no word.
    return FrmIntro::tr("   When you think that you have everything right, select:%1from the "
                        "menu bar at the top of the screen.")
        .arg(gap);
}

QString nameText()
{
    //: The welcome screen's prompt above the name box: at most two lines.
    return FrmIntro::tr("  Please type your name(s) into the box below and then press \"Return\".");
}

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

CaptionedDesign titlePanel()
{
    return {.rect = {690, 240, 7875, 1560},
            .caption = FrmIntro::tr("The Tallowmere"),
            .font = times(39, true)};
}

CaptionedDesign makerPanel()
{
    return {.rect = {3690, 1335, 2055, 375},
            //: The maker's name and year on a small panel.
            .caption = FrmIntro::tr("Zelbrook 1995"),
            .font = times(9.75, true)};
}

// The face of the first two paragraphs, which the first frame opens in any case.
FontSpec paragraphFont()
{
    return times(16.5);
}

// The small captions of the pictures of buttons, in MS Serif as on the buttons themselves,
// drawn from the paragraphs' face scaled down: a font engine of their own sizes would cost the
// start more than the few words they draw.
ScaledFont pictureCaptionFont(qreal points)
{
    return scaledFrom(designFont({QStringLiteral("MS Serif"), points}),
                      designFont(paragraphFont()));
}

constexpr QSize reverseArrowPictureSize(93, 41);
constexpr QSize nextButtonPictureSize(110, 49);

// A picture of the diagram's "Reverse Arrow" button being clicked. Below the button the
// picture is clear, so the words of the text that run under it read on.
void drawReverseArrowPicture(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 87, 23), colour(0x00FFFF00));
    //: Drawn inside the small picture of the diagram's button: keep it the same as the
    //: diagram's own "Reverse Arrow" button.
    Command3D::paintButton(p, QRectF(3, 2, 81, 19), FrmIntro::tr("Reverse Arrow"),
                           pictureCaptionFont(8.25), colour(0x00FF0000), false, false);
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
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(designFont(times(9.75, true)));
    //: Drawn inside the small picture of a diagram label box, about 14 letters wide; the
    //: same word as the diagram's own caption.
    p.drawText(box, Qt::AlignCenter, FrmIntro::tr("Photosynthesis"));
    //: The tiny "Next" button in the picture of a label box: about 4 letters.
    Command3D::paintButton(p, QRectF(73, 27, 30, 12), FrmIntro::tr("Next"), pictureCaptionFont(6),
                           Qt::black, false, false);
    drawPointer(p, {88, 33});
}

} // namespace

FrmIntro::FrmIntro() : Form(formDesign())
{
    createControls();
    createMenu();
    // Repainted whole when the main window is disabled behind the exit screen: a copy then.
    client()->keepDrawnLayerOnceQuiet();
    Panel3D1->keepDrawnLayerOnceQuiet();
    txtName->setFocus();
}

QList<AheadPicture> FrmIntro::firstFramePictures()
{
    // The icon as the window's title bar draws it.
    const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return {
        {.svg = artwork::farmScene},
        {.svg = artwork::programIcon, .logicalSize = QSizeF(iconSize, iconSize)},
    };
}

void FrmIntro::createControls()
{
    Surface* s = client();
    const QColor white = colour(0x00FFFFFF);

    // Window controls first; they lie above every drawn item whatever the order.
    Panel3D2 = new Panel3D(s, {.rect = {690, 4620, 1935, 1455}});
    Image2 = new Image(Panel3D2,
                       {.rect = {255, 255, 1395, 960}, .picture = {.svg = artwork::farmScene}});
    pnZelbrook = new Panel3D(s, makerPanel());
    txtName = new TextBox(s, {.rect = {2790, 5295, 5670, 765}, .font = times(24, true)});
    Panel3D1 = new Panel3D(s, titlePanel());

    // Drawn items, topmost first.
    Label2 = new Label(s, {.rect = {735, 4155, 2145, 285},
                           //: The label standing in the gap of the second paragraph: the
                           //: diagram's menu command, without its access key.
                           .caption = tr("Check Arrangement"),
                           .font = {QStringLiteral("MS Sans Serif"), 9.75, true},
                           .foreColour = colour(0x00C00000),
                           .backColour = white,
                           .border = true,
                           .alignment = Qt::AlignHCenter});
    Label1[1] = new Label(s, {.rect = {765, 3750, 7815, 735},
                              .caption = checkText(),
                              .font = paragraphFont(),
                              .transparent = true});
    Image3 = new Image(
        s, {.rect = {750, 2655, 1395, 615},
            .picture = {.drawing = drawReverseArrowPicture, .size = reverseArrowPictureSize}});
    Image1 = new Image(
        s, {.rect = {3900, 3015, 1650, 735},
            .picture = {.drawing = drawNextButtonPicture, .size = nextButtonPictureSize}});
    Label1[0] = new Label(s, {.rect = {825, 1890, 7815, 1710},
                              .caption = aimText(),
                              .font = paragraphFont(),
                              .transparent = true});
    Label1[2] = new Label(s, {.rect = {2790, 4635, 5190, 885},
                              .caption = nameText(),
                              .font = times(13.5),
                              .transparent = true});

    Surface::stackTopFirst({Panel3D2, pnZelbrook, txtName, Panel3D1});

    // Read aloud, the gaps in the text say what stands in them; the farm picture is only
    // decoration.
    txtName->setAccessibleName(tr("Your name(s)"));
    //: Read aloud by a screen reader in place of the picture of the button in the text.
    setSpokenName(Label1[0], aimText(tr(" \"Reverse Arrow\" ")).simplified());
    //: Read aloud by a screen reader in place of the label in the text.
    setSpokenName(Label1[1], checkText(tr(" \"Check Arrangement\" ")).simplified());
    //: Read aloud by a screen reader for the picture beside the first paragraph.
    setSpokenName(Image1, tr("A label box reading \"Photosynthesis\" with its small "
                             "\"Next\" button under it"));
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
    if (keyAscii != toolkit::KeyAscii::Return)
        return;
    gPupilNames = normaliseTyped(txtName->text());
    if (gPupilNames.isEmpty())
        return;
    //: The question that asks the pupil to check the name(s) they typed (%1).
    const QString question = tr("Please check that you spelled your name(s) right\n\n"
                                "You typed '%1'.\n\n\tIs that correct?")
                                 .arg(namesInTheQuestion(gPupilNames));
    const Answer answer = dialogs().message({.text = question,
                                             //: The title of the box that asks about the name.
                                             .title = tr("Check your name."),
                                             .buttons = Buttons::YesNo,
                                             .icon = Icon::Question,
                                             .defaultButton = Answer::Yes});
    if (answer == Answer::Yes) {
        noteNamesConfirmed();
        tell(Happening::NameConfirmed);
    }
}

void FrmIntro::mnuExit_Click()
{
    tell(Happening::WelcomeExitChosen);
}

} // namespace tallowmere
