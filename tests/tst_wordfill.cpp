/*
 * Tests the word fill screen: its captions, the blanks laid over their words, the Tab order, the
 * timed word list and the spot that fills in the answers. Qt Test calls init() before each test to
 * start a Program, close the intro and open FrmFill, and cleanup() ends that Program again. The
 * layout tests share blankRows() and go through it by row number; findWord() turns a row into a
 * place in the live caption, and the label gives its pixels. The word list tests emit the timer's
 * signal through tick() instead of waiting for it.
 */
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/program.h"
#include "toolkit/colour.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace tallowmere;
using toolkit::Label;
using toolkit::TextBox;
using toolkit::TwipPoint;
using toolkit::TwipRect;

namespace {

// The blanks as the word fill's design gives them: the word each hides, where that word
// stands, and the designed geometry of the box and of the line under it.
struct BlankRow {
    // Used as the data row's label, so a failure names the blank it concerns.
    const char* name;
    // A pointer to member, not to a widget: the table lasts for the whole run while each test has
    // its own FrmFill, so the box is looked up with f.*blank.box.
    TextBox* FrmFill::*box;
    Label* FrmFill::*paragraph;
    QString word;
    // Counts from 1 over whole-word matches with the same case. In Label2, "Animals" does not
    // count, "Some animals" is 1 and "other animals" is 2, so Text5 hides the last of these.
    int occurrence;
    // Index into Line1. The first two are crossed, Text1 with 1 and Text2 with 0; from Text3 on it
    // is the box's number less one.
    int line;
    // Left, top, width and height in twips.
    TwipRect tabledBox;
    // The right-hand end of the line in every row, hence the comparison with the larger x of the
    // placed line. Its y is the one the test uses.
    TwipPoint tabledFrom;
    // The left-hand end. Its y may differ from the other end's, as 1785 against 1770 for Text4,
    // and is not compared.
    TwipPoint tabledTo;
};

// The table is built at the first call and kept, so references into it stay good between tests.
// The rows run from Text1 to Text13.
const QList<BlankRow>& blankRows()
{
    static const QList<BlankRow> rows{
        {"Text1: plants",
         &FrmFill::Text1,
         &FrmFill::Label1,
         "plants",
         1,
         1,
         {2655, 885, 690, 255},
         {3360, 1155},
         {2640, 1155}},
        {"Text2: photosynthesis",
         &FrmFill::Text2,
         &FrmFill::Label1,
         "photosynthesis",
         1,
         0,
         {1350, 1170, 1665, 255},
         {2985, 1440},
         {1365, 1440}},
        {"Text3: water",
         &FrmFill::Text3,
         &FrmFill::Label1,
         "water",
         1,
         2,
         {6660, 1200, 660, 255},
         {7305, 1470},
         {6615, 1470}},
        {"Text4: glucose",
         &FrmFill::Text4,
         &FrmFill::Label1,
         "glucose",
         1,
         3,
         {3840, 1485, 855, 285},
         {4695, 1770},
         {3840, 1785}},
        {"Text5: other animals",
         &FrmFill::Text5,
         &FrmFill::Label2,
         "animals",
         2,
         4,
         {6330, 1950, 855, 270},
         {7185, 2235},
         {6360, 2235}},
        {"Text6: taken in by plants",
         &FrmFill::Text6,
         &FrmFill::Label2,
         "plants",
         2,
         5,
         {4260, 2250, 705, 270},
         {4905, 2535},
         {4320, 2520}},
        {"Text7: as carbon dioxide",
         &FrmFill::Text7,
         &FrmFill::Label3,
         "carbon",
         2,
         6,
         {5610, 2790, 780, 240},
         {6360, 3075},
         {5625, 3075}},
        {"Text8: dioxide",
         &FrmFill::Text8,
         &FrmFill::Label3,
         "dioxide",
         1,
         7,
         {6480, 2790, 810, 255},
         {7245, 3075},
         {6480, 3075}},
        {"Text9: decomposed by bacteria",
         &FrmFill::Text9,
         &FrmFill::Label4,
         "bacteria",
         1,
         8,
         {6510, 3285, 915, 255},
         {7425, 3555},
         {6525, 3540}},
        {"Text10: respire",
         &FrmFill::Text10,
         &FrmFill::Label4,
         "respire",
         1,
         9,
         {2490, 3885, 765, 270},
         {3240, 4155},
         {2505, 4170}},
        {"Text11: burn",
         &FrmFill::Text11,
         &FrmFill::Label5,
         "burn",
         1,
         10,
         {1380, 4650, 570, 240},
         {1935, 4920},
         {1395, 4920}},
        {"Text12: combustion",
         &FrmFill::Text12,
         &FrmFill::Label5,
         "combustion",
         1,
         11,
         {6675, 4665, 1260, 270},
         {7920, 4950},
         {6690, 4950}},
        {"Text13: The carbon circulates",
         &FrmFill::Text13,
         &FrmFill::Label7,
         "carbon",
         1,
         12,
         {1440, 5370, 735, 255},
         {2160, 5655},
         {1440, 5655}},
    };
    return rows;
}

// Where the nth whole-word occurrence of a word starts, counting case and all.
int findWord(const QString& text, const QString& word, int occurrence)
{
    int found = 0;
    // Moves on by one character after each candidate, so a rejected match cannot hide one that
    // overlaps it.
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        // The start of the text and any character that is not a letter count as a boundary.
        // Testing for 0 first keeps at(at - 1) inside the string, and the end is guarded in the
        // same way below.
        const bool startsWord = at == 0 || !text.at(at - 1).isLetter();
        const int end = at + static_cast<int>(word.size());
        const bool endsWord = end == text.size() || !text.at(end).isLetter();
        // The count goes up only when both boundaries hold, so a match inside a longer word does
        // not use up an occurrence.
        if (startsWord && endsWord && ++found == occurrence)
            return at;
    }
    // Fewer whole-word matches than asked for, or none at all.
    return -1;
}

