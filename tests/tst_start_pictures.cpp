#include "shell/frmintro.h"
#include "support/program.h"
#include "toolkit/fonts.h"
#include "toolkit/helper_thread.h"
#include "toolkit/picture_cache.h"
#include "toolkit/surface.h"

#include <QPixmapCache>
#include <QTest>
#include <future>
#include <pthread.h>
#include <sched.h>
#include <thread>

using namespace toolkit;

class TestStartPictures : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void theFirstFramesPicturesAreTheOnesItsPaintDraws();
    void aPictureIsDrawnOnceAtEachSize();
    void theWelcomeScreensLargeTextIsDrawn();
    void theFontConfigurationCanBeWaitedForFromAnyThread();
    void aHelperStartsAwayFromItsStartersProcessor();
    void aHelperOfAProcessOnOneProcessorStaysThere();
};

// The start draws the first frame's pictures while it waits for the font configuration: for
// that to spare the first frame any drawing of its own, they must be the very sizes the frame
// asks for, the window's title-bar icon included. Run at 1x and at 3x.
void TestStartPictures::theFirstFramesPicturesAreTheOnesItsPaintDraws()
{
    const int before = PictureCache::drawingsMade();
    const FontConfigurationLoad fontConfiguration;
    Program program(&fontConfiguration);
    auto& intro = requireScreen<tallowmere::FrmIntro>();
    QWidget* window = intro.window();
    const qreal dpr = window->devicePixelRatioF();
    QImage frame((QSizeF(window->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    window->render(&frame);
    QCOMPARE(PictureCache::drawingsMade() - before,
             int(tallowmere::FrmIntro::firstFramePictures(dpr).size()));
}

void TestStartPictures::aPictureIsDrawnOnceAtEachSize()
{
    const QString farmScene = QStringLiteral(":/assets/farm_scene.svg");
    const int before = PictureCache::drawingsMade();
    PictureCache::prepare({{.svg = farmScene, .devicePixelRatio = 2.0},
                           {.svg = farmScene, .logicalSize = QSizeF(40, 30)}});
    QCOMPARE(PictureCache::drawingsMade(), before + 2);
    const QSizeF natural(PictureCache::naturalSize(farmScene));
    const QPixmap drawn = PictureCache::pixmap(farmScene, natural, 2.0);
    QCOMPARE(drawn.size(), (natural * 2.0).toSize());
    QCOMPARE(drawn.devicePixelRatio(), 2.0);
    PictureCache::pixmap(farmScene, QSizeF(40, 30), 1.0);
    QCOMPARE(PictureCache::drawingsMade(), before + 2);
    PictureCache::pixmap(farmScene, QSizeF(40, 30), 2.0);
    QCOMPARE(PictureCache::drawingsMade(), before + 3);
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
void TestStartPictures::theWelcomeScreensLargeTextIsDrawn()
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

void TestStartPictures::theFontConfigurationCanBeWaitedForFromAnyThread()
{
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

void TestStartPictures::aHelperStartsAwayFromItsStartersProcessor()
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

void TestStartPictures::aHelperOfAProcessOnOneProcessorStaysThere()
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

QTEST_MAIN(TestStartPictures)
#include "tst_start_pictures.moc"
