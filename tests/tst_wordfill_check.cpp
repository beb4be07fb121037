/*
 * Tests typing into the word fill's blanks and what the check button then does. Typed letters are
 * lowered, and a blank as long as its answer treats a further character as a Backspace. Each check
 * adds one to gGoes and marks the faces on FrmWrongBlank; that screen is shown when a blank is
 * wrong, and FrmSmiley when all are right. Tests that need particular text set it directly with
 * fillBlanks(), past the typing rule, then call check() and read the faces and names back through
 * verdicts() and nameCaptions().
 */
#include "reward/frm_smiley.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/program.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace tallowmere;
using toolkit::TextBox;

namespace {

// Filled before main() runs, so wordFillAnswers() must not need a QApplication or a Program. Entry
// 0 belongs to Text1.
const QStringList answers = wordFillAnswers();

// setText() does not pass through the key handling, so capitals and texts longer than the answer
// go in unchanged. The list must hold 13 entries.
void fillBlanks(FrmFill& fill, const QStringList& texts)
{
    for (int k = 0; k < 13; ++k)
        fill.blanks()[k]->setText(texts[k]);
}

// Here k counts from 1, like the box names. The change is made to a copy, so the shared answers
// stay as they are.
QStringList withOneWrong(int k, const QString& wrong)
{
    QStringList texts = answers;
    texts[k - 1] = wrong;
    return texts;
}

// Settling after the click lets the screens it opens be ready before a test looks for them.
void check(FrmFill& fill)
{
    QTest::mouseClick(fill.cmdCheck, Qt::LeftButton);
    Program::settle();
}

// Row k of the feedback screen: 1 for a happy face, 0 for a sad one, -1 for none or both.
int verdict(const FrmWrongBlank& feedback, int k)
{
    // isVisibleTo() asks whether the face would show if the feedback screen did. The faces can
    // therefore be read while that screen is loaded but hidden, when isVisible() would be false
    // for all.
    const bool happy = feedback.picHap(k)->isVisibleTo(&feedback);
    const bool sad = feedback.picSad(k)->isVisibleTo(&feedback);
    if (happy == sad)
        return -1;
    return happy ? 1 : 0;
}

// Entry 0 is row 1, so a test that expects Text5 to be wrong looks at entry 4.
QList<int> verdicts(const FrmWrongBlank& feedback)
{
    QList<int> all;
    for (int k = 1; k <= 13; ++k)
        all << verdict(feedback, k);
    return all;
}

QStringList nameCaptions(const FrmWrongBlank& feedback)
{
    QStringList captions;
    for (int k = 1; k <= 13; ++k)
        captions << feedback.lblName(k)->caption();
    return captions;
}

} // namespace

// Every test and data row starts with a freshly loaded word fill, so the blanks are empty and
// gGoes is 0. The exact counts below rely on that.
class TestWordFillCheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typingRule_data();
    void typingRule();
    void everyBlankStopsAtItsOwnLength_data();
    void everyBlankStopsAtItsOwnLength();
    void keysThatTypeNoCharacterWorkInAFullBox_data();
    void keysThatTypeNoCharacterWorkInAFullBox();
    void pastedTextIsNeitherLoweredNorCut();

    void emptyCheckGivesThirteenSadFacesAndOneGo();
    void eachRowShowsItsOwnBlank_data();
    void eachRowShowsItsOwnBlank();
    void matchIsExact_data();
    void matchIsExact();
    void everyCheckCountsAGo();
    void nameLabelsShowTheTextExactlyAsTyped();
    void typedAnswersInCapitalsOpenTheCongratulations();
    void completeCheckWithTheFeedbackOpenTurnsEveryFaceHappy();
    void fillInSpotThenCheckCompletesWithOneMoreGo();
    void altCChecks();

private:
    FrmFill& fill() { return requireScreen<FrmFill>(); }
    std::unique_ptr<Program> program;
};