// A widget's geometry is relative to its parent. The tests set it against label rectangles and the
// client's visible region, so it must be a widget placed directly on the client.
QRect pixelsOf(const QWidget* widget)
{
    return widget->geometry();
}

// A near match, not an exact one: pure yellow at 255, 255, 0 passes, while ink that pulls red or
// green down to 240 fails.
bool isYellow(QColor c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() < 15;
}

// Gives element numbers instead of captions, so one list tells both how many words show and which.
// It is empty when the word list is stopped.
QList<int> visibleWords(const FrmFill& fill)
{
    QList<int> shown;
    for (int element = 0; element < static_cast<int>(fill.label9.size()); ++element)
        if (fill.label9[element]->isVisible())
            shown << element;
    return shown;
}

// Emitting the signal runs the directly connected handler before the call returns, so its effect
// can be checked on the next line. It does not depend on the timer being enabled or on its
// interval.
void tick(FrmFill& fill)
{
    emit fill.Timer1->timer();
}

// In the order of label9's elements. The display begins at element 1, "dioxide", and reaches
// "water" only when it wraps round.
const QStringList wordList{"water",          "dioxide",  "plants",  "carbon",
                           "photosynthesis", "bacteria", "animals", "burn",
                           "combustion",     "glucose",  "respire"};

} // namespace

// Qt Test runs init() and cleanup() round every test function and every data row, so no answers,
// goes or timer state pass from one to the next. The _data functions run outside that pair.
class TestWordFill : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensMaximisedAndYellowWithTheWholeLayoutInView();
    void texts_data();
    void texts();
    void blankLiesOverItsWord_data();
    void blankLiesOverItsWord();
    void blankHidesItsWordOnScreen_data();
    void blankHidesItsWordOnScreen();
    void answerFitsItsBlank_data();
    void answerFitsItsBlank();
    void focusStartsInText1AndTabGoesThroughTheBlanksThenTheButtons();
    void loadSetsGoesToZero();
    void showingTheLoadedScreenAgainKeepsAnswersAndGoes();

    void intervalRampsUpToFiveSeconds();
    void intervalRounding_data();
    void intervalRounding();
    void wordsComeOneAtATimeInElementOrder();
    void stoppingHidesTheWordAndStartingGoesOnWhereItStopped();
    void stoppingBeforeTheFirstWordLeavesNoneShowing();
    void altSStartsAndStopsTheWordList();

    void fillInSpot_data();
    void fillInSpot();

