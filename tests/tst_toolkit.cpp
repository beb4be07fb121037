/*
 * Exercises the toolkit with Qt Test, from twip geometry, colours and fonts up to painted
 * surfaces, controls, screens, window frames and modal dialogs. Qt Test runs init() before and
 * cleanup() after each test function and each of its data rows, so every run gets its own 400 by
 * 300 surface, zeroed form counters and a reset Screens registry. A function ending in _data fills
 * a table, and its partner fetches one row per run with QFETCH. Painting tests draw into images
 * and compare pixels, while dialog tests must arm whenModalOpens() before the call that blocks.
 * Coordinates given to items are in twips, 15 to a pixel, but mouse positions and image sizes are
 * in pixels.
 */
#include "support/program.h"
#include "toolkit/colour.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/frame_state.h"
#include "toolkit/screens.h"
#include "toolkit/surface.h"
#include "toolkit/text_wrap.h"
#include "toolkit/timer.h"
#include "toolkit/title_icons.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtMath>
#include <functional>
#include <tuple>
#include <vector>

using namespace toolkit;

namespace {

// A screen for exercising the registry: counts its Load and Unload events.
class CountingForm : public Form {
public:
    CountingForm() : Form({.caption = QStringLiteral("Counting")}) {}
    void formLoad() override { ++loads; }
    void formUnload() override { ++unloads; }
    // The counters are static because the registry makes and discards the instances: a count has
    // to outlive the form that raised it. init() sets both back to zero.
    inline static int loads = 0;
    inline static int unloads = 0;
    // Belongs to one instance, so a test can tell a form that was kept (still 7) from one that was
    // built anew (0).
    int value = 0;
};

// The registry is asked for screens by their class, so a test that wants two screens at a time
// needs a second class.
class OtherForm : public Form {
public:
    OtherForm() : Form({.caption = QStringLiteral("Other")}) {}
};

// A screen whose button unloads it and then shows another screen, as many handlers do.
class SelfClosingForm : public Form {
public:
    SelfClosingForm() : Form({.caption = QStringLiteral("Self-closing")})
    {
        button = new Command3D(client(), {.rect = {0, 0, 1500, 450}, .caption = "&Go"});
        // The lambda captures nothing and goes through the registry, so it does not touch the form
        // again once the form has been unloaded. The unload runs while the button is still
        // emitting clicked, which is the case handlerMayUnloadItsOwnScreen() checks.
        QObject::connect(button, &QAbstractButton::clicked, [] {
            Screens::instance().unload<SelfClosingForm>();
            Screens::instance().show<OtherForm>();
        });
    }
    Command3D* button;
};

// A surface with one item of every kind and a panel over them, for comparing a surface that
// paints from its kept layer with one drawn afresh.
struct LayerScene {
    // The member initialisers below run before this body, so the items are already on the surface
    // when it gets its ground and its size.
    LayerScene()
    {
        surface.setBackground(Qt::white);
        surface.resize(200, 120);
    }

