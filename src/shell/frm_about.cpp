#include "frm_about.h"

#include "state/artwork.h"
#include "state/happenings.h"
#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The exit screen's title; every way out of the program passes through it.
        .caption = FrmAbout::tr("About this Program."),
        .geometry = {2295, 780, 5445, 5280},
        .background = colour(0x00000000),
        .border = BorderStyle::FixedDialog,
        .minButton = false,
        .maxButton = false,
        .icon = artwork::programIcon,
    };
}

} // namespace

FrmAbout::FrmAbout() : Form(formDesign())
{
    Surface* s = client();
    const QColor white = colour(0x00FFFFFF);
    s->setCursor(Qt::ArrowCursor);

    Frame1 = new Frame(s, {.rect = {480, 240, 4455, 1935},
                           //: Above the program's name; "Zelbrook" is the maker's name.
                           .caption = tr("Zelbrook Presents"),
                           .backColour = colour(0x000000C0),
                           .textColour = white});
    Label1 = new Label(Frame1, {.rect = {600, 360, 3375, 615},
                                //: The program's name, a brand word: usually kept.
                                .caption = tr("Tallowmere"),
                                .font = times(24, true),
                                .foreColour = white,
                                .transparent = true,
                                .alignment = Qt::AlignHCenter});
    Label4 = new Label(Frame1, {.rect = {600, 1560, 3375, 255},
                                .caption = tr("Version 1.0"),
                                .font = times(12, true),
                                .foreColour = white,
                                .transparent = true,
                                .alignment = Qt::AlignHCenter});
    // Created in tab order: "&Quit." first, so it has the focus at open.
    Command1 = new CommandButton(s, {.rect = {720, 2400, 1215, 375},
                                     .caption =
                                         //: Ends the program; its access key differs from
                                         //: "Restart"'s.
                                     tr("&Quit.")});
    Command2 = new CommandButton(s, {.rect = {3480, 2400, 1215, 375},
                                     .caption =
                                         //: Goes back to the main window and what is open in it.
                                     tr("&Restart")});
    fitClientToLayout();
    Command1->setFocus();

    connect(Command2, &QAbstractButton::clicked, this, &FrmAbout::Command2_Click);
    connect(Command1, &QAbstractButton::clicked, this, &FrmAbout::Command1_Click);
}

// The exit screen disables the main window as it loads, whichever way out led here: the move
// table's row for this runs inside the Show that loads the screen, before it is visible.
void FrmAbout::formLoad()
{
    tell(Happening::ExitScreenLoaded);
}

void FrmAbout::closedByFrame()
{
    tell(Happening::ExitScreenClosedByFrame);
}

void FrmAbout::Command2_Click()
{
    tell(Happening::RestartChosen);
}

void FrmAbout::Command1_Click()
{
    tell(Happening::QuitChosen);
}

} // namespace tallowmere
