#include "frm_wrong_blank.h"

#include "state/artwork.h"
#include "state/happenings.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "toolkit/typed_text.h"

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The feedback screen's title, shown when a word is wrong.
        .caption = FrmWrongBlank::tr("WRONG!"),
        .geometry = {1395, 555, 6810, 4935},
        .background = colour(0x00C0FFC0),
        .border = BorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .icon = artwork::faceSad,
    };
}

using NameMember = Label* FrmWrongBlank::*;
using FaceMember = PictureBox* FrmWrongBlank::*;

constexpr std::array<NameMember, 13> nameLabels{
    &FrmWrongBlank::lblName1,  &FrmWrongBlank::lblName2,  &FrmWrongBlank::lblName3,
    &FrmWrongBlank::lblName4,  &FrmWrongBlank::lblName5,  &FrmWrongBlank::lblName6,
    &FrmWrongBlank::lblName7,  &FrmWrongBlank::lblName8,  &FrmWrongBlank::lblName9,
    &FrmWrongBlank::lblName10, &FrmWrongBlank::lblName11, &FrmWrongBlank::lblName12,
    &FrmWrongBlank::lblName13};

constexpr std::array<FaceMember, 13> happyFaces{
    &FrmWrongBlank::picHap1,  &FrmWrongBlank::picHap2,  &FrmWrongBlank::picHap3,
    &FrmWrongBlank::picHap4,  &FrmWrongBlank::picHap5,  &FrmWrongBlank::picHap6,
    &FrmWrongBlank::picHap7,  &FrmWrongBlank::picHap8,  &FrmWrongBlank::picHap9,
    &FrmWrongBlank::picHap10, &FrmWrongBlank::picHap11, &FrmWrongBlank::picHap12,
    &FrmWrongBlank::picHap13};

constexpr std::array<FaceMember, 13> sadFaces{
    &FrmWrongBlank::picSad1,  &FrmWrongBlank::picSad2,  &FrmWrongBlank::picSad3,
    &FrmWrongBlank::picSad4,  &FrmWrongBlank::picSad5,  &FrmWrongBlank::picSad6,
    &FrmWrongBlank::picSad7,  &FrmWrongBlank::picSad8,  &FrmWrongBlank::picSad9,
    &FrmWrongBlank::picSad10, &FrmWrongBlank::picSad11, &FrmWrongBlank::picSad12,
    &FrmWrongBlank::picSad13};

// Rows 1 to 7 make the left column, 8 to 13 the right one, 600 twips apart.
constexpr int rowSpacing = 600;

struct RowPlace {
    int nameLeft;
    int facesLeft;
    int top;
};

RowPlace rowPlace(int k)
{
    if (k <= 7)
        return {120, 2760, 120 + rowSpacing * (k - 1)};
    return {3480, 6120, 120 + rowSpacing * (k - 8)};
}

// The pupil hears the result as the window opens, before the focus lands on "Try Again...",
// and then the rows as they see them: down the left column, then down the right one, with
// "Try Again..." under its last row.
void describeForScreenReaders(FrmWrongBlank& feedback)
{
    setSpokenDescription(&feedback,
                         [&feedback] {
                             int right = 0;
                             for (int k = 1; k <= 13; ++k)
                                 right += feedback.picHap(k)->isVisibleTo(&feedback) ? 1 : 0;
                             return FrmWrongBlank::tr("%1 of %2 right").arg(right).arg(13);
                         },
                         {feedback.lblTries});
    const int split = rowPlace(8).nameLeft;
    const int height = rowPlace(7).top + rowSpacing;
    readInColumns(feedback.client(),
                  {{0, 0, split, height}, {split, 0, formDesign().geometry.width - split, height}});
}

} // namespace

FrmWrongBlank::FrmWrongBlank() : Form(formDesign())
{
    createRows();
    cmdReTry = new CommandButton(client(), {.rect = {3480, 3720, 3135, 495},
                                            .caption =
                                                //: The button that closes the
                                                //: feedback screen.
                                            tr("Try Again..."),
                                            .font = times(18)});
    createFoot();
    // The foot line reaches below the designed window; the window grows to show it whole.
    fitClientToLayout();
    cmdReTry->setFocus();
    describeForScreenReaders(*this);

    connect(cmdReTry, &QAbstractButton::clicked, this, &FrmWrongBlank::cmdReTry_Click);
}