    // Must stay the first member: members are built in the order of declaration, and each
    // initialiser below hands this surface to a constructor.
    Surface surface;
    Label* boxed = new Label(&surface, {.rect = {150, 150, 1500, 300},
                                        .caption = QStringLiteral("Before"),
                                        .font = times(9.75, true),
                                        .border = true,
                                        .wordWrap = true});
    // Transparent and sized by its caption, so a new caption changes which pixels of the ground
    // show around the text as well as the text itself.
    Label* fitting = new Label(&surface, {.rect = {150, 600, 600, 255},
                                          .caption = QStringLiteral("Short"),
                                          .font = times(9.75),
                                          .transparent = true,
                                          .autoSize = true});
    Shape* disc = new Shape(&surface, {.rect = {1800, 150, 900, 900},
                                       .kind = ShapeKind::Circle,
                                       .filled = true,
                                       .fillColour = Qt::yellow});
    // In pixels it runs from 10,80 to 180,110 and is 10 wide, so it starts under the panel and
    // comes out beyond the panel's right edge at 90.
    Line* stroke = new Line(
        &surface, {.from = {150, 1200}, .to = {2700, 1650}, .colour = Qt::blue, .widthPixels = 10});
    // Starts hidden so that the "item shown" row can reveal something the kept layer has not drawn
    // yet.
    Line* hiddenStroke = new Line(&surface, {.from = {2700, 150},
                                             .to = {150, 1650},
                                             .colour = Qt::red,
                                             .widthPixels = 4,
                                             .visible = false});
    // Covers 80 by 30 pixels from 10,80. Moving it to 60,40 must uncover the start of the stroke
    // again, which the "panel moved" row relies on.
    Panel3D* panel =
        new Panel3D(&surface, {.rect = {150, 1200, 1200, 450}, .caption = QStringLiteral("Panel")});
};

QImage drawnAt(QWidget& widget, qreal ratio)
{
    // The image is sized in device pixels: a 200 by 120 widget at a ratio of 2 needs 400 by 240.
    // With the ratio set on the image, the widget still paints in its own coordinates.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // No scene uses magenta, so a pixel that the widget fails to paint stands out in a comparison
    // and does not depend on uninitialised memory.
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

// One row of the kept-layer test. The change is applied to two scenes, one already painted and one
// not, so it must have the same effect on both and keep no state between calls.
struct LayerChange {
    const char* name;
    std::function<void(LayerScene&)> change;
    qreal ratio = 1; // the ratio the scenes are compared at
};

const std::vector<LayerChange>& layerChanges()
{
    // Built once and kept for the whole run, so the row numbers handed out by the _data function
    // and the reference held by the test stay valid.
    static const std::vector<LayerChange> changes{
        {"caption", [](LayerScene& s) { s.boxed->setCaption(QStringLiteral("After, longer")); }},
        {"auto-sized label grows",
         [](LayerScene& s) { s.fitting->setCaption(QStringLiteral("A caption much longer")); }},
        {"auto-sized label shrinks", [](LayerScene& s) { s.fitting->setCaption("S"); }},
        {"fill colour", [](LayerScene& s) { s.disc->setFillColour(Qt::red); }},
        {"item hidden", [](LayerScene& s) { s.stroke->setVisible(false); }},
        {"item shown", [](LayerScene& s) { s.hiddenStroke->setVisible(true); }},
        {"item removed", [](LayerScene& s) { delete s.disc; }},
        {"item added",
         [](LayerScene& s) {
             // In pixels the oval spans 40,0 to 140,100, so it overlaps the boxed label and the
             // disc and its place in the stacking order shows.
             new Shape(&s.surface, {.rect = {600, 0, 1500, 1500}, .kind = ShapeKind::Oval});
         }},
        {"panel caption", [](LayerScene& s) { s.panel->setCaption(QStringLiteral("Changed")); }},
        {"panel moved", [](LayerScene& s) { s.panel->move(60, 40); }},
        {"background", [](LayerScene& s) { s.surface.setBackground(Qt::cyan); }},
        {"resized", [](LayerScene& s) { s.surface.resize(260, 150); }},
        {"drawn at another ratio", [](LayerScene&) {}, 2},
    };
    return changes;
}

// Runs a check on the next modal box Qt opens, then answers it.
void whenModalOpens(const std::function<void(QWidget*)>& check)
{
    // The lambda holds a copy of the check, because the reference passed in may be gone by the
    // time the timer fires. What the check itself captures by reference must live until the box
    // has been answered.
    QTimer::singleShot(0, [check] {
        QWidget* box = QApplication::activeModalWidget();
        // The timer can fire before the box is up. It is then armed again, once per turn of the
        // event loop, until a modal widget is active.
        if (!box) {
            whenModalOpens(check);
            return;
        }
        check(box);
    });
}

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. It treats init, cleanup and the
    // names ending in _data as helpers of the tests, not as tests.
    void init();
    void cleanup();

    void twipRectsRoundToWholePixels_data();
    void twipRectsRoundToWholePixels();
    void coloursAreBlueGreenRed_data();
    void coloursAreBlueGreenRed();
    void pointSizesAreAt96Dpi_data();
    void pointSizesAreAt96Dpi();
    void designFacesMapToInstalledFaces_data();
    void designFacesMapToInstalledFaces();
    void textKeepsItsLengthHintedOrNot_data();
    void textKeepsItsLengthHintedOrNot();

    void wrapping_data();
    void wrapping();
    void labelTextRectsFollowTheWrappedLines();
    void labelsShowMarkupAsText();

    void mouseGoesToTopmostItemThatTakesIt();
    void windowControlsCoverItems();
    void doubleClickReachesAnImageWithoutPicture();
    void keptLayerShowsEveryChange_data();
    void keptLayerShowsEveryChange();
    void layerIsKeptOnlyWhenAskedAndShown();
    void layerAskedOnceQuietIsDrawnInTheLullAfterThePaints();
    void whatLiesUnderASurfaceShowsOnlyThroughAClearGround_data();
    void whatLiesUnderASurfaceShowsOnlyThroughAClearGround();
    void panelCaptionFontFollowsCaptionAndSize();
    void buttonCaptionDrawnFromAnotherSizeLiesWhereItsOwnWould_data();
    void buttonCaptionDrawnFromAnotherSizeLiesWhereItsOwnWould();

    void keyPressHandlerSeesTypedCharacters_data();
    void keyPressHandlerSeesTypedCharacters();
    void keysThatTypeNothingBypassTheHandler();
    void handlerThatClosesTheBoxStopsTheKey();

    void timerIsSilentAtIntervalZero();

    void useLoadsOnceAndShowDoesNotReload();
    void unloadDiscardsState();
    void handlerMayUnloadItsOwnScreen();
    void disabledScreenIgnoresItsFrameClose();
    void fixedWindowGrowsOnlyForAMaximiseBeingTakenBack_data();
    void fixedWindowGrowsOnlyForAMaximiseBeingTakenBack();
    void endRunsNoUnload();

    void titleButtonIconsAreDrawnInsideTheirSquare_data();
    void titleButtonIconsAreDrawnInsideTheirSquare();

    void messageBoxIsPlainTextWithTheGivenButtons();
    void inputBoxBreaksLinesAndMasks();
    void inputBoxCancelGivesEmptyText();

private:
    // Tests that make items and controls on it with new do not delete them. A Label on the stack
    // goes out of scope at the end of its test, before cleanup() destroys the surface.
    std::unique_ptr<Surface> surface;
};

void TestToolkit::init()
{
    surface = std::make_unique<Surface>();
    surface->resize(400, 300);
    // The counters are static and would otherwise carry over from the test before.
    CountingForm::loads = CountingForm::unloads = 0;
    Screens::instance().reset();
}

void TestToolkit::cleanup()
{
    surface.reset();
    Screens::instance().reset();
    // Comes last so that deletions still waiting are carried out before the next test: as
    // handlerMayUnloadItsOwnScreen() shows, an unloaded screen can live on until the program
    // settles.
    Program::settle();
}

void TestToolkit::twipRectsRoundToWholePixels_data()
{
    QTest::addColumn<TwipRect>("twips");
    QTest::addColumn<QRect>("pixels");
    // Divides without remainder: 2790 / 15 = 186, 5295 / 15 = 353, 5670 / 15 = 378 and 765 / 15 =
    // 51.
    QTest::newRow("exact") << TwipRect{2790, 5295, 5670, 765} << QRect(186, 353, 378, 51);
    // The left edge is 1007 / 15 = 67.13, rounded to 67, and the right edge 1015 / 15 = 67.67,
    // rounded to 68, which leaves a width of 1. Vertically 7 / 15 = 0.47 gives 0 and 15 / 15 gives
    // 1.
    QTest::newRow("halves round up") << TwipRect{1007, 7, 8, 8} << QRect(67, 0, 1, 1);
    // The size alone, 7 / 15 = 0.47, would round to nothing. The edges at 7 and 14 twips round to
    // 0 and 1, so the rectangle keeps one pixel, and neighbours that share an edge in twips share
    // it in pixels too.
    QTest::newRow("edges, not sizes, are rounded") << TwipRect{7, 7, 7, 7} << QRect(0, 0, 1, 1);
}

void TestToolkit::twipRectsRoundToWholePixels()
{
    QFETCH(TwipRect, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(twips.toWholePixels(), pixels);
}

void TestToolkit::coloursAreBlueGreenRed_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("rgb");
    // Red sits in the lowest byte and blue in the third: 0x00FFFF00 has blue FF, green FF and red
    // 00. Read as red, green, blue it would come out yellow, the next row.
    QTest::newRow("cyan") << 0x00FFFF00u << QColor(0, 255, 255);
    QTest::newRow("yellow") << 0x0000FFFFu << QColor(255, 255, 0);
    QTest::newRow("dark blue") << 0x00C00000u << QColor(0, 0, 0xC0);
    QTest::newRow("dark red") << 0x000000C0u << QColor(0xC0, 0, 0);
    // Red and blue are equal here, so this row checks the place of green and not the order of the
    // other two.
    QTest::newRow("light green") << 0x00C0FFC0u << QColor(0xC0, 0xFF, 0xC0);
}

void TestToolkit::coloursAreBlueGreenRed()
{
    QFETCH(quint32, bgr);
    QFETCH(QColor, rgb);
    QCOMPARE(colour(bgr), rgb);
}

void TestToolkit::pointSizesAreAt96Dpi_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("pixels");
    // At 96 dots to the inch a point is 96 / 72 = 4/3 of a pixel, so 8.25 points make 11 pixels
    // and 39.75 make 53. Each size in the table comes out whole.
    for (auto [points, pixels] : {std::pair{6.0, 8},
                                  {8.25, 11},
                                  {9.75, 13},
                                  {13.5, 18},
                                  {16.5, 22},
                                  {24.0, 32},
                                  {39.0, 52},
                                  {39.75, 53}})
        QTest::addRow("%g pt", points) << points << pixels;
}

