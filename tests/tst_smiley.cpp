/*
 * Tests the congratulations screen that a complete word fill opens: its window, how the face is
 * stacked and drawn, the wink that answers the pointer, and where its three buttons lead. init()
 * leaves the word fill showing, and solveTheWordFill() fills it, clicks the check and returns the
 * new screen, so that call comes before anything is done to the smiley. Points are given in twips
 * and become pixels before they meet a picture or the mouse. The tests do not wait for timers but
 * emit the timer() signals themselves.
 */
#include "reward/frm_smiley.h"
#include "shell/frm_about.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/artwork.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/answers.h"
#include "support/program.h"
#include "toolkit/colour.h"
#include "toolkit/picture_cache.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace tallowmere;
using toolkit::Shape;
using toolkit::ShapeKind;
using toolkit::TwipRect;

namespace {

// This is filled before main() runs, so wordFillAnswers() has to work without a QApplication.
const QStringList answers = wordFillAnswers();

// A complete check of the word fill, which opens the congratulations screen.
FrmSmiley& solveTheWordFill()
{
    auto& fill = requireScreen<FrmFill>();
    // setText() puts the answers in directly, without key strokes. The word fill must already be
    // loaded, as init() and "Do it again" leave it; requireScreen() only fetches it.
    for (int k = 0; k < 13; ++k)
        fill.blanks()[k]->setText(answers[k]);
    click(fill.cmdCheck);
    return requireScreen<FrmSmiley>();
}

QPoint pixels(QPoint twips)
{
    // At 15 twips to the pixel, the point (600, 5760) on Label2 becomes (40, 384).
    return {toolkit::toWholePixels(twips.x()), toolkit::toWholePixels(twips.y())};
}

// What the X11 platform hands on when another client destroys one of the program's windows.
void destroyedByAnotherProgram(QWidget& window)
{
    // The members follow the layout of xcb_destroy_notify_event_t, 12 bytes without padding, and
    // 17 is the X11 number of DestroyNotify. Their order and widths must stay as they are, since
    // the receiver reads this memory as an xcb event.
    struct {
        quint8 responseType = 17;
        quint8 pad = 0;
        quint16 sequence = 0;
        quint32 event;
        quint32 window;
    } destroyNotify;
    destroyNotify.event = destroyNotify.window = static_cast<quint32>(window.internalWinId());
    qintptr result = 0;
    // The event goes straight to the native event filters of the application. The window itself is
    // not destroyed, so the test sees only how the program answers the message.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &destroyNotify,
                                                            &result);
}

// The pointer comes in from off the window and moves to a point, as the window system would
// report it (a move to where the pointer already is reports nothing).
void movePointer(FrmSmiley& smiley, QPoint twips)
{
    QTest::mouseMove(smiley.windowHandle(), QPoint(-5, -5));
    // The move is sent to the native window and needs window coordinates. Qt then finds the widget
    // under the point, so a button takes its own moves just as it would from a real mouse.
    QTest::mouseMove(smiley.windowHandle(), smiley.client()->mapTo(&smiley, pixels(twips)));
}

QImage iconImage(const QIcon& icon)
{
    // QIcon has no comparison, so icons are drawn at one size and in one format, and their pixels
    // are compared.
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isYellow(QColor c)
{
    return c.red() > 240 && c.green() > 240 && c.blue() < 15;
}

// What the pupil sees round a point: a uniform colour, or a dark line running near it.
QString seenAt(const QImage& image, QPoint p)
{
    // The block is 5 by 5 pixels, so the point must lie at least 2 pixels inside the image.
    // "yellow" needs all 25 pixels to be yellow, which is how a point proves that no outline
    // passes near it.
    bool allYellow = true;
    bool dark = false;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = image.pixelColor(p + QPoint(dx, dy));
            allYellow = allYellow && isYellow(c);
            dark = dark || c.lightness() < 80;
        }
    }
    const QColor c = image.pixelColor(p);
    // The order decides the answer. Black, red and white are judged by the centre pixel alone, and
    // "line" comes only after them, so a point whose centre is pure black is "black" even when it
    // lies on an outline.
    if (allYellow)
        return QStringLiteral("yellow");
    if (c == QColor(Qt::black))
        return QStringLiteral("black");
    if (c == QColor(Qt::red))
        return QStringLiteral("red");
    if (c == QColor(Qt::white))
        return QStringLiteral("white");
    return dark ? QStringLiteral("line") : QStringLiteral("other");
}

} // namespace

