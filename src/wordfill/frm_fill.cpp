#include "frm_fill.h"

#include "frm_wrong_blank.h"
#include "state/artwork.h"
#include "state/happenings.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "state/settings_table.h"
#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "word_fill_text.h"

#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <cmath>
#include <map>

namespace tallowmere {

using namespace toolkit;

namespace {

FormDesign formDesign()
{
    return {
        //: The word fill's title.
        .caption = FrmFill::tr("Word Fill"),
        .geometry = {60, 720, 9480, 6495},
        .background = colour(0x0000FFFF),
        .icon = artwork::programIcon,
        .document = true,
    };
}

const QColor yellow = colour(0x0000FFFF);

QString showWordsCaption()
{
    //: The button that starts the flashing word list; it reads "Stop Words" while the list
    //: runs. Its access key must differ from "Check Your Answers" and the main window's menus.
    return FrmFill::tr("&Show words >>");
}

QString stopWordsCaption()
{
    //: The word list button while the list runs: the same access key as "Show words >>".
    return FrmFill::tr("&Stop Words");
}

// One blank: its box, the paragraph whose word it hides, and the element of Line1 drawn
// under it. The word, which is its answer, and its place come from the text.
struct BlankDesign {
    TextBox* FrmFill::*box;
    Label* FrmFill::*paragraph;
    int line;
    int number; // from 1, as WordFillText counts the blanks