void TestToolkit::pointSizesAreAt96Dpi()
{
    QFETCH(qreal, points);
    QFETCH(int, pixels);
    QCOMPARE(pointsToPixels(points), pixels);
    // The font must carry its size in pixels. One set in points would report a pixelSize() of -1
    // and change with the resolution of the screen.
    QCOMPARE(designFont({QStringLiteral("Times New Roman"), points}).pixelSize(), pixels);
}

void TestToolkit::designFacesMapToInstalledFaces_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("MS Serif") << "MS Serif"
                              << "Liberation Serif";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
}

void TestToolkit::designFacesMapToInstalledFaces()
{
    QFETCH(QString, design);
    QFETCH(QString, installed);
    QCOMPARE(installedFace(design), installed);
    // The metric-compatible face must really be there, or every layout drifts.
    QCOMPARE(QFontInfo(designFont({design, 12, true})).family(), installed);
}

void TestToolkit::textKeepsItsLengthHintedOrNot_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    // The screens' own faces and sizes: paragraphs, the name prompt, the title, the name box,
    // the small bold captions.
    for (auto [face, points, bold] : {std::tuple{"Times New Roman", 16.5, false},
                                      {"Times New Roman", 13.5, false},
                                      {"Times New Roman", 39.0, true},
                                      {"Times New Roman", 24.0, true},
                                      {"Times New Roman", 9.75, true},
                                      {"MS Sans Serif", 9.75, true},
                                      {"MS Sans Serif", 8.25, true}})
        QTest::addRow("%s %g%s", face, points, bold ? " bold" : "")
            << QString::fromLatin1(face) << points << bold;
}

// Letters are hinted on screens of a ratio of one and not where the windows are scaled up:
// either way a line of text must keep its length, or a screen would wrap its text differently
// at 1x and at 3x.
void TestToolkit::textKeepsItsLengthHintedOrNot()
{
    QFETCH(QString, face);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QString text = QStringLiteral(
        "The aim is to re-order a muddled Tallowmere diagram. You may change the direction "
        "of some arrows using the button, or change labels by clicking the smaller one.");
    QFont hinted = designFont({face, points, bold});
    // Both preferences are set by hand, so the test compares the two kinds of text whatever the
    // ratio of the screen it runs on.
    hinted.setHintingPreference(QFont::PreferVerticalHinting);
    QFont unhinted = hinted;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    // Equal advances are not enough by themselves, so the line breaks are compared as well, at a
    // width that makes the text wrap over several lines.
    QCOMPARE(QFontMetricsF(unhinted).horizontalAdvance(text),
             QFontMetricsF(hinted).horizontalAdvance(text));
    const qreal width = 300;
    QCOMPARE(wrapLines(text, unhinted, width), wrapLines(text, hinted, width));
}

void TestToolkit::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QStringList>("lines");
    // A fixed-pitch face makes widths countable: every character is one unit wide.
    QTest::newRow("a lone space goes with the break")
        << "aaa bbb ccc" << 6 << QStringList{"aaa ", "bbb ", "ccc"};
    // Seven letters fill the line and the eighth character is a space. It hangs over the end of
    // that line and does not open the next one.
    QTest::newRow("a space that does not fit goes with the break")
        << "aaaaaaa bbb" << 7 << QStringList{"aaaaaaa ", "bbb"};
    // Six spaces follow four letters: three fit in the seven columns, and the other three start
    // the next line in front of "bbb". Only a lone space may hang over the edge.
    QTest::newRow("a run of spaces carries on to the next line")
        << "aaaa      bbb" << 7 << QStringList{"aaaa   ", "   bbb"};
    // Ten letters at four a line give 4, 4 and 2, and the last two share their line with the space
    // and the "b", which fills it exactly.
    QTest::newRow("a word wider than the line breaks anywhere")
        << "aaaaaaaaaa b" << 4 << QStringList{"aaaa", "aaaa", "aa b"};
    // The line feed is counted in the line it ends, so "aa\n" has a length of 3.
    QTest::newRow("a line feed always breaks") << "aa\nbb" << 7 << QStringList{"aa\n", "bb"};
    // The three spaces, "aa" and the next space take 6 columns. The word "bb" would reach 8 of 7,
    // so it moves down.
    QTest::newRow("leading spaces stay") << "   aa bb" << 7 << QStringList{"   aa ", "bb"};
}

