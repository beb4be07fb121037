#include "shell/frmintro.h"
#include "support/program.h"
#include "toolkit/controls.h"
#include "toolkit/fonts.h"
#include "toolkit/helper_thread.h"
#include "toolkit/picture_cache.h"
#include "toolkit/pictures_ahead.h"
#include "toolkit/surface.h"

#include <QPainter>
#include <QPixmapCache>
#include <QTest>
#include <algorithm>
#include <future>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <thread>

using namespace toolkit;

namespace {

const QString farmScene = QStringLiteral(":/assets/farm_scene.svg");
const QString programIcon = QStringLiteral(":/assets/tallowmere.svg");

// Antialiased edges over the picture's clear part, over its filled part, and text: what the
// welcome screen's drawings hold.
void drawTestPicture(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, 60, 20), Qt::yellow);
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(40.5, 10.5, 25, 22));
    p.setFont(designFont(times(9.75, true)));
    p.drawText(QRectF(2, 2, 56, 16), Qt::AlignCenter, QStringLiteral("Photosynthesis"));
}

constexpr QSize testPictureSize(70, 36);

// A surface with a label under a drawn picture, the picture's clear part over the label's text.
struct PictureOverText {
    Surface surface;
    Image* image;
    Label* label;

    PictureOverText()
    {
        surface.resize(100, 60);
        surface.setBackground(Qt::cyan);
        image =
            new Image(&surface, {.rect = {150, 150, 1050, 540},
                                 .picture = {.drawing = drawTestPicture, .size = testPictureSize}});
        label = new Label(&surface, {.rect = {0, 300, 1500, 600},
                                     .caption = QStringLiteral("words under the picture"),
                                     .font = times(13.5),
                                     .transparent = true});
    }

    QImage frame(qreal dpr)
    {
        QImage image((QSizeF(surface.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        surface.render(&image);
        return image;
    }
};

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            largest = std::max(
                {largest, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                 std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
        }
    }
    return largest;
}

} // namespace

class TestPicturesAhead : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void svgDrawnAheadIsTheSvgDrawnWhenAsked_data();
    void svgDrawnAheadIsTheSvgDrawnWhenAsked();
    void iconSizesDrawnAheadAreTheIconsDrawnWhenAsked();
    void aDrawingIsHandedOverOnceAtItsOwnSize();
    void naturalSizeComesFromTheParseAhead();
    void theLastSetIsTheOneTakenFrom();
    void firstPaintFromTheDrawingAheadMatchesLaterPaints();
    void aPanelFaceDrawnAheadIsTheFaceItPaints();
    void aPanelChangedSinceItsFaceWasDrawnDrawsItself();
    void theWelcomeScreenLooksTheSameDrawnAhead();
    void theWelcomeScreensLargeTextIsDrawn();
    void theFontConfigurationCanBeWaitedForFromAnyThread();
    void aHelperStartsAwayFromItsStartersProcessor();
    void aHelperOfAProcessOnOneProcessorStaysThere();
};

void TestPicturesAhead::svgDrawnAheadIsTheSvgDrawnWhenAsked_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<QSizeF>("logicalSize");
    QTest::addColumn<qreal>("dpr");
    for (const qreal dpr : {1.0, 2.0, 3.0}) {
        const QByteArray scale = QByteArray::number(dpr) + "x";
        QTest::newRow("farm scene, natural size, " + scale) << farmScene << QSizeF() << dpr;
        QTest::newRow("icon, 16 px, " + scale) << programIcon << QSizeF(16, 16) << dpr;
    }
}