private:
    FrmFill& fill();
    // Set only between init() and cleanup(). It is null while a _data function runs, which is why
    // texts_data() makes a Program of its own.
    std::unique_ptr<Program> program;
};

void TestWordFill::init()
{
    program = std::make_unique<Program>();
    // The intro must be gone for the later check that Alt+S on the word fill has not brought it
    // back.
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

// Runs after a failed test too, so the next init() does not meet a Program that is still alive.
void TestWordFill::cleanup()
{
    program.reset();
}

// Looks the screen up at each call instead of keeping a pointer, since a test may unload the
// screen and load another.
FrmFill& TestWordFill::fill()
{
    return requireScreen<FrmFill>();
}

void TestWordFill::opensMaximisedAndYellowWithTheWholeLayoutInView()
{
    FrmFill& f = fill();
    QCOMPARE(mainWindow().activeDocument(), &f);
    QVERIFY(mainWindow().area()->activeSubWindow()->isMaximized());
    // Red is the low byte of this colour number, so 0x0000FFFF is red plus green, which is yellow.
    QCOMPARE(f.client()->background(), toolkit::colour(0x0000FFFF));
    QVERIFY(!f.windowIcon().isNull());

    // Everything down to the buttons and across to the right-hand tree is in view.
    const QRect view = f.client()->visibleRegion().boundingRect();
    // The view is only what the surrounding windows leave unclipped, and contains() wants the
    // whole rectangle, so a button cut off at an edge fails.
    QVERIFY(view.contains(pixelsOf(f.Command3D1)));
    QVERIFY(view.contains(pixelsOf(f.cmdCheck)));
    // The picture's bounds can be fractional. toAlignedRect() rounds them outwards, so even a
    // partly covered pixel has to be in view.
    QVERIFY(view.contains(f.Image4->bounds().toAlignedRect()));
}

// Captions go into the rows as QString copies, so they outlive the screen and the local Program,
// which both end before the first row is tested.
void TestWordFill::texts_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The rows are made before any test's own program starts.
    const Program texts;
    unloadScreen<FrmIntro>();
    const FrmFill& f = showScreen<FrmFill>();
    QTest::newRow("caption") << f.windowTitle() << "Word Fill";
    QTest::newRow("heading") << f.Label10->caption()
                             << "Click, then type on top of the lines to fill in the missing "
                                "words:";
    // Label6's elements do not follow the printed numbers: "1." is element 0, then "2." to "5."
    // are elements 5 down to 2.
    QTest::newRow("number 1.") << f.Label6[0]->caption() << "1.";
    QTest::newRow("number 2.") << f.Label6[5]->caption() << "2.";
    QTest::newRow("number 3.") << f.Label6[4]->caption() << "3.";
    QTest::newRow("number 4.") << f.Label6[3]->caption() << "4.";
    QTest::newRow("number 5.") << f.Label6[2]->caption() << "5.";
    // The three leading spaces and the double spaces after full stops belong to the caption.
    // Positions from findWord() count them, so trimming either would move every later word.
    QTest::newRow("paragraph 1")
        << f.Label1->caption()
        << "   All green plants take in carbon dioxide in a process called photosynthesis.  "
           "They use this gas together with water to make carbohydrates such as glucose.";
    QTest::newRow("paragraph 2")
        << f.Label2->caption()
        << "   Animals eat plants.  Some animals eat other animals.  This means that the "
           "carbon taken in by plants eventually gets in to all animals.";
    QTest::newRow("paragraph 3")
        << f.Label3->caption()
        << "   Animals and plants give out carbon as carbon dioxide as they respire.";
    QTest::newRow("paragraph 4")
        << f.Label4->caption()
        << "   Dead animals and plants are decomposed by bacteria and fungi.  The carbon they "
           "contained is given out as the bacteria and fungi respire.";
    QTest::newRow("paragraph 5")
        << f.Label5->caption()
        << "   Power stations, factories, houses and anything else which burn fuel give out "
           "carbon dioxide.  This is called combustion.";
    QTest::newRow("closing sentence")
        << f.Label7->caption()
        << "1, 2, 3, 4 and 5 go on all the time without stopping.  The carbon circulates and "
           "we have: ";
    QTest::newRow("its end") << f.Label8->caption() << "the Tallowmere";
    // The & makes S the button's Alt key. "&Stop Words" keeps the same letter, so Alt+S works in
    // both states.
    QTest::newRow("word list button") << f.Command3D1->text() << "&Show words >>";
    QTest::newRow("check button") << f.cmdCheck->text() << "&Check Your Answers";
    // Goes by the 11 entries of wordList, so label9 needs at least as many elements.
    for (int element = 0; element < wordList.size(); ++element)
        QTest::addRow("label9(%d)", element) << f.label9[element]->caption() << wordList[element];
}