void TestToolkit::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, widthInChars);
    QFETCH(QStringList, lines);
    const QFont mono = designFont({QStringLiteral("Liberation Mono"), 12});
    // The width is measured, not assumed, so the columns in the table hold whatever pixel width
    // the face has at this size.
    const qreal unit = QFontMetricsF(mono).horizontalAdvance(QLatin1Char('a'));
    QStringList wrapped;
    int start = 0;
    // wrapLines() gives the length of each line, not its text. Cutting the text by those lengths
    // shows that they add up to the whole text, with the spaces and line feeds at the breaks
    // included.
    for (int length : wrapLines(text, mono, widthInChars * unit)) {
        wrapped << text.mid(start, length);
        start += length;
    }
    QCOMPARE(wrapped, lines);
}

void TestToolkit::labelTextRectsFollowTheWrappedLines()
{
    const QString text = QStringLiteral("one two three four five six seven");
    // In pixels the label starts at 10,20 and is 100 by 100. That is where the corner 10,20 and
    // the right limit of 110 below come from.
    Label label(surface.get(), {.rect = {150, 300, 1500, 1500},
                                .caption = text,
                                .font = {QStringLiteral("Times New Roman"), 12}});
    const int seven = text.indexOf(QLatin1String("seven"));
    const std::vector<QRectF> one = label.textRects(0, 3);
    const std::vector<QRectF> last = label.textRects(seven, 5);
    QCOMPARE(one.size(), 1u);
    QCOMPARE(last.size(), 1u);
    QCOMPARE(one[0].topLeft(), QPointF(10, 20));
    // Neighbouring lines may meet or overlap by a fraction of a pixel, hence the half pixel of
    // allowance.
    QVERIFY2(last[0].top() > one[0].bottom() - 0.5, "the last word wraps to a later line");
    QVERIFY(last[0].right() <= 110);
    // The six characters from index 2 are "e two ". They give one rectangle if they lie on one
    // line and two if a break falls among them, which depends on the metrics of the font.
    QVERIFY(label.textRects(2, 6).size() == 1 || label.textRects(2, 6).size() == 2);
}

void TestToolkit::labelsShowMarkupAsText()
{
    const QString markup = QStringLiteral("<b>Ann</b> &amp; &Bo");
    // 6000 twips are 400 pixels, wide enough for the whole string to stay on one line, so that a
    // single rectangle holds its full width.
    Label label(surface.get(), {.rect = {0, 0, 6000, 500},
                                .caption = markup,
                                .font = {QStringLiteral("Times New Roman"), 12}});
    // Every character, tags and ampersands included, takes room on the line.
    const std::vector<QRectF> all = label.textRects(0, markup.size());
    QCOMPARE(all.size(), 1u);
    // Read as markup, the string would shrink to about "Ann & Bo". A width beyond that shows that
    // the tags and the entity are laid out as typed.
    QVERIFY(all[0].width() > QFontMetricsF(designFont(label.design().font))
                                 .horizontalAdvance(QStringLiteral("Ann & Bo")));
}

void TestToolkit::mouseGoesToTopmostItemThatTakesIt()
{
    // The stacking is part of the test: the label is made before the image and still wins the
    // click at 20,20, so an item made earlier lies above one made later. Changing the order of
    // these three lines changes the result.
    auto* shape = new Shape(surface.get(), {.rect = {0, 0, 1500, 1500}, .filled = true});
    auto* label = new Label(surface.get(), {.rect = {0, 0, 750, 750}});
    auto* image = new Image(surface.get(), {.rect = {0, 0, 1500, 1500}});
    QSignalSpy labelClicks(label, &Item::clicked);
    QSignalSpy imageClicks(image, &Item::clicked);

    QTest::mouseClick(surface.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(labelClicks.count(), 1);
    QCOMPARE(imageClicks.count(), 0);

    // Under the shape, but beside the label: shapes let the mouse through to the image.
    QTest::mouseClick(surface.get(), Qt::LeftButton, {}, QPoint(80, 80));
    QCOMPARE(imageClicks.count(), 1);

    // A hidden item must not take the mouse, so the same point that reached the label now reaches
    // the image under it.
    label->setVisible(false);
    QTest::mouseClick(surface.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(labelClicks.count(), 1);
    QCOMPARE(imageClicks.count(), 2);
    // The shape was visible for all the clicks above, so it let them through and was not simply
    // absent.
    QVERIFY(shape->isVisible());
}

void TestToolkit::windowControlsCoverItems()
{
    auto* image = new Image(surface.get(), {.rect = {0, 0, 3000, 3000}});
    // The button covers 50 by 50 pixels in the corner of an image of 200 by 200, so both claim the
    // points clicked and moved over below.
    auto* button = new Command3D(surface.get(), {.rect = {0, 0, 750, 750}, .caption = "&Go"});
    surface->show();
    QSignalSpy moves(image, &Item::mouseMoved);
    QSignalSpy clicks(image, &Item::clicked);
    QSignalSpy buttonClicks(button, &QAbstractButton::clicked);

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(button, QPoint(20, 20));
    QCOMPARE(buttonClicks.count(), 1);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(moves.count(), 0);

    // Lies beside the button but still on the image. It shows that the image does report moves, so
    // the zero above is due to the button.
    QTest::mouseMove(surface.get(), QPoint(150, 150));
    QCOMPARE(moves.count(), 1);
}

void TestToolkit::keptLayerShowsEveryChange_data()
{
    QTest::addColumn<int>("row");
    // The table carries the index of a change, and the test looks up the function and the ratio in
    // the same list.
    for (size_t row = 0; row < layerChanges().size(); ++row)
        QTest::newRow(layerChanges()[row].name) << static_cast<int>(row);
}

// A surface painted again copies the layer it kept, drawing only what changed since: what it
// shows after a change is what a surface given the change before its first paint shows.
void TestToolkit::keptLayerShowsEveryChange()
{
    QFETCH(int, row);
    const LayerChange& change = layerChanges()[static_cast<size_t>(row)];
    LayerScene kept;
    kept.surface.setKeepsDrawnLayer(true);
    kept.surface.show();
    // This first painting fills the layer. Without it, and the check after it, the later drawing
    // could come out right without any kept layer being involved.
    drawnAt(kept.surface, 1);
    QVERIFY(kept.surface.keepsDrawnLayer());
    change.change(kept);

    // Never shown, it draws straight.
    LayerScene afresh;
    afresh.surface.setKeepsDrawnLayer(true);
    change.change(afresh);
    // Both scenes are drawn at the ratio of the row. In the row with a ratio of 2 the layer was
    // made at 1, so copying it as it stands would give coarser pixels than the scene drawn afresh.
    QCOMPARE(drawnAt(kept.surface, change.ratio), drawnAt(afresh.surface, change.ratio));
}

// A surface keeps its layer only when asked to and while it is shown, and lets it go when
// hidden.
void TestToolkit::layerIsKeptOnlyWhenAskedAndShown()
{
    LayerScene scene;
    scene.surface.show();
    drawnAt(scene.surface, 1);
    QVERIFY(!scene.surface.keepsDrawnLayer());

    scene.surface.setKeepsDrawnLayer(true);
    drawnAt(scene.surface, 1);
    QVERIFY(scene.surface.keepsDrawnLayer());
    scene.surface.hide();
    QVERIFY(!scene.surface.keepsDrawnLayer());
    // Drawing a hidden surface must not bring the layer back, although the request to keep one
    // still stands.
    drawnAt(scene.surface, 1);
    QVERIFY(!scene.surface.keepsDrawnLayer());
}

// A screen sends out its first frames as drawn, and draws the layer it keeps in the lull after
// them: the next paint is a copy of the same pixels.
void TestToolkit::layerAskedOnceQuietIsDrawnInTheLullAfterThePaints()
{
    LayerScene scene;
    scene.surface.keepDrawnLayerOnceQuiet();
    scene.surface.show();
    // Drawn without a layer, this picture is the measure for the copy compared at the end.
    const QImage first = drawnAt(scene.surface, 1);
    QVERIFY(!scene.surface.keepsDrawnLayer());
    drawnAt(scene.surface, 1);
    QVERIFY2(!scene.surface.keepsDrawnLayer(), "the layer was drawn before the program was quiet");
    // Keeps the event loop turning until the layer appears or the time runs out. Up to here the
    // test has not gone back to the event loop, so the surface had no lull in which to draw it.
    QTRY_VERIFY(scene.surface.keepsDrawnLayer());
    QCOMPARE(drawnAt(scene.surface, 1), first);
}

namespace {

// A window that counts its paints and fills itself red.
class RedUnderneath : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::red);
    }
};

} // namespace

