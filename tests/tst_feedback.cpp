/*
 * Drives the screen that answers a check of the word fill, testing its layout, wording, focus and
 * pictures, and what a second check or Try Again does to it. Each test gets a fresh Program from
 * init() with the word fill showing, and cleanup() takes it down again. Most tests reach the
 * feedback by clicking the check button through feedbackAfterACheck(); those on its freshly loaded
 * state fetch it without a check. The count of goes carries on from one check to the next within a
 * test, so the number of clicks matters.
 */
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/artwork.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/colour.h"
#include "toolkit/picture_cache.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QTest>

using namespace tallowmere;
using toolkit::TwipRect;

namespace {

// Needs the word fill loaded with at least one blank wrong, since a wholly right one leads to the
// congratulations screen instead. Each call adds one go.
FrmWrongBlank& feedbackAfterACheck()
{
    click(requireScreen<FrmFill>().cmdCheck);
    return requireScreen<FrmWrongBlank>();
}

// QIcon has no comparison of its own, so both icons are drawn at one size and in one pixel format,
// which makes the images comparable pixel by pixel.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isYellowish(QColor c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() < 80;
}

// Differs from isYellowish() only in the green channel, above 200 there and below 80 here, so no
// colour passes both.
bool isReddish(QColor c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

} // namespace

class TestFeedback : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void rowsStandInTwoColumns_data();
    void rowsStandInTwoColumns();
    void loadsWithEveryFaceHiddenAndEveryNameEmpty();
    void footReadsAsOneWholeSentence_data();
    void footReadsAsOneWholeSentence();
    void tryAgainHasTheFocus();
    void facesShowTheirPictures();
    void tryAgainReturnsToTheWordFillWithEveryBlankAsItWas();
    void aCheckWhileOpenRewritesTheSameScreen();
    void afterTryAgainTheNextCheckLoadsItAfresh();

private:
    std::unique_ptr<Program> program;
};

void TestFeedback::init()
{
    // The program opens on the welcome screen, so that is unloaded before the word fill is shown.
    program = std::make_unique<Program>();
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

void TestFeedback::cleanup()
{
    // Qt Test calls this after a failed test too. Without it the assignment in init() would build
    // the new Program while the old one still existed.
    program.reset();
}

void TestFeedback::windowAsDesigned()
{
    FrmWrongBlank& feedback = feedbackAfterACheck();
    QCOMPARE(feedback.windowTitle(), QStringLiteral("WRONG!"));
    QVERIFY(feedback.isWindow());
    QVERIFY(!feedback.isDocument());
    QCOMPARE(feedback.pos(), QPoint(93, 37));
    QCOMPARE(feedback.client()->background(), toolkit::colour(0x00C0FFC0));
    // A fixed single border: the pupil cannot resize it.
    QCOMPARE(feedback.minimumSize(), feedback.maximumSize());
    QCOMPARE(iconImage(feedback.windowIcon()),
             iconImage(toolkit::PictureCache::icon(artwork::faceSad)));
}

void TestFeedback::rowsStandInTwoColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("nameLeft");
    QTest::addColumn<int>("facesLeft");
    QTest::addColumn<int>("top");
    // Positions are in twips, with rows 600 apart: row 1 has its top at 120 and row 7 at 120 + 600
    // * 6 = 3720.
    for (int k = 1; k <= 7; ++k)
        QTest::addRow("row %d, left column", k) << k << 120 << 2760 << 120 + 600 * (k - 1);
    // The right column starts again at the top, so row 8 is at 120 and row 13 at 120 + 600 * 5 =
    // 3120.
    for (int k = 8; k <= 13; ++k)
        QTest::addRow("row %d, right column", k) << k << 3480 << 6120 << 120 + 600 * (k - 8);
}

void TestFeedback::rowsStandInTwoColumns()
{
    QFETCH(int, row);
    QFETCH(int, nameLeft);
    QFETCH(int, facesLeft);
    QFETCH(int, top);
    const FrmWrongBlank& feedback = useScreen<FrmWrongBlank>();
    QCOMPARE(feedback.lblName(row)->geometry(), (TwipRect{nameLeft, top, 2535, 495}));
    // Both faces of a row share this one rectangle, so a check has to show one and hide the other.
    // At 15 twips to the pixel, 510 twips make 34 pixels.
    const QRect faces = TwipRect{facesLeft, top, 510, 510}.toWholePixels();
    QCOMPARE(feedback.picHap(row)->geometry(), faces);
    QCOMPARE(feedback.picSad(row)->geometry(), faces);
    QCOMPARE(feedback.picHap(row)->picture(), artwork::faceHappy);
    QCOMPARE(feedback.picSad(row)->picture(), artwork::faceSad);
}

void TestFeedback::loadsWithEveryFaceHiddenAndEveryNameEmpty()
{
    const FrmWrongBlank& feedback = useScreen<FrmWrongBlank>();
    for (int k = 1; k <= 13; ++k) {
        // Asks whether the face would show if the screen did, so the answer does not depend on the
        // screen being on view.
        QVERIFY(!feedback.picHap(k)->isVisibleTo(&feedback));
        QVERIFY(!feedback.picSad(k)->isVisibleTo(&feedback));
        QCOMPARE(feedback.lblName(k)->caption(), QString());
    }
    QCOMPARE(feedback.lblTries->caption(), QString());
    // Only a starting caption: after a check this label ends the sentence with "go." or "goes.".
    QCOMPARE(feedback.lblGoes->caption(), QStringLiteral("Goes"));
}

void TestFeedback::footReadsAsOneWholeSentence_data()
{
    QTest::addColumn<int>("checks");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("after the first check") << 1 << "You have had 1 go.";
    QTest::newRow("after the second") << 2 << "You have had 2 goes.";
    QTest::newRow("after the third") << 3 << "You have had 3 goes.";
}