    QString answer() const { return WordFillText::answer(number); }
    int occurrence() const { return WordFillText::occurrence(number); }
};

const std::array<BlankDesign, WordFillText::blankCount>& blankDesigns()
{
    static const std::array<BlankDesign, WordFillText::blankCount> designs{{
        {&FrmFill::Text1, &FrmFill::Label1, 1, 1},
        {&FrmFill::Text2, &FrmFill::Label1, 0, 2},
        {&FrmFill::Text3, &FrmFill::Label1, 2, 3},
        {&FrmFill::Text4, &FrmFill::Label1, 3, 4},
        {&FrmFill::Text5, &FrmFill::Label2, 4, 5},
        {&FrmFill::Text6, &FrmFill::Label2, 5, 6},
        {&FrmFill::Text7, &FrmFill::Label3, 6, 7},
        {&FrmFill::Text8, &FrmFill::Label3, 7, 8},
        {&FrmFill::Text9, &FrmFill::Label4, 8, 9},
        {&FrmFill::Text10, &FrmFill::Label4, 9, 10},
        {&FrmFill::Text11, &FrmFill::Label5, 10, 11},
        {&FrmFill::Text12, &FrmFill::Label5, 11, 12},
        {&FrmFill::Text13, &FrmFill::Label7, 12, 13},
    }};
    return designs;
}

// Where a word of a paragraph lies on its text line, and how high its letters reach.
struct WordPlace {
    QRectF line;
    qreal inkTop = 0;
};

WordPlace wordPlace(const Label& paragraph, const QString& word, int occurrence)
{
    const int from = WordFillText::wordPosition(paragraph.caption(), word, occurrence);
    const std::vector<QRectF> rects = paragraph.textRects(from, static_cast<int>(word.size()));
    if (rects.empty())
        return {};
    const QFontMetricsF metrics(paragraph.font());
    const QRectF& line = rects.front();
    const QString letters = paragraph.caption().mid(from, word.size());
    return {line, line.top() + metrics.ascent() + metrics.tightBoundingRect(letters).top()};
}

// The line of a blank on the text line above runs along the top two pixel rows of this one.
constexpr int rowsOfTheLineAbove = 2;

// The box covers its word from under the line of a blank on the text line above (whose
// underline would otherwise break where this box begins) to the foot of the text line, a pixel
// wider on either side, so no stroke of the word peeps out; a letter reaching higher than that
// (an accent on a capital) takes the box up to the pixel row where it begins.
TwipRect boxOver(const WordPlace& word)
{
    const int left = static_cast<int>(std::floor(word.line.left())) - 1;
    const int right = static_cast<int>(std::ceil(word.line.right())) + 1;
    const int underLineAbove = qRound(word.line.top()) + rowsOfTheLineAbove;
    const int top = std::min(underLineAbove, static_cast<int>(std::floor(word.inkTop)));
    const int bottom = qRound(word.line.bottom());
    return {left * twipsPerPixel, top * twipsPerPixel, (right - left) * twipsPerPixel,
            (bottom - top) * twipsPerPixel};
}

// Where blank k's word stands in its paragraph.
int wordPositionOf(const FrmFill& form, const BlankDesign& blank)
{
    return WordFillText::wordPosition((form.*blank.paragraph)->caption(), blank.answer(),
                                      blank.occurrence());
}

// The part [from, to) of a paragraph as a screen reader reads it: every hidden word in it read
// as its blank, and the blank `own`, if it is one of them, as the gap the pupil is in.
QString spokenPart(const FrmFill& form, const Label* paragraph, int from, int to, int own = 0)
{
    QString text = paragraph->caption().mid(from, to - from);
    // From the last blank back, so that the places of the earlier words stay where they are.
    for (int k = static_cast<int>(blankDesigns().size()); k >= 1; --k) {
        const BlankDesign& blank = blankDesigns()[k - 1];
        const int at = wordPositionOf(form, blank);
        if (form.*blank.paragraph != paragraph || at < from || at >= to)
            continue;
        //: Read aloud by a screen reader, in the sentence of the blank the pupil is in, in
        //: place of that blank's word.
        const QString mark = k == own ? FrmFill::tr("(this blank)")
                                      //: Read aloud by a screen reader in place of the word
                                      //: blank %1 hides.
                                      : FrmFill::tr("(blank %1)").arg(k);
        text.replace(at - from, blank.answer().size(), mark);
    }
    return text.simplified();
}

// The sentence of the paragraph's text that holds the position.
std::pair<int, int> sentenceAround(const QString& text, int position)
{
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, text);
    sentences.setPosition(position);
    const auto start = sentences.isAtBoundary() ? position : sentences.toPreviousBoundary();
    sentences.setPosition(position);
    const auto end = sentences.toNextBoundary();
    return {static_cast<int>(start), static_cast<int>(end == -1 ? text.size() : end)};
}

// Read aloud, a paragraph must not give its hidden words away: each is read as its blank, and
// each blank reads its sentence around it, itself as a gap. The trees are only decoration.
void describeForScreenReaders(FrmFill& form)
{
    for (Label* paragraph :
         {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label7})
        setSpokenName(paragraph, spokenPart(form, paragraph, 0,
                                            static_cast<int>(paragraph->caption().size())));
    for (int k = 1; k <= static_cast<int>(blankDesigns().size()); ++k) {
        const BlankDesign& blank = blankDesigns()[k - 1];
        const Label* paragraph = form.*blank.paragraph;
        const auto [from, to] = sentenceAround(paragraph->caption(), wordPositionOf(form, blank));
        (form.*blank.box)->setAccessibleDescription(spokenPart(form, paragraph, from, to, k));
    }
    hideFromScreenReaders(form.Image2);
    hideFromScreenReaders(form.Image4);
    // The pupil stays on the word list's button while the words flash, so it tells each one.
    const auto& words = form.label9;
    setSpokenDescription(
        form.Command3D1,
        [&words] {
            const auto shown = std::find_if(words.begin(), words.end(),
                                            [](const Label* word) { return word->isVisible(); });
            return shown == words.end() ? QString() : (*shown)->caption();
        },
        QList<Item*>(words.begin(), words.end()));
}

} // namespace

int nextWordInterval(int intervalMs)
{
    // Worked in whole hundredths, so that the halves are exact.
    const int hundredths = intervalMs * 115;
    int next = hundredths / 100;
    const int rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && next % 2 != 0))
        ++next;
    return std::min(next, 5000);
}

FrmFill::FrmFill() : Form(formDesign())
{
    // Drawn items, topmost first: the fill-in spot lies over the paragraph number "4.", and
    // the lines lie under the paragraphs so that they show through the text.
    Image1 = new Image(client(), {.rect = {1155, 3540, 165, 195}});
    createHeadingAndNumbers();
    createParagraphs();
    createWordList();
    createBlanks();
    createButtons();
    createPictures();
    describeForScreenReaders(*this);
    // Five paragraphs and their lines, under every flash of the word list.
    client()->keepDrawnLayerOnceQuiet();
    Text1->setFocus();
    for (QWidget* control : client()->findChildren<QWidget*>())
        control->installEventFilter(this);

    Timer1 = new Timer(this, 20, false);

    connect(Command3D1, &QAbstractButton::clicked, this, &FrmFill::Command3D1_Click);
    connect(Timer1, &Timer::timer, this, &FrmFill::Timer1_Timer);
    connect(Image1, &Item::doubleClicked, this, &FrmFill::Image1_DblClick);
    connect(cmdCheck, &QAbstractButton::clicked, this, &FrmFill::cmdCheck_Click);
}

