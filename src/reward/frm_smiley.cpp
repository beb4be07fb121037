#include "frm_smiley.h"

#include "print_password.h"
#include "printed_summary.h"
#include "state/artwork.h"
#include "state/happenings.h"
#include "state/pupil_state.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"

#include <QApplication>
#include <QCloseEvent>

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The title of the screen with the smiley, shown when every word is right.
        .caption = FrmSmiley::tr("Congratulations!"),
        .geometry = {885, 360, 5745, 6495},
        .background = SystemColour::window,
        .border = BorderStyle::None,
        .minButton = false,
        .maxButton = false,
        .icon = artwork::faceHappy,
    };
}

const QColor yellow = colour(0x0000FFFF);

// The pieces of the face. Masks are the face's own yellow, so they only cut away what lies
// under them.
ShapeDesign faceMask(const TwipRect& rect)
{
    return {.rect = rect,
            .kind = ShapeKind::Rectangle,
            .filled = true,
            .fillColour = yellow,
            .outlined = false};
}

ShapeDesign blackOutlinedOval(const TwipRect& rect)
{
    return {.rect = rect,
            .kind = ShapeKind::Oval,
            .filled = true,
            .fillColour = yellow,
            .borderColour = colour(0x00000000)};
}

ShapeDesign solid(const TwipRect& rect, ShapeKind kind, const QColor& fill)
{
    return {.rect = rect,
            .kind = kind,
            .filled = true,
            .fillColour = fill,
            .borderColour = SystemColour::windowText};
}

} // namespace

FrmSmiley::FrmSmiley() : Form(formDesign())
{
    createButtons();
    tim1 = new Timer(this, 1500, true);
    createFace();
    // The face's large ovals are drawn again at every repaint otherwise.
    client()->keepDrawnLayerOnceQuiet();
    Command3D1->setFocus();

    connect(imgWink, &Item::mouseMoved, this, &FrmSmiley::imgWink_MouseMove);
    connect(tim1, &Timer::timer, this, &FrmSmiley::tim1_Timer);
    connect(Command3D1, &QAbstractButton::clicked, this, &FrmSmiley::Command3D1_Click);
    connect(Command3D2, &QAbstractButton::clicked, this, &FrmSmiley::Command3D2_Click);
    connect(Command3D3, &QAbstractButton::clicked, this, &FrmSmiley::Command3D3_Click);
}

void FrmSmiley::createButtons()
{
    const auto button = [this](int left, const QString& caption) {
        return new Command3D(
            client(),
            {.rect = {left, 5880, 1575, 525}, .caption = caption, .font = times(12, true)});
    };
    // Created in tab order: "&Print Text" first, so it has the focus at open.
    //: The three buttons under the smiley; their access keys must differ.
    Command3D1 = button(120, tr("&Print Text"));
    Command3D3 = button(3960, tr("&Exit Program"));
    Command3D2 = button(2040, tr("&Do it again"));
}

void FrmSmiley::createFace()
{
    // Topmost first; the face is drawn from the bottom of the list upwards.
    Surface* s = client();
    Label2 = new Label(s, {.rect = {120, 5640, 3975, 255},
                           .caption = tr("Now use the buttons to choose what to do next."),
                           .font = {QStringLiteral("Times New Roman"), 9.75, true},
                           .foreColour = SystemColour::windowText,
                           .transparent = true});
    shpWink = new Shape(s, solid({3360, 1320, 675, 1110}, ShapeKind::Oval, yellow));
    shpWink->setVisible(false);
    imgWink = new Image(s, {.rect = {0, 5280, 5775, 1215}});
    shpREye = new Shape(s, solid({3360, 1320, 675, 1095}, ShapeKind::Oval, Qt::black));
    Label1 = new Label(s, {.rect = {1560, 0, 2535, 495},
                           //: In big letters above the smiley.
                           .caption = tr("Well Done! "),
                           .font = times(24, true),
                           .foreColour = SystemColour::windowText,
                           .transparent = true,
                           .alignment = Qt::AlignHCenter});
    Shape11 = new Shape(s, faceMask({4800, 2760, 375, 615}));
    Shape10 = new Shape(s, faceMask({4200, 2520, 855, 495}));
    Shape9 = new Shape(s, blackOutlinedOval({4320, 2520, 675, 615}));
    Shape8 = new Shape(s, faceMask({480, 2655, 435, 615}));
    Shape7 = new Shape(s, faceMask({600, 2520, 1035, 390}));
    Shape6 = new Shape(s, blackOutlinedOval({780, 2535, 615, 615}));
    Shape1 = new Shape(s, solid({1680, 1320, 615, 1110}, ShapeKind::Oval, Qt::black));
    Shape5 = new Shape(s, faceMask({1020, 1440, 3735, 1590}));
    Shape4 = new Shape(s, blackOutlinedOval({1140, 1680, 3495, 2550}));
    Shape3 = new Shape(s, solid({1560, 2520, 2655, 2190}, ShapeKind::Oval, colour(0x000000FF)));
    shpSmiley = new Shape(s, solid({180, 480, 5295, 5070}, ShapeKind::Circle, yellow));
    //: Read aloud by a screen reader for the smiley.
    setSpokenName(shpSmiley, tr("A big smiling face"));
}

void FrmSmiley::formLoad()
{
    tell(Happening::CongratulationsLoaded);
}

void FrmSmiley::closeEvent(QCloseEvent* event)
{
    // The screen is left only through its three buttons: closed any other way (Alt+F4), it
    // would leave the word fill disabled behind it with nothing to enable it again.
    event->ignore();
}

void FrmSmiley::imgWink_MouseMove()
{
    shpWink->setFillColour(shpSmiley->fillColour());
    shpWink->setVisible(true);
    tim1->setEnabled(true);
}

void FrmSmiley::tim1_Timer()
{
    shpWink->setVisible(false);
    tim1->setEnabled(false);
}

void FrmSmiley::Command3D1_Click()
{
    // A wrong or cancelled password, or a page the printer could not take, leaves everything
    // as it was: the pupil may try again.
    if (!askForPrintingPassword())
        return;
    showPrinting(true);
    printSummaryPage(gPupilNames, gGoes, this, [this](bool printed) {
        showPrinting(false);
        if (!printed)
            return;
        //: Told to a screen reader once the page has been printed, just before the next screen.
        tellScreenReaders(tr("The page was printed."));
        tell(Happening::PagePrinted);
    });
}

// While the page is on its way the window goes on drawing and winking, but its buttons wait.
void FrmSmiley::showPrinting(bool printing)
{
    if (printing) {
        // The focus is let go of first: it would move on through the buttons as they are
        // disabled, and a screen reader would read each one out, unavailable, instead of
        // what is happening.
        focusBeforePrinting_ = QApplication::focusWidget();
        if (focusBeforePrinting_)
            focusBeforePrinting_->clearFocus();
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
    for (Command3D* button : {Command3D1, Command3D2, Command3D3})
        button->setEnabled(!printing);
    // The focus comes back to where it was, for another try.
    if (!printing && focusBeforePrinting_)
        focusBeforePrinting_->setFocus();
    Label2->setCaption(printing ? tr("Printing the page…")
                                : tr("Now use the buttons to choose what to do next."));
    if (printing)
        tellScreenReaders(Label2->caption());
}

void FrmSmiley::Command3D2_Click()
{
    tell(Happening::DoItAgainChosen);
}

void FrmSmiley::Command3D3_Click()
{
    tell(Happening::CongratulationsExitChosen);
}

} // namespace tallowmere
