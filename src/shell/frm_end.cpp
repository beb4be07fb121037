#include "frm_end.h"

#include "state/artwork.h"
#include "state/happenings.h"
#include "toolkit/colour.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The end screen's title, after the page is printed.
        .caption = FrmEnd::tr("Well Done!"),
        .geometry = {675, 1140, 7080, 2805},
        .background = colour(0x00C0FFC0),
        .border = BorderStyle::FixedDialog,
        .minButton = false,
        .maxButton = false,
        .icon = artwork::programIcon,
    };
}

} // namespace

FrmEnd::FrmEnd() : Form(formDesign())
{
    Surface* s = client();
    // Created in tab order: "E&xit Program" first, so it has the focus at open.
    Command3D1 =
        new Command3D(s, {.rect = {4440, 1800, 1875, 780},
                          .caption =
                              //: The end screen's two buttons; their access keys must differ.
                          tr("E&xit Program"),
                          .font = times(12, true)});
    Command3D2 = new Command3D(
        s, {.rect = {720, 1800, 1875, 780}, .caption = tr("&Try Again"), .font = times(12, true)});
    Label2 = new Label(s, {.rect = {1065, 30, 4950, 915},
                           .caption = tr("Well Done."),
                           .font = times(39.75, true),
                           .transparent = true,
                           .alignment = Qt::AlignHCenter});
    Label1 = new Label(s, {.rect = {525, 1050, 5865, 885},
                           //: The end screen's text: two lines at most.
                           .caption = tr("You have now finished the carbon cycle challenge.  "
                                         "Now choose one of the buttons below."),
                           .font = times(13.5, true),
                           .transparent = true,
                           .alignment = Qt::AlignHCenter,
                           .wordWrap = true});
    fitClientToLayout();
    Command3D1->setFocus();

    connect(Command3D2, &QAbstractButton::clicked, this, &FrmEnd::Command3D2_Click);
    connect(Command3D1, &QAbstractButton::clicked, this, &FrmEnd::Command3D1_Click);
}

void FrmEnd::Command3D2_Click()
{
    tell(Happening::EndTryAgainChosen);
}

void FrmEnd::Command3D1_Click()
{
    tell(Happening::EndExitChosen);
}

} // namespace tallowmere