void TestWordFillCheck::init()
{
    program = std::make_unique<Program>();
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

void TestWordFillCheck::cleanup()
{
    program.reset();
}

void TestWordFillCheck::typingRule_data()
{
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: at the end
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("capitals are lowered") << 1 << "" << -1 << false << "PLANTS"
                                          << "plants";
    QTest::newRow("mixed case is lowered") << 2 << "" << -1 << false << "PhotoSynthesis"
                                           << "photosynthesis";
    // Six characters against the 14 of Text2's answer, so the box never fills and only the
    // lowering is at work.
    QTest::newRow("digits, punctuation and spaces go in as typed")
        << 2 << "" << -1 << false << "a1. ;b"
        << "a1. ;b";
    QTest::newRow("a letter in a full box deletes the last one")
        << 1 << "plants" << -1 << false << "x"
        << "plant";
    // The x acts as a Backspace and leaves "plant"; the box is then one short, so the s goes in.
    QTest::newRow("and the right letter then restores it") << 1 << "plants" << -1 << false << "xs"
                                                           << "plants";
    QTest::newRow("a capital in a full box is a Backspace too")
        << 1 << "plants" << -1 << false << "S"
        << "plant";
    QTest::newRow("a space in a full box is a Backspace too") << 1 << "plants" << -1 << false << " "
                                                              << "plant";
    // There is nothing before the caret to delete, and the letter typed is dropped as well.
    QTest::newRow("with the caret at the start a full box stays as it is")
        << 1 << "plants" << 0 << false << "x"
        << "plants";
    QTest::newRow("with the caret inside a full box the letter before it goes")
        << 1 << "plants" << 3 << false << "x"
        << "plnts";
    // A Backspace removes the selection, so the whole word goes and the x is not put in its place.
    QTest::newRow("selecting a full box and typing empties it")
        << 1 << "plants" << -1 << true << "x"
        << "";
    QTest::newRow("a box one short takes its last letter") << 11 << "bur" << -1 << false << "N"
                                                           << "burn";
}

void TestWordFillCheck::typingRule()
{
    QFETCH(int, blank);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TextBox* box = fill().blanks()[blank - 1];
    // Focus comes first, so that nothing a focus change does to the selection can upset the text
    // and caret set below.
    box->setFocus();
    // Leaves the caret at the end, which is why a caret of -1 needs no further step.
    box->setText(start);
    if (caret >= 0)
        box->setCursorPosition(caret);
    if (selectAll)
        box->selectAll();
    typeInto(box, typed);
    QCOMPARE(box->text(), expected);
}

void TestWordFillCheck::everyBlankStopsAtItsOwnLength_data()
{
    QTest::addColumn<int>("blank");
    for (int k = 1; k <= 13; ++k)
        QTest::addRow("Text%d: %s", k, qPrintable(answers[k - 1])) << k;
}

void TestWordFillCheck::everyBlankStopsAtItsOwnLength()
{
    QFETCH(int, blank);
    TextBox* box = fill().blanks()[blank - 1];
    const QString& answer = answers[blank - 1];
    box->setFocus();
    // The capitals have to be lowered and the answer's last letter still has to go in, so the box
    // fills exactly.
    typeInto(box, answer.toUpper());
    QCOMPARE(box->text(), answer);
    typeInto(box, QStringLiteral("z"));
    // The extra letter takes one away: Text11 goes from "burn" to "bur".
    QCOMPARE(box->text(), answer.chopped(1));
}

void TestWordFillCheck::keysThatTypeNoCharacterWorkInAFullBox_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    // Needed beside the text: Left and Backspace both end with the caret at 5, and only the text
    // tells them apart.
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("Backspace at the end") << 6 << int(Qt::Key_Backspace) << "plant" << 5;
    QTest::newRow("Delete at the start") << 0 << int(Qt::Key_Delete) << "lants" << 0;
    QTest::newRow("Left moves the caret") << 6 << int(Qt::Key_Left) << "plants" << 5;
    QTest::newRow("Home moves the caret") << 6 << int(Qt::Key_Home) << "plants" << 0;
    QTest::newRow("End moves the caret") << 0 << int(Qt::Key_End) << "plants" << 6;
    // Return types a character, so a full box turns it into a Backspace as well.
    QTest::newRow("Return in a full box") << 6 << int(Qt::Key_Return) << "plant" << 5;
}

void TestWordFillCheck::keysThatTypeNoCharacterWorkInAFullBox()
{
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);
    TextBox* box = fill().Text1;
    box->setFocus();
    box->setText(QStringLiteral("plants"));
    box->setCursorPosition(caret);
    // The data column holds the key as an int, so it is turned back into a Qt::Key here.
    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->cursorPosition(), caretAfter);
}