void FrmFill::createHeadingAndNumbers()
{
    Label10 = new Label(client(), {.rect = {0, 240, 9450, 390},
                                   //: The word fill's heading: one line across the screen.
                                   .caption = tr("Click, then type on top of the lines to fill "
                                                 "in the missing words:"),
                                   .font = times(18, true),
                                   .transparent = true,
                                   .autoSize = true});
    const auto number = [this](int top, const QString& caption) {
        return new Label(client(), {.rect = {945, top, 495, 495},
                                    .caption = caption,
                                    .font = times(24, true),
                                    .transparent = true});
    };
    //: The numbers in front of the word fill's paragraphs.
    Label6[0] = number(735, tr("1."));
    Label6[5] = number(1800, tr("2."));
    Label6[4] = number(2640, tr("3."));
    Label6[3] = number(3240, tr("4."));
    Label6[2] = number(4320, tr("5."));
}

void FrmFill::createParagraphs()
{
    const auto paragraph = [this](const TwipRect& rect, const QString& caption) {
        return new Label(client(), {.rect = rect,
                                    .caption = caption,
                                    .font = times(13.5),
                                    .transparent = true,
                                    .wordWrap = true});
    };
    using P = WordFillText::Paragraph;
    Label1 = paragraph({1440, 840, 7710, 1005}, WordFillText::paragraph(P::One));
    Label2 = paragraph({1320, 1920, 7335, 645}, WordFillText::paragraph(P::Two));
    Label3 = paragraph({1275, 2745, 7710, 405}, WordFillText::paragraph(P::Three));
    Label4 = paragraph({1425, 3240, 6615, 975}, WordFillText::paragraph(P::Four));
    // Two pixels wider than designed: with these metrics "combustion." would only just miss
    // the end of the second line and drop onto the closing sentence.
    Label5 = paragraph({1425, 4320, 6645, 735}, WordFillText::paragraph(P::Five));
    Label7 = paragraph({1425, 5040, 6615, 735}, WordFillText::paragraph(P::Closing));
    Label8 = new Label(client(), {.rect = {4815, 5280, 3735, 615},
                                  //: In big letters after the closing sentence, as its end.
                                  .caption = tr("the Tallowmere"),
                                  .font = times(24, true),
                                  .transparent = true});
}

void FrmFill::createWordList()
{
    const QStringList words = WordFillText::wordList();
    for (int element = 0; element < static_cast<int>(label9.size()); ++element) {
        label9[element] = new Label(client(), {.rect = {2880, 5880, 0, 390},
                                               .caption = words[element],
                                               .font = times(18, true),
                                               .foreColour = colour(0x000000FF),
                                               .transparent = true,
                                               .autoSize = true});
        label9[element]->setVisible(false);
    }
}

void FrmFill::createBlanks()
{
    // Each box is laid over its word where this machine's fonts put it, and the line under it
    // follows the box. Created in tab order.
    int number = 0;
    for (const BlankDesign& blank : blankDesigns()) {
        const TwipRect rect =
            boxOver(wordPlace(*(this->*blank.paragraph), blank.answer(), blank.occurrence()));
        auto* box = new TextBox(client(), {.rect = rect,
                                           .font = {QStringLiteral("MS Sans Serif"), 9.75, true},
                                           .textColour = colour(0x00C00000),
                                           .backColour = yellow,
                                           .border = false});
        box->setAlignment(Qt::AlignCenter);
        //: The name a screen reader gives blank %1 of the %2 blanks.
        box->setAccessibleName(tr("Blank %1 of %2").arg(++number).arg(blankDesigns().size()));
        this->*blank.box = box;
        // The line's round ends reach a pixel past its end points, so it spans just the
        // word: two blanks side by side keep a gap between their lines.
        const int underBox = rect.bottom() + twipsPerPixel;
        Line1[blank.line] =
            new Line(client(), {.from = {rect.right() - 2 * twipsPerPixel, underBox},
                                .to = {rect.left + 2 * twipsPerPixel, underBox},
                                .widthPixels = 2});
        const int answerLength = static_cast<int>(blank.answer().size());
        connect(box, &TextBox::keyPress, this, [this, box, answerLength](int& keyAscii) {
            blank_KeyPress(box, answerLength, keyAscii);
        });
    }
}