class TestSmiley : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void itemsStackAsTabled();
    void shapesAsTabled_data();
    void shapesAsTabled();
    void faceLooksAsDescribed_data();
    void faceLooksAsDescribed();

    void winkFollowsThePointer_data();
    void winkFollowsThePointer();
    void winkShutsTheRightEye();
    void winkTakesTheFaceColour();
    void tickHidesTheWinkAndStopsTheTimer();
    void firstTickChangesNothingOnScreen();

    void printTextHasTheFocusThenTabGoesToExitAndDoItAgain();
    void doItAgainHandsBackAnEmptyWordFill();
    void exitProgramLeavesNeitherScreenLoaded();
    void wordListRunsOnBehindTheSmiley();
    void aWindowAnotherProgramDestroyedComesBack();

private:
    std::unique_ptr<Program> program;
};

void TestSmiley::init()
{
    program = std::make_unique<Program>();
    // The welcome screen goes first, which leaves the word fill as the child the pupil is working
    // in.
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
}

void TestSmiley::cleanup()
{
    program.reset();
}

void TestSmiley::windowAsDesigned()
{
    FrmSmiley& smiley = solveTheWordFill();
    QVERIFY(smiley.isWindow());
    QVERIFY(smiley.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(smiley.windowTitle(), QStringLiteral("Congratulations!"));
    QCOMPARE(smiley.pos(), QPoint(59, 24));
    QCOMPARE(smiley.size(), QSize(383, 433));
    QCOMPARE(smiley.client()->background(), toolkit::SystemColour::window);
    QCOMPARE(iconImage(smiley.windowIcon()),
             iconImage(toolkit::PictureCache::icon(artwork::faceHappy)));
    QCOMPARE(smiley.Command3D1->text(), QStringLiteral("&Print Text"));
    QCOMPARE(smiley.Command3D2->text(), QStringLiteral("&Do it again"));
    QCOMPARE(smiley.Command3D3->text(), QStringLiteral("&Exit Program"));
    QCOMPARE(smiley.Label1->caption(), QStringLiteral("Well Done! "));
    QCOMPARE(smiley.Label2->caption(),
             QStringLiteral("Now use the buttons to choose what to do next."));
}

void TestSmiley::itemsStackAsTabled()
{
    const FrmSmiley& s = solveTheWordFill();
    // The order makes the picture. shpWink lies above shpREye, so showing it covers the open eye.
    // Shape5 lies above Shape4 and hides the top of the smile oval, and Shape4 in turn lies above
    // Shape3 and hides the top of the mouth.
    const std::vector<toolkit::Item*> topFirst{
        s.Label2, s.shpWink, s.imgWink, s.shpREye, s.Label1, s.Shape11, s.Shape10, s.Shape9,
        s.Shape8, s.Shape7,  s.Shape6,  s.Shape1,  s.Shape5, s.Shape4,  s.Shape3,  s.shpSmiley};
    QCOMPARE(s.client()->items(), topFirst);
}

void TestSmiley::shapesAsTabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TwipRect>("rect");
    QTest::addColumn<QColor>("fill");
    // Blue is the third byte from the right here: 0x0000FFFF is yellow, whereas Qt's own QRgb
    // order would make the same number cyan.
    const QColor yellow = toolkit::colour(0x0000FFFF);
    QTest::newRow("shpWink") << "shpWink" << TwipRect{3360, 1320, 675, 1110} << yellow;
    QTest::newRow("shpREye") << "shpREye" << TwipRect{3360, 1320, 675, 1095} << QColor(Qt::black);
    QTest::newRow("Shape11") << "Shape11" << TwipRect{4800, 2760, 375, 615} << yellow;
    QTest::newRow("Shape10") << "Shape10" << TwipRect{4200, 2520, 855, 495} << yellow;
    QTest::newRow("Shape9") << "Shape9" << TwipRect{4320, 2520, 675, 615} << yellow;
    QTest::newRow("Shape8") << "Shape8" << TwipRect{480, 2655, 435, 615} << yellow;
    QTest::newRow("Shape7") << "Shape7" << TwipRect{600, 2520, 1035, 390} << yellow;
    QTest::newRow("Shape6") << "Shape6" << TwipRect{780, 2535, 615, 615} << yellow;
    QTest::newRow("Shape1") << "Shape1" << TwipRect{1680, 1320, 615, 1110} << QColor(Qt::black);
    QTest::newRow("Shape5") << "Shape5" << TwipRect{1020, 1440, 3735, 1590} << yellow;
    QTest::newRow("Shape4") << "Shape4" << TwipRect{1140, 1680, 3495, 2550} << yellow;
    QTest::newRow("Shape3") << "Shape3" << TwipRect{1560, 2520, 2655, 2190} << QColor(Qt::red);
    QTest::newRow("shpSmiley") << "shpSmiley" << TwipRect{180, 480, 5295, 5070} << yellow;
}