void TestWordFillCheck::pastedTextIsNeitherLoweredNorCut()
{
    TextBox* box = fill().Text1;
    box->setFocus();
    // Nine characters against the answer's six, and in capitals, so lowering or cutting would both
    // show.
    QApplication::clipboard()->setText(QStringLiteral("PLANTSXYZ"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("PLANTSXYZ"));
    // Longer than its answer, the box is not full: typing goes on.
    typeInto(box, QStringLiteral("A"));
    // Only the typed A is lowered; the pasted capitals before it stay.
    QCOMPARE(box->text(), QStringLiteral("PLANTSXYZa"));
}

void TestWordFillCheck::emptyCheckGivesThirteenSadFacesAndOneGo()
{
    check(fill());
    QCOMPARE(gGoes, 1);
    auto* feedback = loadedScreen<FrmWrongBlank>();
    QVERIFY(feedback);
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), toolkit::ScreenState::Shown);
    // An empty blank counts as wrong, so every row has its sad face and none is left without one.
    QCOMPARE(verdicts(*feedback), QList<int>(13, 0));
    QCOMPARE(nameCaptions(*feedback), QStringList(13, QString()));
    QCOMPARE(feedback->lblTries->caption(), QStringLiteral("1"));
    // The wording follows the count, " go." for 1 and " goes." from 2, and the leading space parts
    // it from the number.
    QCOMPARE(feedback->lblGoes->caption(), QStringLiteral(" go."));
    // The word fill stays usable underneath.
    QVERIFY(fill().isEnabledFlag());
    QVERIFY(!loadedScreen<FrmSmiley>());
}

void TestWordFillCheck::eachRowShowsItsOwnBlank_data()
{
    QTest::addColumn<int>("wrong");
    for (int k = 1; k <= 13; ++k)
        QTest::addRow("only Text%d wrong", k) << k;
}

void TestWordFillCheck::eachRowShowsItsOwnBlank()
{
    QFETCH(int, wrong);
    // "oops" is no blank's answer. With one wrong blank in a different place on each run, any two
    // rows that were swapped would give themselves away.
    const QStringList texts = withOneWrong(wrong, QStringLiteral("oops"));
    fillBlanks(fill(), texts);
    check(fill());

    auto& feedback = requireScreen<FrmWrongBlank>();
    QList<int> expected(13, 1);
    expected[wrong - 1] = 0;
    QCOMPARE(verdicts(feedback), expected);
    QCOMPARE(nameCaptions(feedback), texts);
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), toolkit::ScreenState::Shown);
    QVERIFY(!loadedScreen<FrmSmiley>());
}

void TestWordFillCheck::matchIsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("verdict");
    QTest::newRow("the answer") << "plants" << 1;
    QTest::newRow("a capital placed by pasting") << "Plants" << 0;
    QTest::newRow("a space before") << " plants" << 0;
    QTest::newRow("a space after") << "plants " << 0;
    QTest::newRow("one letter short") << "plant" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestWordFillCheck::matchIsExact()
{
    QFETCH(QString, text);
    QFETCH(int, verdict);
    // Set directly, since typing would lower the capital in "Plants".
    fill().Text1->setText(text);
    check(fill());
    // The fetched variable hides the function of the same name, so the function is called with ::
    // in front.
    QCOMPARE(::verdict(requireScreen<FrmWrongBlank>(), 1), verdict);
}

void TestWordFillCheck::everyCheckCountsAGo()
{
    FrmFill& f = fill();
    check(f);
    check(f);
    auto& feedback = requireScreen<FrmWrongBlank>();
    QCOMPARE(gGoes, 2);
    QCOMPARE(feedback.lblTries->caption(), QStringLiteral("2"));
    QCOMPARE(feedback.lblGoes->caption(), QStringLiteral(" goes."));
    check(f);
    QCOMPARE(gGoes, 3);
    // The same feedback object is read after the third check, so a check updates the open screen
    // in place.
    QCOMPARE(feedback.lblTries->caption(), QStringLiteral("3"));
    QCOMPARE(feedback.lblGoes->caption(), QStringLiteral(" goes."));
}