void TestPicturesAhead::svgDrawnAheadIsTheSvgDrawnWhenAsked()
{
    QFETCH(QString, svg);
    QFETCH(QSizeF, logicalSize);
    QFETCH(qreal, dpr);
    const QSizeF size =
        logicalSize.isEmpty() ? QSizeF(PictureCache::naturalSize(svg)) : logicalSize;
    const QImage drawnWhenAsked = PictureCache::pixmap(svg, size, dpr).toImage();
    QPixmapCache::clear();

    const PicturesAhead ahead({{.svg = svg, .logicalSize = logicalSize}}, dpr);
    const QPixmap drawnAhead = PictureCache::pixmap(svg, size, dpr);
    QCOMPARE(drawnAhead.devicePixelRatio(), dpr);
    // An opaque picture may come as an opaque pixmap: the same pixels, drawn without blending.
    QCOMPARE(drawnAhead.toImage().convertToFormat(drawnWhenAsked.format()), drawnWhenAsked);
    // Handed over to the cache: the set keeps no copy of it.
    QVERIFY(PicturesAhead::take(svg, drawnAhead.size()).isNull());
}

// The window system asks for the program's icon at several sizes at once, by device pixels.
void TestPicturesAhead::iconSizesDrawnAheadAreTheIconsDrawnWhenAsked()
{
    const auto iconAt = [](int pixels) {
        return PictureCache::icon(programIcon).pixmap(QSize(pixels, pixels), 1.0).toImage();
    };
    const QList<int> sizes{16, 32, 64, 128};
    QList<QImage> drawnWhenAsked;
    for (const int pixels : sizes)
        drawnWhenAsked.append(iconAt(pixels));
    QPixmapCache::clear();

    QList<AheadPicture> icons;
    for (const int pixels : sizes)
        icons.append({.svg = programIcon, .devicePixels = QSize(pixels, pixels)});
    const PicturesAhead ahead(icons, 3.0);
    // Each size finds its own drawing, whatever the order it is asked in.
    const QImage drawnAhead = PicturesAhead::take(programIcon, QSize(64, 64));
    QCOMPARE(drawnAhead.convertToFormat(drawnWhenAsked[2].format()), drawnWhenAsked[2]);
    for (const int i : {3, 1, 0}) {
        QCOMPARE(iconAt(sizes[i]).convertToFormat(drawnWhenAsked[i].format()), drawnWhenAsked[i]);
        QVERIFY(PicturesAhead::take(programIcon, QSize(sizes[i], sizes[i])).isNull());
    }
}

void TestPicturesAhead::aDrawingIsHandedOverOnceAtItsOwnSize()
{
    const PicturesAhead ahead({{.drawing = drawTestPicture, .logicalSize = testPictureSize}}, 2.0);
    QVERIFY(PicturesAhead::take(drawTestPicture, testPictureSize).isNull());
    const QImage drawing = PicturesAhead::take(drawTestPicture, testPictureSize * 2);
    QCOMPARE(drawing.size(), testPictureSize * 2);
    QCOMPARE(drawing.devicePixelRatio(), 2.0);
    QVERIFY(PicturesAhead::take(drawTestPicture, testPictureSize * 2).isNull());
    QVERIFY(PicturesAhead::take(farmScene, testPictureSize * 2).isNull());
}

void TestPicturesAhead::naturalSizeComesFromTheParseAhead()
{
    const QSize parsedHere = PictureCache::naturalSize(farmScene);
    const PicturesAhead ahead({{.svg = farmScene}}, 1.0);
    QCOMPARE(PicturesAhead::naturalSize(farmScene), std::optional<QSize>(parsedHere));
    QCOMPARE(PicturesAhead::naturalSize(programIcon), std::nullopt);
}

void TestPicturesAhead::theLastSetIsTheOneTakenFrom()
{
    const QSize farm = PictureCache::naturalSize(farmScene);
    {
        const PicturesAhead first({{.svg = farmScene}}, 1.0);
        {
            const PicturesAhead second({{.svg = programIcon}}, 1.0);
            QVERIFY(PicturesAhead::take(farmScene, farm).isNull());
        }
        // The set that went took nothing of the first one's with it, nor left itself in force.
        QVERIFY(PicturesAhead::take(programIcon, QSize(16, 16)).isNull());
    }
    QVERIFY(PicturesAhead::take(farmScene, farm).isNull());
}