void TestSmiley::shapesAsTabled()
{
    QFETCH(QString, name);
    QFETCH(TwipRect, rect);
    QFETCH(QColor, fill);
    const FrmSmiley& smiley = solveTheWordFill();
    // The rows can only name a shape, because the screen is loaded anew for each row. at() throws
    // for a name that is not in the map, so a new row needs an entry here too.
    const std::map<QString, const Shape*> shapes{
        {"shpWink", smiley.shpWink},    {"shpREye", smiley.shpREye}, {"Shape11", smiley.Shape11},
        {"Shape10", smiley.Shape10},    {"Shape9", smiley.Shape9},   {"Shape8", smiley.Shape8},
        {"Shape7", smiley.Shape7},      {"Shape6", smiley.Shape6},   {"Shape1", smiley.Shape1},
        {"Shape5", smiley.Shape5},      {"Shape4", smiley.Shape4},   {"Shape3", smiley.Shape3},
        {"shpSmiley", smiley.shpSmiley}};
    const Shape* shape = shapes.at(name);
    QCOMPARE(shape->geometry(), rect);
    QCOMPARE(shape->fillColour(), fill);
    if (shape == smiley.shpSmiley) {
        // A circle of the box's smaller side, centred across the box.
        QCOMPARE(shape->figure(), QRectF(toolkit::toPixels(180 + 112.5), toolkit::toPixels(480),
                                         toolkit::toPixels(5070), toolkit::toPixels(5070)));
    } else {
        QCOMPARE(shape->figure(), rect.toPixels());
    }
}

void TestSmiley::faceLooksAsDescribed_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<QString>("seen");
    QTest::newRow("the forehead") << QPoint(2827, 900) << "yellow";
    QTest::newRow("the left eye") << QPoint(1987, 1875) << "black";
    QTest::newRow("the right eye, open") << QPoint(3697, 1867) << "black";
    QTest::newRow("the open mouth below the smile line") << QPoint(2887, 4470) << "red";
    // The smile is the lowest part of Shape4, whose bottom edge is at 1680 + 2550 = 4230, and the
    // point lies just above it.
    QTest::newRow("the smile line") << QPoint(2887, 4222) << "line";
    // The top of Shape4 at 1680 falls within Shape5, which covers 1440 to 3030 and draws no line
    // of its own.
    QTest::newRow("the smile oval's upper arc, masked") << QPoint(2887, 1688) << "yellow";
    // The mouth, Shape3, begins at 2520 but shows red only below 4230, where Shape4 ends; the row
    // for the open mouth looks at 4470.
    QTest::newRow("the mouth's top, under the smile oval") << QPoint(2887, 2600) << "yellow";
    // The dimple is the foot of Shape6, at 2535 + 615 = 3150. Shape7 covers the upper part down to
    // 2910, which is why the next row sees plain yellow at 2550.
    QTest::newRow("the left dimple's arc") << QPoint(1087, 3142) << "line";
    QTest::newRow("the left dimple's top, masked") << QPoint(1087, 2550) << "yellow";
    QTest::newRow("the right dimple's arc") << QPoint(4657, 3127) << "line";
    QTest::newRow("the right dimple's top, masked") << QPoint(4657, 2535) << "yellow";
    QTest::newRow("a mask's edge draws no outline") << QPoint(1020, 2000) << "yellow";
    // The left end of the face's circle is at 180 + 112.5 = 292.5 across, level with its centre at
    // 480 + 5070 / 2 = 3015.
    QTest::newRow("the face's outline") << QPoint(293, 3015) << "line";
    QTest::newRow("the window beside the face") << QPoint(100, 300) << "white";
}

void TestSmiley::faceLooksAsDescribed()
{
    QFETCH(QPoint, twips);
    QFETCH(QString, seen);
    FrmSmiley& smiley = solveTheWordFill();
    QCOMPARE(seenAt(smiley.client()->grab().toImage(), pixels(twips)), seen);
}