void TestToolkit::whatLiesUnderASurfaceShowsOnlyThroughAClearGround_data()
{
    QTest::addColumn<QList<QColor>>("grounds"); // set in turn; the last one stands
    QTest::addColumn<QColor>("seen");
    QTest::addColumn<bool>("underneathPainted");
    const QColor halfClearBlue(0, 0, 255, 128);
    QTest::newRow("none") << QList<QColor>{} << QColor(Qt::red) << true;
    QTest::newRow("solid") << QList<QColor>{Qt::blue} << QColor(Qt::blue) << false;
    // An alpha of 128 lets 127 / 255 of the red through: red 255 * 127 / 255 = 127 and blue 255 *
    // 128 / 255 = 128.
    QTest::newRow("half clear") << QList<QColor>{halfClearBlue} << QColor(127, 0, 128) << true;
    // Starts out solid, so that whatever marks the surface as covering its parent has to be taken
    // back when the ground turns clear.
    QTest::newRow("solid, then clear")
        << QList<QColor>{Qt::blue, Qt::transparent} << QColor(Qt::red) << true;
    // An invalid colour stands for no ground at all and must undo the solid one in the same way.
    QTest::newRow("solid, then none")
        << QList<QColor>{Qt::blue, QColor()} << QColor(Qt::red) << true;
}

// A surface with a solid ground covers what lies under it, so that is not painted at all (the
// workspace under a maximised screen); through a clear or half-clear ground it shows.
void TestToolkit::whatLiesUnderASurfaceShowsOnlyThroughAClearGround()
{
    QFETCH(QList<QColor>, grounds);
    QFETCH(QColor, seen);
    QFETCH(bool, underneathPainted);
    RedUnderneath underneath;
    underneath.resize(100, 80);
    // Hides the member of the same name on purpose of its parent: the window under it owns this
    // surface and deletes it with itself.
    auto* surface = new Surface(&underneath);
    surface->setGeometry(underneath.rect());
    for (const QColor& ground : grounds)
        surface->setBackground(ground);
    underneath.show();
    QVERIFY(QTest::qWaitForWindowExposed(&underneath));
    // Showing the window has painted it already. Only the paints caused by the drawing below may
    // count.
    underneath.paints = 0;

    const QImage drawn = drawnAt(underneath, 1);
    const QColor centre = drawn.pixelColor(50, 40);
    // Blending may round either way, so red and blue may be off by one. Green and alpha must be
    // exact: a result that is not opaque would mean that nothing filled the point.
    QVERIFY2(qAbs(centre.red() - seen.red()) <= 1 && qAbs(centre.blue() - seen.blue()) <= 1 &&
                 centre.green() == seen.green() && centre.alpha() == 255,
             qPrintable(centre.name(QColor::HexArgb)));
    QCOMPARE(underneath.paints > 0, underneathPainted);
}

// The panel's fitted caption font is kept between paints, and fitted again when the caption,
// the panel's size or its font changes.
void TestToolkit::panelCaptionFontFollowsCaptionAndSize()
{
    auto* panel = new Panel3D(surface.get(), {.rect = {0, 0, 1200, 450}, .caption = "Short"});
    const QFont full = panel->captionFont();
    // A caption that fits is drawn in the panel's own font, without any change.
    QCOMPARE(full, panel->font());
    const QString tooLong = QStringLiteral("A caption far too long for so small a panel to hold");
    // Short and long captions take turns, so a fitted font left over from the caption before shows
    // up in both directions, too small as well as too large.
    panel->setCaption(tooLong);
    QVERIFY(panel->captionFont().pixelSize() < full.pixelSize());
    panel->setCaption(QStringLiteral("Short"));
    QCOMPARE(panel->captionFont(), full);
    panel->setCaption(tooLong);
    QVERIFY(panel->captionFont().pixelSize() < full.pixelSize());
    // The panel goes from 80 by 30 to 480 by 60 pixels with the long caption still set, so only
    // the new size can bring the full font back.
    panel->resize(panel->width() * 6, panel->height() * 2);
    QCOMPARE(panel->captionFont(), full);
    QFont larger = full;
    larger.setPixelSize(full.pixelSize() * 3);
    panel->setFont(larger);
    // Three times the size may again be too much for the panel and be fitted down, so the test
    // asks only for a font larger than before, not for the one just set.
    QVERIFY(panel->captionFont().pixelSize() > full.pixelSize());
}