// Both sides come from the data row; the screen that init() opened is not consulted.
void TestWordFill::texts()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// Only the row number travels through the test data. Two other _data functions call this one, so
// the three tests cover the same blanks under the same names.
void TestWordFill::blankLiesOverItsWord_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < blankRows().size(); ++i)
        QTest::newRow(blankRows()[i].name) << i;
}

void TestWordFill::blankLiesOverItsWord()
{
    QFETCH(int, row);
    const BlankRow& blank = blankRows()[row];
    const FrmFill& f = fill();
    const Label& paragraph = *(f.*blank.paragraph);
    const int at = findWord(paragraph.caption(), blank.word, blank.occurrence);
    // Has to come before textRects(), which would otherwise be given -1 as a start.
    QVERIFY(at >= 0);
    const std::vector<QRectF> rects = paragraph.textRects(at, static_cast<int>(blank.word.size()));
    // A single rectangle means the word is not split, so one box can cover it. The check also
    // makes front() valid.
    QCOMPARE(rects.size(), std::size_t{1});
    const QRectF word = rects.front();
    // Held as a QRectF because its right() is left plus width. A box at 177 that is 46 wide ends
    // at 223 here, where QRect would say 222, and the comparisons below depend on that.
    const QRectF box = pixelsOf(f.*blank.box);

    // The box takes in the whole word and no more than a pixel or two of its neighbours.
    QVERIFY(box.left() <= word.left() && box.right() >= word.right());
    // Too wide a box would cover letters of the words beside it, so each side may stick out by 2
    // pixels at most.
    QVERIFY(word.left() - box.left() <= 2 && box.right() - word.right() <= 2);
    // The box may begin up to 4 pixels below the top of the word's rectangle but never above it,
    // where it would reach into the text line before.
    QVERIFY(box.top() >= word.top() && box.top() <= word.top() + 4);
    QVERIFY(qAbs(box.bottom() - word.bottom()) <= 1);

    // Its line runs along just under it, no wider than the box.
    const toolkit::Line* line = f.Line1[blank.line];
    QCOMPARE(line->widthPixels(), 2);
    QCOMPARE(line->colour(), QColor(Qt::black));
    QCOMPARE(line->from().y, line->to().y);
    const qreal y = toolkit::toPixels(line->from().y);
    QVERIFY(y >= box.bottom() && y <= box.bottom() + 2);
    // The pen is 2 pixels wide, so 1 pixel is allowed beyond each end point. Taking min and max
    // makes the check work whichever way the line was drawn.
    const qreal left = toolkit::toPixels(std::min(line->from().x, line->to().x)) - 1;
    const qreal right = toolkit::toPixels(std::max(line->from().x, line->to().x)) + 1;
    QVERIFY(left >= box.left() && right <= box.right());
    // Keeps the line from shrinking to a stub: it may fall short of the word by 2 pixels in all.
    QVERIFY(right - left >= word.width() - 2);

    // With the metric-compatible faces the layout comes out within a few pixels of the
    // original's.
    const TwipRect placed = TwipRect::fromPixels(box);
    // Seven pixels, expressed in twips because the table is. Edges are compared, not widths, so
    // each side is held to this limit by itself.
    const int near = 7 * toolkit::twipsPerPixel;
    QVERIFY(qAbs(placed.left - blank.tabledBox.left) <= near);
    QVERIFY(qAbs(placed.top - blank.tabledBox.top) <= near);
    QVERIFY(qAbs(placed.right() - blank.tabledBox.right()) <= near);
    QVERIFY(qAbs(placed.bottom() - blank.tabledBox.bottom()) <= near);
    QVERIFY(qAbs(line->from().y - blank.tabledFrom.y) <= near);
    QVERIFY(qAbs(std::max(line->from().x, line->to().x) - blank.tabledFrom.x) <= near);
    QVERIFY(qAbs(std::min(line->from().x, line->to().x) - blank.tabledTo.x) <= near);
}

