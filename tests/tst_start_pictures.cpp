#include "app/startup.h"
#include "shell/frm_intro.h"
#include "support/program.h"
#include "support/text_file.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_cache.h"
#include "toolkit/pictures_ahead.h"
#include "toolkit/surface.h"

#include <QDir>
#include <QPixmapCache>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <thread>

using namespace toolkit;

namespace {

const QString farmScene = QStringLiteral(":/assets/farm_scene.svg");
const QString programIcon = QStringLiteral(":/assets/tallowmere.svg");

} // namespace

class TestStartPictures : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void theFirstFramesPicturesAreTheOnesItsPaintDraws();
    void svgDrawnAheadIsTheSvgDrawnWhenAsked_data();
    void svgDrawnAheadIsTheSvgDrawnWhenAsked();
    void iconSizesDrawnAheadAreTheIconsDrawnWhenAsked();
    void naturalSizeComesFromTheParseAhead();
    void theLastSetIsTheOneTakenFrom();
    void aPictureNobodyHasBegunIsDrawnByItsFirstPaint();
    void theProgramsThreadDrawsOnlyWhileItWaits();
    void theFontConfigurationsThreadDrawsWhatIsLeft();
    void theWelcomeScreensLargeTextIsDrawn();
    void theFontConfigurationCanBeWaitedForFromAnyThread();
    void theProgramsFontConfigurationReadsTheUsersFontSettings();
};

// The start draws the first frame's pictures ahead, on the font configuration's thread and on
// the program's while it waits: for that to spare the first frame any drawing of its own, they
// must be the very sizes the frame asks for, the window's title-bar icon included. Run at 1x
// and at 3x.
void TestStartPictures::theFirstFramesPicturesAreTheOnesItsPaintDraws()
{
    const int before = PictureCache::drawingsMade();
    FontConfigurationLoad fontConfiguration;
    const qreal dpr = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QList<AheadPicture> pictures = tallowmere::FrmIntro::firstFramePictures();
    const PicturesAhead ahead(pictures, dpr, &fontConfiguration);
    Program program(&fontConfiguration);
    QWidget* window = requireScreen<tallowmere::FrmIntro>().window();
    QImage frame((QSizeF(window->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    window->render(&frame);
    QCOMPARE(PictureCache::drawingsMade() - before, int(pictures.size()));
}

void TestStartPictures::svgDrawnAheadIsTheSvgDrawnWhenAsked_data()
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

void TestStartPictures::svgDrawnAheadIsTheSvgDrawnWhenAsked()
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
void TestStartPictures::iconSizesDrawnAheadAreTheIconsDrawnWhenAsked()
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

void TestStartPictures::naturalSizeComesFromTheParseAhead()
{
    const QSize parsedHere = PictureCache::naturalSize(farmScene);
    const PicturesAhead ahead({{.svg = farmScene}}, 1.0);
    QCOMPARE(PicturesAhead::naturalSize(farmScene), std::optional<QSize>(parsedHere));
    QCOMPARE(PicturesAhead::naturalSize(programIcon), std::nullopt);
}

void TestStartPictures::theLastSetIsTheOneTakenFrom()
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
void TestStartPictures::aPictureNobodyHasBegunIsDrawnByItsFirstPaint()
{
    // No helper: the paint that asks draws it, once.
    const int before = PictureCache::drawingsMade();
    const PicturesAhead ahead({{.svg = programIcon, .logicalSize = QSizeF(16, 16)}}, 2.0);
    const QPixmap icon = PictureCache::pixmap(programIcon, QSizeF(16, 16), 2.0);
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(PictureCache::drawingsMade() - before, 1);
    PictureCache::pixmap(programIcon, QSizeF(16, 16), 2.0);
    QCOMPARE(PictureCache::drawingsMade() - before, 1);
}

void TestStartPictures::theProgramsThreadDrawsOnlyWhileItWaits()
{
    const FontConfigurationLoad fontConfiguration;
    fontConfiguration.wait();
    const PicturesAhead ahead({{.svg = farmScene}, {.svg = programIcon}}, 1.0);
    const int before = PictureCache::drawingsMade();
    PicturesAhead::drawWhileWaitingFor(fontConfiguration);
    QCOMPARE(PictureCache::drawingsMade(), before);
}

void TestStartPictures::theFontConfigurationsThreadDrawsWhatIsLeft()
{
    FontConfigurationLoad fontConfiguration;
    const int before = PictureCache::drawingsMade();
    {
        const PicturesAhead ahead({{.svg = farmScene}, {.svg = programIcon}}, 1.0,
                                  &fontConfiguration);
        fontConfiguration.wait();
        // Gone, the set waits for the thread to be done with it.
    }
    QCOMPARE(PictureCache::drawingsMade() - before, 2);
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

// The real program reads the user's font settings: fontconfig's debugging output names each
// file it reads.
void TestStartPictures::theProgramsFontConfigurationReadsTheUsersFontSettings()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("fontconfig")));
    const QString settings = home.filePath(QStringLiteral("fontconfig/fonts.conf"));
    QVERIFY(tallowmere::test::writeFile(settings, "<?xml version=\"1.0\"?>\n"
                                                  "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                                  "<fontconfig></fontconfig>\n"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("FC_DEBUG"), QStringLiteral("1024"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int start = 0; start < 3; ++start) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(TALLOWMERE_BINARY), {QStringLiteral("--quit-after-start")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(said.contains(QStringLiteral("Loading config file from ") + settings),
                 qPrintable(QStringLiteral("start %1 did not read %2").arg(start).arg(settings)));
    }
}

QTEST_MAIN(TestStartPictures)
#include "tst_start_pictures.moc"