void TestWordFillCheck::nameLabelsShowTheTextExactlyAsTyped()
{
    QStringList texts = answers;
    texts[0] = QStringLiteral("<b>x</b>");
    // A label could take the & as a shortcut mark and decode the &amp;, so both have to come
    // through unchanged.
    texts[1] = QStringLiteral("a&b &amp; c");
    texts[2] = QStringLiteral("  wat ");
    fillBlanks(fill(), texts);
    check(fill());
    const FrmWrongBlank& feedback = requireScreen<FrmWrongBlank>();
    QCOMPARE(nameCaptions(feedback), texts);
    // The markup is laid out as its own characters, not obeyed.
    const toolkit::Label* label = feedback.lblName(1);
    const auto rects = label->textRects(0, 8);
    QCOMPARE(rects.size(), std::size_t{1});
    // Character 3 is the x. If the tags were obeyed, only about one x would be laid out; as plain
    // characters all eight are, which is well over four times its width.
    QVERIFY(rects.front().width() > 4 * label->textRects(3, 1).front().width());
}

void TestWordFillCheck::typedAnswersInCapitalsOpenTheCongratulations()
{
    FrmFill& f = fill();
    for (int k = 0; k < 13; ++k) {
        f.blanks()[k]->setFocus();
        typeInto(f.blanks()[k], answers[k].toUpper());
    }
    check(f);
    QCOMPARE(gGoes, 1);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
    // The congratulations disable the word fill, whereas the feedback screen leaves it enabled.
    QVERIFY(!f.isEnabledFlag());
    // The feedback screen was marked, all happy, but stays hidden.
    const FrmWrongBlank* feedback = loadedScreen<FrmWrongBlank>();
    QVERIFY(feedback);
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(),
             toolkit::ScreenState::LoadedHidden);
    QCOMPARE(verdicts(*feedback), QList<int>(13, 1));
    // The check leaves the blanks as they were.
    for (int k = 0; k < 13; ++k)
        QCOMPARE(f.blanks()[k]->text(), answers[k]);
}

void TestWordFillCheck::completeCheckWithTheFeedbackOpenTurnsEveryFaceHappy()
{
    FrmFill& f = fill();
    // "animal" is one letter short of Text5's answer, so the first check opens the feedback screen
    // with a single sad face.
    fillBlanks(f, withOneWrong(5, QStringLiteral("animal")));
    check(f);
    auto* feedback = loadedScreen<FrmWrongBlank>();
    const QStringList firstNames = nameCaptions(*feedback);

    f.Text5->setText(QStringLiteral("animals"));
    check(f);
    // The second check must use the screen that is already open and not load another.
    QCOMPARE(loadedScreen<FrmWrongBlank>(), feedback);
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), toolkit::ScreenState::Shown);
    QCOMPARE(verdicts(*feedback), QList<int>(13, 1));
    // Only the faces are written on a complete check.
    QCOMPARE(nameCaptions(*feedback), firstNames);
    QCOMPARE(feedback->lblTries->caption(), QStringLiteral("1"));
    QCOMPARE(feedback->lblGoes->caption(), QStringLiteral(" go."));
    // The go is counted although the feedback screen still says 1.
    QCOMPARE(gGoes, 2);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
}

void TestWordFillCheck::fillInSpotThenCheckCompletesWithOneMoreGo()
{
    FrmFill& f = fill();
    check(f);
    // Image1 takes the double-click at its centre, while the feedback screen from the first check
    // is still open.
    QTest::mouseDClick(f.client(), Qt::LeftButton, {}, f.Image1->bounds().center().toPoint());
    check(f);
    // One go for each check and none for the fill between them.
    QCOMPARE(gGoes, 2);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
}

void TestWordFillCheck::altCChecks()
{
    QTest::keyClick(fill().Text1, Qt::Key_C, Qt::AltModifier);
    // The key press does not go through check(), so the test has to settle by itself.
    Program::settle();
    QCOMPARE(gGoes, 1);
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), toolkit::ScreenState::Shown);
    // The c must act as the shortcut only and not be typed into the blank.
    QCOMPARE(fill().Text1->text(), QString());
}

// Defines main() for this test program, so it cannot be linked into one program with another
// QTEST_MAIN.
QTEST_MAIN(TestWordFillCheck)
#include "tst_wordfill_check.moc"
