/*
 * Builds the screen on which the user either ends the program or goes back to it, and keeps the
 * main window locked meanwhile. Loading it disables the MDITallowmere screen; Restart and closing
 * by the frame both enable that again, while Quit ends the program instead. The lock is the state
 * these handlers share, so a new way of leaving the screen has to release it too.
 */
#include "frmabout.h"

#include "screen_flow.h"
#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        .caption = QObject::tr("About this Program."),
        .geometry = {2295, 780, 5445, 5280},
        .background = colour(0x00000000),
        .border = BorderStyle::FixedDialog,
        .minButton = false,
        .maxButton = false,
        .icon = QStringLiteral(":/assets/tallowmere.svg"),
    };
}

FontSpec timesBold(qreal points)
{
    return {QStringLiteral("Times New Roman"), points, true};
}

} // namespace

FrmAbout::FrmAbout() : Form(formDesign())
{
    Surface* s = client();
    const QColor white = colour(0x00FFFFFF);
    s->setCursor(Qt::ArrowCursor);

    Frame1 = new Frame(s, {.rect = {480, 240, 4455, 1935},
                           .caption = tr("Zelbrook Presents"),
                           .backColour = colour(0x000000C0),
                           .textColour = white});
    Label1 = new Label(Frame1, {.rect = {600, 360, 3375, 615},
                                .caption = tr("Tallowmere"),
                                .font = timesBold(24),
                                .foreColour = white,
                                .transparent = true,
                                .alignment = Qt::AlignHCenter});
    Label4 = new Label(Frame1, {.rect = {600, 1560, 3375, 255},
                                .caption = tr("Version 1.0"),
                                .font = timesBold(12),
                                .foreColour = white,
                                .transparent = true,
                                .alignment = Qt::AlignHCenter});
    // Created in tab order: "&Quit." first, so it has the focus at open.
    Command1 = new CommandButton(s, {.rect = {720, 2400, 1215, 375}, .caption = tr("&Quit.")});
    Command2 = new CommandButton(s, {.rect = {3480, 2400, 1215, 375}, .caption = tr("&Restart")});
    fitClientToLayout();
    Command1->setFocus();

    connect(Command2, &QAbstractButton::clicked, this, &FrmAbout::Command2_Click);
    connect(Command1, &QAbstractButton::clicked, this, &FrmAbout::Command1_Click);
}

// The main window may be disabled already, as the welcome screen's Exit command does that before
// showing this screen. One enableScreen call on the way out has to undo both.
void FrmAbout::formLoad()
{
    disableScreen<MDITallowmere>();
    holdOver(&mainWindow());
}

void FrmAbout::closedByFrame()
{
    // However the exit screen goes, it must not leave the main window locked.
    enableScreen<MDITallowmere>();
}

// Enables the main window before this screen is unloaded, so there is a usable window to return
// to.
void FrmAbout::Command2_Click()
{
    enableScreen<MDITallowmere>();
    unloadScreen<FrmAbout>();
}

// No enableScreen here, since the program ends and nothing returns to the main window.
void FrmAbout::Command1_Click()
{
    endProgram();
}

} // namespace tallowmere