void TestSmiley::winkFollowsThePointer_data()
{
    // What lies on top at the point decides. The strip lies over the chin and so winks there, but
    // Label2 and the buttons lie over the strip and take the pointer for themselves.
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("winks");
    QTest::newRow("the strip left of Print Text") << QPoint(60, 6100) << true;
    QTest::newRow("the strip between two buttons") << QPoint(1860, 6100) << true;
    QTest::newRow("the strip under the buttons") << QPoint(2800, 6460) << true;
    QTest::newRow("the strip beside Label2") << QPoint(4600, 5700) << true;
    QTest::newRow("the strip at the right edge") << QPoint(5700, 5400) << true;
    QTest::newRow("the strip where it lies over the chin") << QPoint(2827, 5400) << true;
    QTest::newRow("Print Text") << QPoint(907, 6142) << false;
    QTest::newRow("Do it again") << QPoint(2827, 6142) << false;
    QTest::newRow("Exit Program") << QPoint(4747, 6142) << false;
    QTest::newRow("Label2") << QPoint(600, 5760) << false;
    QTest::newRow("the middle of the face") << QPoint(2827, 3015) << false;
    QTest::newRow("the left eye") << QPoint(1987, 1875) << false;
    QTest::newRow("the right eye") << QPoint(3697, 1867) << false;
    QTest::newRow("Well Done!") << QPoint(2827, 250) << false;
    QTest::newRow("the window above the strip") << QPoint(60, 5000) << false;
}

void TestSmiley::winkFollowsThePointer()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, winks);
    FrmSmiley& smiley = solveTheWordFill();
    QVERIFY(!smiley.shpWink->isVisible());
    emit smiley.tim1->timer(); // the first tick, which only stops the timer
    QVERIFY(!smiley.tim1->isEnabled());

    // The timer is off by now and the wink hidden, so if either is on after this, the movement did
    // it.
    movePointer(smiley, twips);
    QCOMPARE(smiley.shpWink->isVisible(), winks);
    QCOMPARE(smiley.tim1->isEnabled(), winks);
}

void TestSmiley::winkShutsTheRightEye()
{
    FrmSmiley& smiley = solveTheWordFill();
    movePointer(smiley, {60, 6100});
    const QImage shown = smiley.client()->grab().toImage();
    QCOMPARE(seenAt(shown, pixels({3697, 1867})), QStringLiteral("yellow"));
    // This point is on the left edge of shpWink, 3360 across, halfway down at 1320 + 1110 / 2 =
    // 1875: the shut eye keeps its outline.
    QCOMPARE(seenAt(shown, pixels({3367, 1875})), QStringLiteral("line"));
    QCOMPARE(seenAt(shown, pixels({1987, 1875})), QStringLiteral("black"));
}

void TestSmiley::winkTakesTheFaceColour()
{
    FrmSmiley& smiley = solveTheWordFill();
    smiley.shpSmiley->setFillColour(Qt::green);
    // The colour is changed before the movement, so the wink has to take the face's colour when it
    // appears and not a fixed yellow.
    movePointer(smiley, {60, 6100});
    QCOMPARE(smiley.shpWink->fillColour(), QColor(Qt::green));
}

void TestSmiley::tickHidesTheWinkAndStopsTheTimer()
{
    FrmSmiley& smiley = solveTheWordFill();
    movePointer(smiley, {60, 6100});
    QVERIFY(smiley.shpWink->isVisible());
    QCOMPARE(smiley.tim1->interval(), 1500);
    emit smiley.tim1->timer();
    QVERIFY(!smiley.shpWink->isVisible());
    QVERIFY(!smiley.tim1->isEnabled());
    // It winks again at the next movement.
    movePointer(smiley, {2800, 6460});
    QVERIFY(smiley.shpWink->isVisible());
    QVERIFY(smiley.tim1->isEnabled());
}

void TestSmiley::firstTickChangesNothingOnScreen()
{
    FrmSmiley& smiley = solveTheWordFill();
    QVERIFY(smiley.tim1->isEnabled());
    QCOMPARE(smiley.tim1->interval(), 1500);
    const QImage before = smiley.grab().toImage();
    // The timer already runs when the screen opens, though the wink is still hidden, so this tick
    // has nothing to hide and only stops the timer.
    emit smiley.tim1->timer();
    QCOMPARE(smiley.grab().toImage(), before);
    QVERIFY(!smiley.tim1->isEnabled());
}