void TestFeedback::footReadsAsOneWholeSentence()
{
    QFETCH(int, checks);
    QFETCH(QString, sentence);
    // Nothing is typed, so every check finds wrong blanks and brings the feedback up again.
    for (int i = 0; i < checks; ++i)
        feedbackAfterACheck();
    const FrmWrongBlank& feedback = requireScreen<FrmWrongBlank>();
    // Listed in reading order, which both the joined sentence and the left-to-right test below
    // rely on. The number's label holds the bare digits, so the spaces must come from its
    // neighbours' captions.
    const QList<const toolkit::Label*> foot{feedback.lblYouHad, feedback.lblTries,
                                            feedback.lblGoes};
    QString read;
    for (const toolkit::Label* label : foot)
        read += label->caption();
    QCOMPARE(read, sentence);

    // Each part stands on one line and wholly inside the window, the parts in a row.
    const QRectF client = feedback.client()->rect();
    qreal previousRight = 0;
    for (const toolkit::Label* label : foot) {
        const auto rects = label->textRects(0, static_cast<int>(label->caption().size()));
        // A wrapped caption would give more than one rectangle. A mismatch also ends the test
        // here, before front() could be called on an empty list.
        QCOMPARE(rects.size(), std::size_t{1});
        QVERIFY(client.contains(rects.front()));
        QVERIFY(rects.front().left() >= previousRight);
        previousRight = rects.front().right();
    }
}

void TestFeedback::tryAgainHasTheFocus()
{
    FrmWrongBlank& feedback = feedbackAfterACheck();
    // Asks the window for its own focus widget, which holds even when the window system has not
    // made it active.
    QCOMPARE(feedback.focusWidget(), feedback.cmdReTry);
    QCOMPARE(feedback.cmdReTry->text(), QStringLiteral("Try Again..."));
}

void TestFeedback::facesShowTheirPictures()
{
    auto& fill = requireScreen<FrmFill>();
    // The right word for blank 1, while blank 2 stays empty, so one check yields both a happy and
    // a sad face.
    fill.Text1->setText(QStringLiteral("plants"));
    FrmWrongBlank& feedback = feedbackAfterACheck();
    const QImage happy = feedback.picHap1->grab().toImage();
    const QImage sad = feedback.picSad2->grab().toImage();
    QCOMPARE(happy.size(), QSize(34, 34));
    // A thin border, the window colour in the corners round the round face.
    QCOMPARE(happy.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(happy.pixelColor(2, 2), toolkit::SystemColour::window);
    // Index 33 is the last of 34 pixels, so the two pictures together test the border at opposite
    // corners.
    QCOMPARE(sad.pixelColor(33, 33), QColor(Qt::black));
    QCOMPARE(sad.pixelColor(31, 31), toolkit::SystemColour::window);
    // The happy face is yellow, the sad one red.
    QVERIFY(isYellowish(happy.pixelColor(9, 17)));
    QVERIFY(isReddish(sad.pixelColor(9, 17)));
}

void TestFeedback::tryAgainReturnsToTheWordFillWithEveryBlankAsItWas()
{
    auto& fill = requireScreen<FrmFill>();
    fill.Text1->setText(QStringLiteral("plants"));
    // An unfinished word, so a wrong entry has to survive as well as the right one in blank 1.
    fill.Text7->setText(QStringLiteral("carbo"));
    FrmWrongBlank& feedback = feedbackAfterACheck();
    // The click unloads the feedback screen, so the test goes on with fill alone.
    click(feedback.cmdReTry);
    QVERIFY(!loadedScreen<FrmWrongBlank>());
    QCOMPARE(fill.Text1->text(), QStringLiteral("plants"));
    QCOMPARE(fill.Text7->text(), QStringLiteral("carbo"));
    // Blanks are numbered from 1 but the list from 0, so blank 13 is blanks()[12]; 1 and 7 are
    // left out because they were typed in.
    for (int k : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
        QCOMPARE(fill.blanks()[k - 1]->text(), QString());
    QVERIFY(fill.isEnabledFlag());
    QCOMPARE(mainWindow().activeDocument(), &fill);
    // Going back neither counts as another go nor sets the count back.
    QCOMPARE(gGoes, 1);
}

void TestFeedback::aCheckWhileOpenRewritesTheSameScreen()
{
    FrmWrongBlank* first = &feedbackAfterACheck();
    // Changing a blank between the checks makes the rewriting visible: row 1 goes from wrong to
    // right, so its sad face must vanish as the happy one appears.
    requireScreen<FrmFill>().Text1->setText(QStringLiteral("plants"));
    FrmWrongBlank* second = &feedbackAfterACheck();
    QCOMPARE(second, first);
    QVERIFY(second->picHap1->isVisibleTo(second));
    QVERIFY(!second->picSad1->isVisibleTo(second));
    QCOMPARE(second->lblName1->caption(), QStringLiteral("plants"));
    QCOMPARE(second->lblTries->caption(), QStringLiteral("2"));
}

void TestFeedback::afterTryAgainTheNextCheckLoadsItAfresh()
{
    FrmWrongBlank& feedback = feedbackAfterACheck();
    click(feedback.cmdReTry);
    FrmWrongBlank& again = feedbackAfterACheck();
    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), toolkit::ScreenState::Shown);
    // The screen was unloaded in between, yet the count reads 2, because it is kept outside the
    // screen.
    QCOMPARE(again.lblTries->caption(), QStringLiteral("2"));
    QCOMPARE(again.focusWidget(), again.cmdReTry);
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