void FrmFill::createButtons()
{
    cmdCheck = new Command3D(client(), {.rect = {5880, 5880, 2775, 390},
                                        //: The button that checks every blank; its access
                                        //: key must differ from "Show words >>".
                                        .caption = tr("&Check Your Answers"),
                                        .font = {QStringLiteral("MS Sans Serif"), 9.75, true}});
    Command3D1 =
        new Command3D(client(), {.rect = {840, 5880, 1935, 435}, .caption = showWordsCaption()});
}

void FrmFill::createPictures()
{
    const Picture tree{.svg = artwork::fillTree};
    Image2 =
        new Image(client(), {.rect = {45, 1485, 1080, 1965}, .picture = tree, .stretch = true});
    Image4 =
        new Image(client(), {.rect = {7800, 3240, 1665, 2115}, .picture = tree, .stretch = true});
}

std::array<TextBox*, 13> FrmFill::blanks() const
{
    return {Text1, Text2, Text3,  Text4,  Text5,  Text6, Text7,
            Text8, Text9, Text10, Text11, Text12, Text13};
}

void FrmFill::emptyBlanks()
{
    for (TextBox* blank : blanks())
        blank->setText(QString());
}

void FrmFill::takeKeyboardAtFirstBlank()
{
    activateWindow();
    Text1->setFocus();
}

// The frame's "Re&Start" shares Alt+S with the word list button. On this screen its own
// buttons' access keys come first, and click at once, as on the old platform.
bool FrmFill::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const QKeySequence typed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (Command3D* button : {Command3D1, cmdCheck}) {
            if (typed != button->shortcut())
                continue;
            event->accept();
            if (event->type() == QEvent::KeyPress)
                button->click();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void FrmFill::formLoad()
{
    gGoes = 0;
}

void FrmFill::Command3D1_Click()
{
    if (Command3D1->text() == showWordsCaption()) {
        Timer1->setEnabled(true);
        Command3D1->setText(stopWordsCaption());
    } else {
        Command3D1->setText(showWordsCaption());
        Timer1->setEnabled(false);
        label9[WordIndex]->setVisible(false);
    }
}

void FrmFill::Timer1_Timer()
{
    label9[WordIndex]->setVisible(false);
    WordIndex += 1;
    if (WordIndex == static_cast<int>(label9.size()))
        WordIndex = 0;
    label9[WordIndex]->setVisible(true);
    Timer1->setInterval(nextWordInterval(Timer1->interval()));
}

void FrmFill::Image1_DblClick()
{
    if (!hiddenShortcutsOn())
        return;
    gPupilRoad.wordFillShortcut = true;
    for (const BlankDesign& blank : blankDesigns())
        (this->*blank.box)->setText(blank.answer());
}

void FrmFill::blank_KeyPress(const TextBox* blank, int answerLength, int& keyAscii)
{
    if (keyAscii >= 'A' && keyAscii <= 'Z')
        keyAscii += 'a' - 'A';
    // A full box turns the key into Backspace, so it can't grow beyond its answer.
    if (blank->characterCount() == answerLength)
        keyAscii = toolkit::KeyAscii::Backspace;
}

void FrmFill::cmdCheck_Click()
{
    int NumRight = 0;
    gGoes += 1;
    auto& feedback = useScreen<FrmWrongBlank>();
    for (int k = 1; k <= 12; ++k) {
        if (markBlank(feedback, k))
            NumRight += 1;
    }
    const bool lastRight = markBlank(feedback, 13);
    if (lastRight && NumRight == 12) {
        tell(Happening::AllAnswersRight);
        return;
    }
    writeFeedback(feedback);
    tell(Happening::SomeAnswersWrong);
}

bool FrmFill::markBlank(FrmWrongBlank& feedback, int k) const
{
    const BlankDesign& blank = blankDesigns()[k - 1];
    const bool right = (this->*blank.box)->text() == blank.answer();
    feedback.markRow(k, right);
    noteBlankMarked(gGoes, k, right);
    return right;
}

void FrmFill::writeFeedback(FrmWrongBlank& feedback) const
{
    std::array<QString, 13> typed;
    for (int k = 1; k <= 13; ++k)
        typed[k - 1] = blanks()[k - 1]->text();
    feedback.showTypedWords(typed, gGoes);
}

} // namespace tallowmere