void TestSmiley::printTextHasTheFocusThenTabGoesToExitAndDoItAgain()
{
    FrmSmiley& smiley = solveTheWordFill();
    QCOMPARE(QApplication::focusWidget(), smiley.Command3D1);
    // Tab does not follow the numbers in the names: it goes from Command3D1 to Command3D3, then
    // Command3D2, and round to the first again.
    for (QWidget* next :
         std::initializer_list<QWidget*>{smiley.Command3D3, smiley.Command3D2, smiley.Command3D1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestSmiley::doItAgainHandsBackAnEmptyWordFill()
{
    // Kept from before the round trip, to show that the pupil gets the same word fill back,
    // emptied, and not a new one.
    auto& fill = requireScreen<FrmFill>();
    click(solveTheWordFill().Command3D2);

    QVERIFY(!loadedScreen<FrmSmiley>());
    QCOMPARE(loadedScreen<FrmFill>(), &fill);
    for (const toolkit::TextBox* blank : fill.blanks())
        QCOMPARE(blank->text(), QString());
    QCOMPARE(gGoes, 0);
    QVERIFY(fill.isEnabledFlag());
    QCOMPARE(mainWindow().activeDocument(), &fill);
    // It takes typing again, from the first blank, and the next complete check counts its
    // goes from 1.
    QCOMPARE(QApplication::focusWidget(), fill.Text1);
    // The capital typed here comes out small, so the box is seen to handle keys again after the
    // restart.
    typeInto(QApplication::focusWidget(), QStringLiteral("Pla"));
    QCOMPARE(fill.Text1->text(), QStringLiteral("pla"));
    FrmSmiley& again = solveTheWordFill();
    QCOMPARE(gGoes, 1);
    QVERIFY(!again.shpWink->isVisible());
    QVERIFY(again.tim1->isEnabled());
    QVERIFY(!fill.isEnabledFlag());
}

void TestSmiley::aWindowAnotherProgramDestroyedComesBack()
{
    FrmSmiley& smiley = solveTheWordFill();
    // The number of the native window is noted first, because the screen object stays while the
    // window under it is replaced. A number kept from before is of no use afterwards.
    const WId destroyed = smiley.internalWinId();
    destroyedByAnotherProgram(smiley);
    Program::settle();
    // The same screen, in a window of its own, and still the pupil's one way on.
    QCOMPARE(loadedScreen<FrmSmiley>(), &smiley);
    QVERIFY(smiley.isVisible());
    QVERIFY(smiley.internalWinId() != destroyed);
    QVERIFY(!requireScreen<FrmFill>().isEnabledFlag());
    click(smiley.Command3D2);
    QVERIFY(!loadedScreen<FrmSmiley>());
    QVERIFY(requireScreen<FrmFill>().isEnabledFlag());
}

void TestSmiley::exitProgramLeavesNeitherScreenLoaded()
{
    // A QPointer turns null when its object is deleted, so this shows that the word fill was
    // destroyed and not merely hidden.
    const QPointer<FrmFill> fill = loadedScreen<FrmFill>();
    click(solveTheWordFill().Command3D3);
    QVERIFY(!fill);
    QVERIFY(!loadedScreen<FrmSmiley>());
    QVERIFY(!loadedScreen<FrmFill>());
    QCOMPARE(toolkit::Screens::instance().state<FrmAbout>(), toolkit::ScreenState::Shown);

    // A later way back into the exercise starts a fresh word fill.
    click(requireScreen<FrmAbout>().Command2);
    auto& fresh = showScreen<FrmFill>();
    QCOMPARE(gGoes, 0);
    for (const toolkit::TextBox* blank : fresh.blanks())
        QCOMPARE(blank->text(), QString());
    QVERIFY(fresh.isEnabledFlag());
}

void TestSmiley::wordListRunsOnBehindTheSmiley()
{
    auto& fill = requireScreen<FrmFill>();
    click(fill.Command3D1);
    // One tick comes before the word fill is disabled and one after it. The second has to move the
    // list on to label9[2] and leave label9[1] hidden, which shows that disabling the screen does
    // not stop Timer1.
    emit fill.Timer1->timer();
    solveTheWordFill();
    QVERIFY(!fill.isEnabledFlag());
    QVERIFY(fill.Timer1->isEnabled());
    emit fill.Timer1->timer();
    QVERIFY(fill.label9[2]->isVisible());
    QVERIFY(!fill.label9[1]->isVisible());
}

QTEST_MAIN(TestSmiley)
#include "tst_smiley.moc"