void TestWordFill::blankHidesItsWordOnScreen_data()
{
    blankLiesOverItsWord_data();
}

void TestWordFill::blankHidesItsWordOnScreen()
{
    QFETCH(int, row);
    const BlankRow& blank = blankRows()[row];
    FrmFill& f = fill();
    const Label& paragraph = *(f.*blank.paragraph);
    const int at = findWord(paragraph.caption(), blank.word, blank.occurrence);
    // Rounded outwards to whole pixels, so letters that begin or end part way through a pixel are
    // scanned as well.
    const QRect word =
        paragraph.textRects(at, static_cast<int>(blank.word.size())).front().toAlignedRect();
    f.cmdCheck->setFocus(); // no text cursor in the blank
    // The word's rectangle is used on this image as it stands, which needs one image pixel for
    // each client pixel.
    const QImage shown = f.client()->grab().toImage();

    // Not a stroke of the hidden word shows: its whole place is yellow, but for the line of a
    // blank on the text line above, which may run along its top.
    const auto onALine = [&f](QPoint p) {
        return std::any_of(f.Line1.begin(), f.Line1.end(),
                           [p](const toolkit::Line* line) { return line->bounds().contains(p); });
    };
    // QRect's bottom() is the last row inside, so stopping at bottom() - 1 leaves that row out;
    // rounding outwards may have added it. A word from 59.0 to 75.4 covers rows 59 to 75, and rows
    // 59 to 74 are scanned.
    for (int y = word.top(); y <= word.bottom() - 1; ++y)
        for (int x = word.left(); x <= word.right(); ++x)
            if (!onALine({x, y}))
                QVERIFY2(isYellow(shown.pixelColor(x, y)),
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    // And the line under it does.
    const QPoint underWord(word.center().x(), pixelsOf(f.*blank.box).bottom() + 1);
    // The box's bottom() is its own last row, so one more is the first row beneath it, sampled at
    // the middle of the word.
    QCOMPARE(shown.pixelColor(underWord), QColor(Qt::black));
}

void TestWordFill::answerFitsItsBlank_data()
{
    blankLiesOverItsWord_data();
}

void TestWordFill::answerFitsItsBlank()
{
    QFETCH(int, row);
    const BlankRow& blank = blankRows()[row];
    TextBox* box = fill().*blank.box;
    box->setText(blank.word);
    // The whole answer shows at once: the box need not scroll it.
    const int lineEditMargins = 2 * 2;
    // Four pixels are kept for the margins, 2 at each end, so a word 40 pixels wide needs a box of
    // at least 44.
    QVERIFY(box->fontMetrics().horizontalAdvance(blank.word) + lineEditMargins <= box->width());
}

void TestWordFill::focusStartsInText1AndTabGoesThroughTheBlanksThenTheButtons()
{
    FrmFill& f = fill();
    QCOMPARE(QApplication::focusWidget(), f.Text1);
    QList<QWidget*> expected;
    for (TextBox* blank : f.blanks())
        expected << blank;
    // Text1 already has the focus, so the first Tab should land on the second blank.
    expected.removeFirst();
    // Text1 comes again at the end to prove that the order wraps round. That makes 15 Tabs: 12
    // blanks, two buttons and Text1.
    expected << f.cmdCheck << f.Command3D1 << f.Text1;
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus now, as it would for a pupil, so each step
        // depends on the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestWordFill::loadSetsGoesToZero()
{
    // init() has loaded the screen already, and only a fresh load resets the count, so it must be
    // unloaded first.
    unloadScreen<FrmFill>();
    Program::settle();
    // Any value but 0 would do; it shows that the load wrote the 0 instead of finding it there.
    gGoes = 7;
    showScreen<FrmFill>();
    QCOMPARE(gGoes, 0);
}

void TestWordFill::showingTheLoadedScreenAgainKeepsAnswersAndGoes()
{
    typeInto(fill().Text1, QStringLiteral("pla"));
    gGoes = 3;
    // The address is kept to prove that the second call brings back the same screen and does not
    // build a new one.
    FrmFill* before = &fill();
    showScreen<FrmFill>();
    QCOMPARE(&fill(), before);
    QCOMPARE(fill().Text1->text(), QStringLiteral("pla"));
    QCOMPARE(gGoes, 3);
}

void TestWordFill::intervalRampsUpToFiveSeconds()
{
    // Starts at 20, the interval Timer1 has when the screen loads.
    QList<int> intervals{20};
    for (int step = 1; step <= 60; ++step)
        intervals << nextWordInterval(intervals.last());
    QCOMPARE(intervals.mid(0, 13),
             (QList<int>{20, 23, 26, 30, 34, 39, 45, 52, 60, 69, 79, 91, 105}));
    // 4602 times 1.15 is 5292.3, over the ceiling, so the next entry is held at 5000.
    QCOMPARE(intervals[39], 4602);
    QCOMPARE(intervals[40], 5000);
    // The start and 60 steps make 61 entries, so entries 40 to 60 are the 21 that must all be
    // 5000.
    QCOMPARE(intervals.mid(40), QList<int>(21, 5000));
}

// The next interval is 1.15 times the last, with exact halves going to the even neighbour. The
// rows from 30 and 70 tell this from rounding halves up, which would give 35 and 81 instead of 34
// and 80.
void TestWordFill::intervalRounding_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("next");
    QTest::newRow("11.5 goes up to the even 12") << 10 << 12;
    QTest::newRow("34.5 stays at the even 34") << 30 << 34;
    QTest::newRow("57.5 goes up to the even 58") << 50 << 58;
    QTest::newRow("80.5 stays at the even 80") << 70 << 80;
    QTest::newRow("29.9 rounds up") << 26 << 30;
    QTest::newRow("39.1 rounds down") << 34 << 39;
    QTest::newRow("4999.05 is still below the ceiling") << 4347 << 4999;
    QTest::newRow("5000.2 is held at the ceiling") << 4348 << 5000;
    QTest::newRow("the ceiling holds") << 5000 << 5000;
}

void TestWordFill::intervalRounding()
{
    QFETCH(int, interval);
    QFETCH(int, next);
    QCOMPARE(nextWordInterval(interval), next);
}

void TestWordFill::wordsComeOneAtATimeInElementOrder()
{
    FrmFill& f = fill();
    QVERIFY(visibleWords(f).isEmpty());
    QVERIFY(!f.Timer1->isEnabled());
    QCOMPARE(f.Timer1->interval(), 20);

    click(f.Command3D1);
    QCOMPARE(f.Command3D1->text(), QStringLiteral("&Stop Words"));
    QVERIFY(f.Timer1->isEnabled());
    // Starting the list shows nothing by itself; the first word waits for the first tick.
    QVERIFY(visibleWords(f).isEmpty());

    int interval = 20;
    // Twenty-four steps go through the 11 words more than twice, so the wrap is seen at steps 11
    // and 22, where element 0 shows, and the run ends on element 2.
    for (int step = 1; step <= 24; ++step) {
        tick(f);
        const QList<int> shown = visibleWords(f);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(f.label9[shown.first()]->caption(), wordList[step % wordList.size()]);
        // Works out the interval alongside the screen: every tick must lengthen it once, so it is
        // 23 after the first step and 26 after the second.
        interval = nextWordInterval(interval);
        QCOMPARE(f.Timer1->interval(), interval);
    }
    // Every word shows at the same spot.
    for (const Label* word : f.label9) {
        // A label's geometry is in twips, unlike the pixel geometry that pixelsOf() returns.
        QCOMPARE(word->geometry().left, 2880);
        QCOMPARE(word->geometry().top, 5880);
    }
}

void TestWordFill::stoppingHidesTheWordAndStartingGoesOnWhereItStopped()
{
    FrmFill& f = fill();
    click(f.Command3D1);
    for (int step = 0; step < 3; ++step)
        tick(f);
    // Three ticks show elements 1, 2 and 3 in turn and take the interval from 20 through 23 and 26
    // to 30.
    QCOMPARE(visibleWords(f), QList<int>{3});

    click(f.Command3D1);
    QCOMPARE(f.Command3D1->text(), QStringLiteral("&Show words >>"));
    QVERIFY(!f.Timer1->isEnabled());
    QVERIFY(visibleWords(f).isEmpty());
    // Stopping hides the word but resets neither the interval nor the place in the list.
    QCOMPARE(f.Timer1->interval(), 30);

    click(f.Command3D1);
    QCOMPARE(f.Command3D1->text(), QStringLiteral("&Stop Words"));
    QVERIFY(f.Timer1->isEnabled());
    QCOMPARE(f.Timer1->interval(), 30);
    tick(f);
    QCOMPARE(visibleWords(f), QList<int>{4});
    // The ramp goes on from 30: 34.5 is rounded to the even 34.
    QCOMPARE(f.Timer1->interval(), 34);
}

void TestWordFill::stoppingBeforeTheFirstWordLeavesNoneShowing()
{
    FrmFill& f = fill();
    click(f.Command3D1);
    click(f.Command3D1);
    QVERIFY(visibleWords(f).isEmpty());
    click(f.Command3D1);
    tick(f);
    // Starting and stopping do not use up a word, so the first tick still shows element 1.
    QCOMPARE(visibleWords(f), QList<int>{1});
}

void TestWordFill::altSStartsAndStopsTheWordList()
{
    FrmFill& f = fill();
    // The main window's "Re&Start" has Alt+S too; on the word fill the button's comes first.
    QTest::keyClick(f.Text1, Qt::Key_S, Qt::AltModifier);
    QVERIFY(f.Timer1->isEnabled());
    QCOMPARE(f.Command3D1->text(), QStringLiteral("&Stop Words"));
    // The shortcut must not leave its letter in the blank.
    QCOMPARE(f.Text1->text(), QString());
    // The first shortcut may have moved the focus, so the second goes to whichever widget holds it
    // now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(!f.Timer1->isEnabled());
    QCOMPARE(f.Command3D1->text(), QStringLiteral("&Show words >>"));
    QVERIFY(!loadedScreen<FrmIntro>());
}

void TestWordFill::fillInSpot_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("fills");
    // The spot is 1155, 3540, 165 x 195, inside the "4." at 945, 3240, 495 x 495.
    QTest::newRow("double-click on the spot") << true << QPoint(1237, 3637) << true;
    QTest::newRow("single click on the spot") << false << QPoint(1237, 3637) << false;
    // Inside the "4." but left of 1155 and above 3540, so it misses the spot: the number itself
    // must not react.
    QTest::newRow("double-click on the top of the 4.") << true << QPoint(1100, 3300) << false;
}

void TestWordFill::fillInSpot()
{
    QFETCH(bool, doubleClick);
    QFETCH(QPoint, twips);
    QFETCH(bool, fills);
    FrmFill& f = fill();
    // The rows give twips as the layout does, while mouse events need whole client pixels.
    const QPoint at(toolkit::toWholePixels(twips.x()), toolkit::toWholePixels(twips.y()));
    if (doubleClick)
        QTest::mouseDClick(f.client(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(f.client(), Qt::LeftButton, {}, at);
    Program::settle();

    const QStringList& answers = wordFillAnswers();
    QStringList texts;
    for (const TextBox* blank : f.blanks())
        texts << blank->text();
    // The whole list is compared, so a partial fill fails, and so does an answer put in the wrong
    // blank.
    QCOMPARE(texts, fills ? answers : QStringList(13, QString()));
    // It neither checks nor counts a go.
    QCOMPARE(gGoes, 0);
    QVERIFY(!loadedScreen<FrmWrongBlank>());
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it, where the full class is known.
QTEST_MAIN(TestWordFill)
#include "tst_wordfill.moc"