// At the screen's own ratio: the suite runs this test at 1x and at 3x.
void TestPicturesAhead::firstPaintFromTheDrawingAheadMatchesLaterPaints()
{
    PictureOverText screen;
    const qreal dpr = screen.surface.devicePixelRatioF();
    const PicturesAhead ahead({{.drawing = drawTestPicture, .logicalSize = testPictureSize}}, dpr);
    const QImage first = screen.frame(dpr);
    QVERIFY2(
        PicturesAhead::take(drawTestPicture, (QSizeF(testPictureSize) * dpr).toSize()).isNull(),
        "the first paint did not take the drawing made ahead");
    const QImage later = screen.frame(dpr);
    // Drawn on a clear image and then laid over the screen, an antialiased edge over the clear
    // part may round one step apart from one drawn straight on the screen; nothing more.
    QVERIFY2(largestDifference(first, later) <= 1,
             qPrintable(QStringLiteral("differs by %1").arg(largestDifference(first, later))));
}

namespace {

const CaptionedDesign titleLikePanel{.rect = {0, 0, 3000, 900},
                                     .caption = QStringLiteral("The Tallowmere"),
                                     .font = times(24, true)};

QImage frameOf(QWidget& widget)
{
    const qreal dpr = widget.devicePixelRatioF();
    QImage image((QSizeF(widget.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

} // namespace

// A face covers its panel: drawn ahead, it is the very pixels the panel draws itself.
void TestPicturesAhead::aPanelFaceDrawnAheadIsTheFaceItPaints()
{
    Surface screen;
    screen.resize(300, 100);
    auto* panel = new Panel3D(&screen, titleLikePanel);
    const qreal dpr = panel->devicePixelRatioF();
    const PicturesAhead ahead({Panel3D::faceAhead(titleLikePanel)}, dpr);
    const QImage first = frameOf(*panel);
    QVERIFY(!PicturesAhead::hasDrawingsLeft());
    QCOMPARE(frameOf(*panel), first);
}

void TestPicturesAhead::aPanelChangedSinceItsFaceWasDrawnDrawsItself()
{
    Surface screen;
    screen.resize(300, 100);
    auto* panel = new Panel3D(&screen, titleLikePanel);
    const PicturesAhead ahead({Panel3D::faceAhead(titleLikePanel)}, panel->devicePixelRatioF());
    panel->setCaption(QStringLiteral("Zelbrook 1995"));
    const QImage changed = frameOf(*panel);
    QVERIFY(PicturesAhead::hasDrawingsLeft());

    Surface other;
    other.resize(300, 100);
    CaptionedDesign zelbrook = titleLikePanel;
    zelbrook.caption = QStringLiteral("Zelbrook 1995");
    auto* drawnItself = new Panel3D(&other, zelbrook);
    QCOMPARE(changed, frameOf(*drawnItself));
}

void TestPicturesAhead::theWelcomeScreenLooksTheSameDrawnAhead()
{
    Program program;
    auto& intro = requireScreen<tallowmere::FrmIntro>();
    // Each frame drawn afresh: a kept layer would copy the first one.
    intro.client()->setKeepsDrawnLayer(false);
    intro.Panel3D1->setKeepsDrawnLayer(false);
    const qreal dpr = intro.devicePixelRatioF();
    const auto frame = [&] {
        QImage image((QSizeF(intro.client()->size()) * dpr).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        intro.client()->render(&image);
        return image;
    };
    const QImage drawnWhenAsked = frame();
    QPixmapCache::clear();
    const PicturesAhead ahead(tallowmere::FrmIntro::firstFramePictures(), dpr);
    const QImage drawnAhead = frame();
    for (const AheadPicture& picture : tallowmere::FrmIntro::firstFramePictures()) {
        const QSize pixels = (picture.logicalSize * dpr).toSize();
        if (picture.drawing)
            QVERIFY(PicturesAhead::take(picture.drawing, pixels).isNull());
        if (picture.face.draw)
            QVERIFY2(PicturesAhead::takeFace(picture.face.key, pixels).isNull(),
                     qPrintable(picture.face.key));
    }
    QVERIFY(PicturesAhead::take(farmScene,
                                (QSizeF(PictureCache::naturalSize(farmScene)) * dpr).toSize())
                .isNull());
    QVERIFY2(
        largestDifference(drawnAhead, drawnWhenAsked) <= 1,
        qPrintable(
            QStringLiteral("differs by %1").arg(largestDifference(drawnAhead, drawnWhenAsked))));
}

namespace {

// The pixels of an image darker than mid-grey: the ink of black text on a light ground.
int inkOf(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

} // namespace

// The title and the text are the largest glyphs of the program: above 64 device pixels at 2x
// and 3x. Qt's FreeType engine draws glyphs that large as outlines whatever the raster engine
// was told (QT_MAX_CACHED_GLYPH_SIZE raised makes the raster engine ask for cached glyphs the
// engine then does not make, and the text is not drawn at all), so the program leaves Qt's own
// limit in place. Run at 1x and at 3x.
void TestPicturesAhead::theWelcomeScreensLargeTextIsDrawn()
{
    Program program;
    auto& intro = requireScreen<tallowmere::FrmIntro>();
    const qreal dpr = intro.devicePixelRatioF();
    const auto inkIn = [dpr](QWidget* widget, const QRect& area) {
        QImage image((QSizeF(area.size()) * dpr).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        widget->render(&image, {}, QRegion(area));
        return inkOf(image);
    };
    // The title's letters, and the first paragraph's, each cover a good part of their box.
    const QRect title = intro.Panel3D1->rect();
    QVERIFY2(inkIn(intro.Panel3D1, title) > title.width() * title.height() * dpr * dpr / 20,
             "the title is not drawn");
    const QRect paragraph = intro.Label1[0]->bounds().toAlignedRect();
    QVERIFY2(inkIn(intro.client(), paragraph) >
                 paragraph.width() * paragraph.height() * dpr * dpr / 40,
             "the first paragraph is not drawn");
}

void TestPicturesAhead::theFontConfigurationCanBeWaitedForFromAnyThread()
{
    // The drawings ahead wait for it beside the program's own thread.
    const FontConfigurationLoad load;
    std::thread other([&] { load.wait(); });
    load.wait();
    other.join();
}

namespace {

cpu_set_t processorsOf(std::thread& thread)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(thread.native_handle(), sizeof set, &set);
    return set;
}

// A helper that waits until told to end, so that its processors can be read.
struct WaitingHelper {
    std::promise<void> end;
    std::thread thread = startHelperThread([done = end.get_future()] { done.wait(); });

    ~WaitingHelper()
    {
        end.set_value();
        thread.join();
    }
};

} // namespace

void TestPicturesAhead::aHelperStartsAwayFromItsStartersProcessor()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2)
        QSKIP("this process may run on one processor only");
    WaitingHelper helper;
    cpu_set_t helpers = processorsOf(helper.thread);
    // One processor fewer, all of them the process's own.
    QCOMPARE(CPU_COUNT(&helpers), CPU_COUNT(&allowed) - 1);
    CPU_AND(&helpers, &helpers, &allowed);
    QCOMPARE(CPU_COUNT(&helpers), CPU_COUNT(&allowed) - 1);
}

void TestPicturesAhead::aHelperOfAProcessOnOneProcessorStaysThere()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const int here = sched_getcpu();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(here, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    {
        WaitingHelper helper;
        const cpu_set_t helpers = processorsOf(helper.thread);
        QVERIFY(CPU_EQUAL(&helpers, &one));
    }
    QCOMPARE(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

QTEST_MAIN(TestPicturesAhead)
#include "tst_pictures_ahead.moc"