void FrmWrongBlank::createRows()
{
    for (int k = 1; k <= 13; ++k) {
        const RowPlace place = rowPlace(k);
        this->*nameLabels[k - 1] =
            new Label(client(), {.rect = {place.nameLeft, place.top, 2535, 495},
                                 .font = times(18),
                                 .backColour = SystemColour::window,
                                 .border = true});
        const TwipRect face{place.facesLeft, place.top, 510, 510};
        this->*happyFaces[k - 1] = new PictureBox(
            client(), {.rect = face, .picture = artwork::faceHappy, .visible = false});
        this->*sadFaces[k - 1] =
            new PictureBox(client(), {.rect = face, .picture = artwork::faceSad, .visible = false});

        // Read aloud, the faces say what their colours show, and an empty box says so.
        Label* name = lblName(k);
        setSpokenName(name, [name] {
            return name->caption().isEmpty() ?
                                             //: Read aloud for a blank left empty.
                       tr("empty")
                                             : name->caption();
        });
        //: Read aloud with the word typed into blank %1.
        setSpokenDescription(name, tr("Blank %1").arg(k));
        //: Read aloud for the happy face beside a right word.
        picHap(k)->setAccessibleName(tr("right"));
        //: Read aloud for the sad face beside a wrong word.
        picSad(k)->setAccessibleName(tr("wrong"));
    }
}

void FrmWrongBlank::createFoot()
{
    // Read together: "You have had 3 goes."
    const auto footLabel = [this](const TwipRect& rect, const QString& caption,
                                  Qt::Alignment alignment) {
        return new Label(client(), {.rect = rect,
                                    .caption = caption,
                                    .font = times(24),
                                    .backColour = colour(0x00C0C0C0),
                                    .transparent = true,
                                    .alignment = alignment});
    };
    //: The feedback screen's foot: this, then the number of goes in a box of its own, then
    //: " go." or " goes.", which end the sentence. Right-aligned against the number.
    const QString youHaveHad = tr("You have had ");
    //: Stands after the number until the first check writes " go." or " goes." there: the
    //: word for goes in that sentence.
    const QString goes = tr("Goes");
    lblYouHad = footLabel({1080, 4320, 2655, 615}, youHaveHad, Qt::AlignRight);
    lblTries = footLabel({3840, 4320, 495, 615}, QString(), Qt::AlignHCenter);
    lblGoes = footLabel({4440, 4320, 1215, 615}, goes, Qt::AlignLeft);
}

void FrmWrongBlank::markRow(int k, bool right)
{
    picHap(k)->setVisible(right);
    picSad(k)->setVisible(!right);
}

void FrmWrongBlank::showTypedWords(const std::array<QString, 13>& typed, int goes)
{
    for (int k = 1; k <= 13; ++k)
        lblName(k)->setCaption(shownWord(typed[k - 1]));
    lblTries->setCaption(QString::number(goes));
    //: The feedback screen's foot reads "You have had", the number of goes in a box of its
    //: own, then this, in the form for that number: " go." or " goes." in English. At most
    //: about five letters; the box of the number leaves a small gap before it.
    lblGoes->setCaption(tr(" goes.", nullptr, goes));
}

QString FrmWrongBlank::shownWord(const QString& typed)
{
    // At its smallest font a name box holds two lines of some twenty-five letters: forty
    // characters and the ellipsis mostly fill it, so that the ellipsis shows.
    constexpr int mostCharacters = 40;
    constexpr int mostLines = 2;
    return shortened(typed, mostCharacters, mostLines);
}

Label* FrmWrongBlank::lblName(int k) const
{
    return this->*nameLabels.at(k - 1);
}

PictureBox* FrmWrongBlank::picHap(int k) const
{
    return this->*happyFaces.at(k - 1);
}

PictureBox* FrmWrongBlank::picSad(int k) const
{
    return this->*sadFaces.at(k - 1);
}

void FrmWrongBlank::cmdReTry_Click()
{
    tell(Happening::FeedbackClosed);
}

} // namespace tallowmere