// A button face drawn on its own, at a device-pixel ratio, on a white ground.
QImage buttonPicture(QSizeF size, const QString& caption, const ScaledFont& font, qreal ratio)
{
    // The size is given in logical pixels: a face of 81 by 19 at a ratio of 2 becomes an image of
    // 162 by 38.
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Command3D::paintButton(painter, QRectF(QPointF(), size), caption, font, Qt::black, false,
                           false);
    return image;
}

// The device pixels where two drawings differ: the caption's ink, against the bare face.
QRect inkBetween(const QImage& withCaption, const QImage& bare)
{
    // Starts as a null rectangle, which a union ignores, so the result is the tight box around the
    // differing pixels, and it stays empty if the drawings are the same.
    QRect ink;
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            if (withCaption.pixel(x, y) != bare.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

void TestToolkit::buttonCaptionDrawnFromAnotherSizeLiesWhereItsOwnWould_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("bold");
    // The welcome screen's pictures of buttons, and a caption too long for its face, which is
    // made smaller to fit.
    for (const qreal ratio : {1.0, 2.0, 3.0}) {
        const QByteArray at = QByteArray::number(ratio) + "x";
        QTest::newRow("Reverse Arrow, " + at)
            << QSizeF(81, 19) << "Reverse Arrow" << 8.25 << ratio << false;
        QTest::newRow("Next, " + at) << QSizeF(30, 12) << "Next" << 6.0 << ratio << false;
        QTest::newRow("bold, " + at) << QSizeF(60, 19) << "&Check" << 9.75 << ratio << true;
        // The same caption and size as the first row, on a face 60 wide in place of 81, so that
        // fitting and scaling have to work together.
        QTest::newRow("too long, " + at)
            << QSizeF(60, 19) << "Reverse Arrow" << 8.25 << ratio << false;
    }
}

// Drawn from a larger open font on a scaled painter, a caption covers the same pixels, give or
// take one, and carries about the same ink as in a font of its own size.
void TestToolkit::buttonCaptionDrawnFromAnotherSizeLiesWhereItsOwnWould()
{
    QFETCH(QSizeF, size);
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(qreal, ratio);
    QFETCH(bool, bold);
    const QFont own = designFont({QStringLiteral("MS Serif"), points, bold});
    // The larger font is 16.5 points, or 22 pixels, against 8, 11 or 13 in the rows. The check
    // below makes sure that a row does not compare a font with itself.
    const ScaledFont fromLarger = scaledFrom(own, designFont(times(16.5, bold)));
    QVERIFY(fromLarger.font.pixelSize() > own.pixelSize());

    // The face without a caption, in its own font. Taking it away from both drawings leaves only
    // the caption, whatever the border and shading of the button look like.
    const QImage bare = buttonPicture(size, QString(), {own}, ratio);
    const QImage ownInk = buttonPicture(size, caption, {own}, ratio);
    const QImage scaledInk = buttonPicture(size, caption, fromLarger, ratio);
    const QRect expected = inkBetween(ownInk, bare);
    const QRect drawn = inkBetween(scaledInk, bare);
    // Two empty rectangles would agree with each other, so a caption that was not drawn at all has
    // to fail here.
    QVERIFY(!expected.isEmpty());
    // The allowance is one logical pixel, counted in device pixels: 1, 2 or 3 for the ratios in
    // the table.
    const int slack = qCeil(ratio);
    const auto near = [slack](int a, int b) { return qAbs(a - b) <= slack; };
    QVERIFY2(near(drawn.left(), expected.left()) && near(drawn.right(), expected.right()) &&
                 near(drawn.top(), expected.top()) && near(drawn.bottom(), expected.bottom()),
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4, its own size's at %5,%6 %7x%8")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

void TestToolkit::doubleClickReachesAnImageWithoutPicture()
{
    // Covers the pixels from 10,10 up to 30,30, so 15,15 lies inside it and 50,50 outside.
    auto* hotspot = new Image(surface.get(), {.rect = {150, 150, 300, 300}});
    QVERIFY(!hotspot->hasPicture());
    QSignalSpy doubles(hotspot, &Item::doubleClicked);
    QSignalSpy clicks(hotspot, &Item::clicked);

    QTest::mouseClick(surface.get(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(doubles.count(), 0);
    QCOMPARE(clicks.count(), 1);

    QTest::mouseDClick(surface.get(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(doubles.count(), 1);

    QTest::mouseDClick(surface.get(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(doubles.count(), 1);
}

void TestToolkit::keyPressHandlerSeesTypedCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("replacement");
    QTest::addColumn<QString>("after");
    // The handler turns every typed character into the given code; -1 leaves it alone.
    QTest::newRow("left alone") << "ab" << -1 << -1 << "abx";
    QTest::newRow("replaced") << "ab" << -1 << int('y') << "aby";
    // A code of 0 means that nothing is typed.
    QTest::newRow("swallowed") << "ab" << -1 << 0 << "ab";
    // The code 8 acts as the Backspace key would: the "x" is not inserted, and the "b" before the
    // cursor goes.
    QTest::newRow("made a Backspace") << "ab" << -1 << 8 << "a";
    // The selection runs from index 1 to the end, "bcd". The Backspace removes all of it and not
    // just one character, which leaves "a".
    QTest::newRow("a Backspace deletes the selection") << "abcd" << 1 << 8 << "a";
}

void TestToolkit::keyPressHandlerSeesTypedCharacters()
{
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, replacement);
    QFETCH(QString, after);
    auto* box = new TextBox(surface.get(), {.rect = {0, 0, 3000, 300}});
    box->setText(before);
    if (selectFrom >= 0)
        box->setSelection(selectFrom, before.size() - selectFrom);
    QList<int> seen;
    // The code arrives by reference, and the box acts on what the handler leaves in it. That works
    // only while the signal is delivered directly, before the box goes on with the key.
    connect(box, &TextBox::keyPress, [&](int& code) {
        seen << code;
        if (replacement >= 0)
            code = replacement;
    });
    QTest::keyClick(box, Qt::Key_X);
    // The handler sees the character and not the key: Key_X without Shift gives a small "x". It is
    // called once, even when the code is then changed.
    QCOMPARE(seen, QList<int>{int('x')});
    QCOMPARE(box->text(), after);
}

void TestToolkit::keysThatTypeNothingBypassTheHandler()
{
    auto* box = new TextBox(surface.get(), {.rect = {0, 0, 3000, 300}});
    box->setText(QStringLiteral("abc"));
    QList<int> seen;
    connect(box, &TextBox::keyPress, [&](int& code) {
        seen << code;
        code = 0;
    });
    // With the cursor after the "a", Delete removes the "b". End then puts the cursor behind the
    // "c", so that the Backspace below would have something to remove if the handler did not
    // swallow it.
    box->setCursorPosition(1);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_End);
    QCOMPARE(seen, QList<int>{});
    QCOMPARE(box->text(), QStringLiteral("ac"));

    // Return and Backspace do reach the handler, as the codes 13 and 8, although they insert no
    // visible character.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(seen, (QList<int>{13, 8}));
    QCOMPARE(box->text(), QStringLiteral("ac"));
}

void TestToolkit::handlerThatClosesTheBoxStopsTheKey()
{
    auto* box = new TextBox(surface.get(), {.rect = {0, 0, 3000, 300}});
    // The surface has to be on show first, or the hide() in the handler would change nothing.
    surface->show();
    connect(box, &TextBox::keyPress, [&](int&) { surface->hide(); });
    QTest::keyClick(box, Qt::Key_A);
    QCOMPARE(box->text(), QString());
}

void TestToolkit::timerIsSilentAtIntervalZero()
{
    // Enabled from the start, but with an interval of 0. A plain QTimer would fire on every turn
    // of the event loop with that interval, while this one must stay quiet.
    Timer timer(nullptr, 0, true);
    QSignalSpy ticks(&timer, &Timer::timer);
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0);
    // Setting an interval is enough to start the ticks, since the timer has been enabled all
    // along.
    timer.setInterval(1);
    QVERIFY(ticks.wait(1000));
    timer.setEnabled(false);
    // Counted after the timer is switched off, so ticks that came before do not matter and a
    // single late one fails the test.
    const int count = ticks.count();
    QTest::qWait(20);
    QCOMPARE(ticks.count(), count);
}

void TestToolkit::useLoadsOnceAndShowDoesNotReload()
{
    auto& first = Screens::instance().use<CountingForm>();
    first.value = 7;
    // Using a screen loads it without showing it, and show() below then finds this same instance:
    // same address, same value, and no second load.
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::LoadedHidden);
    auto& shown = Screens::instance().show<CountingForm>();
    QCOMPARE(&shown, &first);
    QCOMPARE(shown.value, 7);
    QCOMPARE(CountingForm::loads, 1);
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::Shown);
}

void TestToolkit::unloadDiscardsState()
{
    Screens::instance().show<CountingForm>().value = 7;
    Screens::instance().unload<CountingForm>();
    QCOMPARE(CountingForm::unloads, 1);
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::NotLoaded);
    // Unloading a screen that is not loaded does nothing, so the count of unloads stays at 1.
    Screens::instance().unload<CountingForm>();
    QCOMPARE(CountingForm::unloads, 1);
    // The next use builds a new form, which has lost the 7 and has run its load event a second
    // time.
    QCOMPARE(Screens::instance().use<CountingForm>().value, 0);
    QCOMPARE(CountingForm::loads, 2);
}

void TestToolkit::handlerMayUnloadItsOwnScreen()
{
    auto& form = Screens::instance().show<SelfClosingForm>();
    // A QPointer turns null when its object is deleted, so the test can ask about the form without
    // touching it after its end.
    QPointer<SelfClosingForm> alive(&form);
    QTest::mouseClick(form.button, Qt::LeftButton);
    // The registry has let the form go at once, while the object itself still exists. Its deletion
    // waits until the program settles, as the button was in the middle of its click.
    QCOMPARE(Screens::instance().state<SelfClosingForm>(), ScreenState::NotLoaded);
    QCOMPARE(Screens::instance().state<OtherForm>(), ScreenState::Shown);
    QVERIFY2(alive, "the screen lives until its handler has returned");
    Program::settle();
    QVERIFY(!alive);
}

void TestToolkit::fixedWindowGrowsOnlyForAMaximiseBeingTakenBack_data()
{
    QTest::addColumn<bool>("reported");
    QTest::newRow("a maximise the platform reports back") << true;
    QTest::newRow("a maximise the compositor refuses, never reported") << false;
}

// A fixed-size window asked to maximise by a frame of the program's own may grow to the size a
// compositor sends, so that the compositor has no cause to end the program; once the maximise
// is taken back or refused, the window is of fixed size again and cannot be dragged larger.
void TestToolkit::fixedWindowGrowsOnlyForAMaximiseBeingTakenBack()
{
    QFETCH(bool, reported);
    QWidget window;
    const QSize fixed(200, 100);
    window.setFixedSize(fixed);
    // The function tells the keeper which window states it has to take back, here a maximised one.
    const FrameStateKeeper keeper(
        window, [](Qt::WindowStates seen) { return seen.testFlag(Qt::WindowMaximized); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();

    // In the reported case the platform window really changes its state. In the other only the
    // signal is sent, so no later report will say that the state has ended, and the keeper has to
    // restore the size limit without one.
    if (reported)
        handle->setWindowState(Qt::WindowMaximized);
    else
        // The frame's request, which the platform reports only once it is carried out.
        emit handle->windowStateChanged(Qt::WindowMaximized);
    // Checked before the event loop runs again: the limit must be lifted as soon as the change is
    // seen, not some time later.
    QCOMPARE(handle->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // The lifted limit lasts only for a while, so the test waits for the fixed size to return
    // before it looks at the states and, last, at the size of the window.
    QTRY_COMPARE(handle->maximumSize(), fixed);
    QCOMPARE(handle->windowStates(), Qt::WindowNoState);
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(window.size(), fixed);
}

void TestToolkit::disabledScreenIgnoresItsFrameClose()
{
    auto& form = Screens::instance().show<CountingForm>();
    form.setEnabled(false);
    form.close();
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::Shown);
    // The same close, once the form is enabled again, goes through and runs the unload event. The
    // first one was therefore refused because of the disabled state and not for some other reason.
    form.setEnabled(true);
    form.close();
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::NotLoaded);
    QCOMPARE(CountingForm::unloads, 1);
}

void TestToolkit::endRunsNoUnload()
{
    bool ended = false;
    Screens::instance().setEndAction([&] { ended = true; });
    Screens::instance().show<CountingForm>();
    Screens::instance().show<OtherForm>();
    Screens::instance().end();
    QVERIFY(ended);
    // Ending clears both screens from the registry as an unload would, but the unload event of the
    // form must not run.
    QCOMPARE(CountingForm::unloads, 0);
    QCOMPARE(Screens::instance().state<CountingForm>(), ScreenState::NotLoaded);
    QCOMPARE(Screens::instance().state<OtherForm>(), ScreenState::NotLoaded);
}

void TestToolkit::messageBoxIsPlainTextWithTheGivenButtons()
{
    setApplicationTitle(QStringLiteral("Tallowmere"));
    QtDialogs qt;
    bool checked = false;
    // Armed before message(), which blocks until the box is answered. The lambda sets "checked"
    // behind its comparisons, so the flag tells that it got past them.
    whenModalOpens([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Check <i>this</i>"));
        QCOMPARE(box->text(), QStringLiteral("<b>Ann</b> & Bo\n\n\tok?"));
        // Left to itself, QMessageBox guesses the format from the text and would show the "<b>"
        // tags as bold type.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        checked = true;
        // Clicks the button that is not the default, so the answer compared below comes from the
        // click.
        box->button(QMessageBox::Yes)->click();
    });
    const Answer answer = qt.message({.text = QStringLiteral("<b>Ann</b> & Bo\n\n\tok?"),
                                      .title = QStringLiteral("Check <i>this</i>"),
                                      .buttons = Buttons::YesNo,
                                      .icon = Icon::Question,
                                      .defaultButton = Answer::No});
    QVERIFY(checked);
    QCOMPARE(answer, Answer::Yes);

    whenModalOpens([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box);
        // This call gives no title, so the box falls back on the title of the application.
        QCOMPARE(box->windowTitle(), QStringLiteral("Tallowmere"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Retry));
        box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(qt.message({.text = QStringLiteral("No"),
                         .buttons = Buttons::RetryCancel,
                         .icon = Icon::Stop,
                         .defaultButton = Answer::Retry}),
             Answer::Cancel);
}

void TestToolkit::inputBoxBreaksLinesAndMasks()
{
    setApplicationTitle(QStringLiteral("Tallowmere"));
    QtDialogs qt;
    whenModalOpens([&](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tallowmere"));
        // Each "\n\r" pair in the prompt becomes one line break, so the two pairs leave one empty
        // line. The "<one>" must survive as plain text.
        QCOMPARE(box->labelText(), QStringLiteral("Line <one>\n\nLine two"));
        QCOMPARE(box->textEchoMode(), QLineEdit::Password);
        QCOMPARE(box->textValue(), QString());
        for (QLabel* label : box->findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        box->setTextValue(QStringLiteral(" typed "));
        box->accept();
    });
    // The spaces around the typed text come back untouched.
    QCOMPARE(qt.input({.prompt = QStringLiteral("Line <one>\n\r\n\rLine two"), .masked = true}),
             QStringLiteral(" typed "));
}

void TestToolkit::inputBoxCancelGivesEmptyText()
{
    QtDialogs qt;
    whenModalOpens([](QWidget* widget) {
        auto* box = qobject_cast<QInputDialog*>(widget);
        QVERIFY(box);
        // Text is put in before the box is cancelled, so an empty answer shows that it was dropped
        // and not merely that nothing had been typed.
        box->setTextValue(QStringLiteral("typed"));
        box->reject();
    });
    QCOMPARE(qt.input({.prompt = QStringLiteral("?")}), QString());
}

void TestToolkit::titleButtonIconsAreDrawnInsideTheirSquare_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("button");
    QTest::addColumn<double>("ratio");
    for (double ratio : {1.0, 2.0, 3.0}) {
        const QByteArray at = "@" + QByteArray::number(ratio) + "x";
        QTest::newRow("close" + at) << QStyle::SP_TitleBarCloseButton << ratio;
        QTest::newRow("minimise" + at) << QStyle::SP_TitleBarMinButton << ratio;
        QTest::newRow("maximise" + at) << QStyle::SP_TitleBarMaxButton << ratio;
        QTest::newRow("restore" + at) << QStyle::SP_TitleBarNormalButton << ratio;
        QTest::newRow("window menu" + at) << QStyle::SP_TitleBarMenuButton << ratio;
        QTest::newRow("menu bar extension" + at)
            << QStyle::SP_ToolBarHorizontalExtensionButton << ratio;
    }
}

// The symbol has ink at the device resolution asked for, and leaves a margin clear so that it
// never touches the button's frame.
void TestToolkit::titleButtonIconsAreDrawnInsideTheirSquare()
{
    QFETCH(QStyle::StandardPixmap, button);
    QFETCH(double, ratio);
    const QIcon icon = drawnTitleButtonIcon(button);
    const QImage image = icon.pixmap(QSize(16, 16), ratio).toImage();
    // The pixmap has to be drawn at the full device resolution: 48 by 48 pixels for a ratio of 3,
    // not 16 by 16.
    QCOMPARE(image.size(), QSize(16, 16) * ratio);
    // Three logical pixels on each side: at a ratio of 2 the margin is 6, so ink may lie only in
    // the columns and rows 6 to 25 of 32.
    const int margin = static_cast<int>(3 * ratio);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel that is not fully transparent counts as ink, including the faint ones that
            // smoothing leaves at the edge of a stroke.
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++ink;
            const bool inMargin = x < margin || y < margin || x >= image.width() - margin ||
                                  y >= image.height() - margin;
            QVERIFY2(!inMargin, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
    // A blank icon would pass the margin check, so at least one drawn pixel is required.
    QVERIFY(ink > 0);
}

// Supplies main() with an application object for the widgets. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
