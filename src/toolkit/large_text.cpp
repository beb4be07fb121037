#include "large_text.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// Qt's own limit, built into its FreeType font engine: letters taller than this many device
// pixels are filled from their outlines.
constexpr qreal tallestLetterQtKeeps = 64;

// The device pixels a logical pixel takes on this painter, where kept letters can be drawn.
std::optional<qreal> letterScale(const QPainter& painter)
{
    if (!painter.isActive() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !painter.testRenderHint(QPainter::TextAntialiasing))
        return std::nullopt;
    const QPen& pen = painter.pen();
    if (pen.style() == Qt::NoPen || pen.brush().style() != Qt::SolidPattern)
        return std::nullopt;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 ||
        !qFuzzyCompare(toDevice.m11(), toDevice.m22()))
        return std::nullopt;
    return toDevice.m11();
}

bool tallerThanQtKeeps(const QRawFont& font, qreal scale)
{
    return font.pixelSize() * scale > tallestLetterQtKeeps;
}

// Whether a font's letters are outlines in one colour, which FreeType's coverage draws whole.
// Bitmap letters stay Qt's, which draws them from their strikes, and so do coloured ones (an
// emoji's bitmap or layers), of which the coverage is only a silhouette.
bool hasPlainOutlines(const QRawFont& font)
{
    if (!QFontDatabase::isSmoothlyScalable(font.familyName(), font.styleName()))
        return false;
    for (const char* colourTable : {"CBLC", "COLR", "sbix"}) {
        if (!font.fontTable(colourTable).isEmpty())
            return false;
    }
    return true;
}

// A letter as an image in the pen's colour, at the painter's ratio.
struct Letter {
    QImage image;
    // Its top-left corner from the pen's position on the baseline, in device pixels.
    QPoint offset;
};

struct LetterKey {
    QRawFont font;
    qreal scale;
    quint32 glyph;
    QRgb colour;
    bool operator==(const LetterKey&) const = default;
};

size_t qHash(const LetterKey& key, size_t seed)
{
    return qHashMulti(seed, key.font, key.scale, key.glyph, key.colour);
}

// Letters drawn, with the fonts they were drawn from. Qt keeps a thread's font engines to that
// thread: the main thread's letters are kept for the program's run and let go as the
// application object goes, while the engines they hold still may; another thread's are kept
// for one drawing.
class KeptLetters {
public:
    static KeptLetters& mainThreads()
    {
        if (!kept) {
            kept = new KeptLetters;
            qAddPostRoutine([] {
                delete kept;
                kept = nullptr;
            });
        }
        return *kept;
    }
    static qsizetype bytes() { return kept ? kept->bytes_ : 0; }
    static void forget()
    {
        if (kept)
            kept->forgetLetters();
    }

    // Whether the run's letters are drawn from kept images at this scale.
    bool drawsFromImages(const QRawFont& font, qreal scale)
    {
        if (!tallerThanQtKeeps(font, scale))
            return false;
        auto plain = plainOutlines_.find(font);
        if (plain == plainOutlines_.end())
            plain = plainOutlines_.insert(font, hasPlainOutlines(font));
        return *plain;
    }

    const Letter& letter(const QRawFont& font, qreal scale, quint32 glyph, QRgb colour)
    {
        const LetterKey key{font, scale, glyph, colour};
        if (auto found = letters_.constFind(key); found != letters_.cend())
            return *found;
        if (bytes_ > LargeText::mostKeptBytes)
            forgetLetters();
        const Letter made =
            drawLetter(deviceFont(font, scale), glyph, QColor::fromRgba(colour), scale);
        bytes_ += made.image.sizeInBytes();
        return *letters_.insert(key, made);
    }

private:
    void forgetLetters()
    {
        letters_.clear();
        deviceFonts_.clear();
        bytes_ = 0;
    }

    // The run's font at the device's pixel size, so that FreeType renders the letters at the
    // size they are shown and places them on whole device pixels.
    QRawFont deviceFont(const QRawFont& font, qreal scale)
    {
        const std::pair key(font, scale);
        auto found = deviceFonts_.find(key);
        if (found == deviceFonts_.end()) {
            QRawFont atDeviceSize = font;
            atDeviceSize.setPixelSize(font.pixelSize() * scale);
            found = deviceFonts_.insert(key, atDeviceSize);
        }
        return *found;
    }

    static Letter drawLetter(const QRawFont& font, quint32 glyph, const QColor& colour, qreal scale)
    {
        QImage coverage = font.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
        // A space has no ink to draw.
        if (coverage.isNull())
            return {};
        const QRectF bounds = font.boundingRect(glyph);
        // Black letters are their coverage as it is, a quarter of the memory of a tinted copy.
        QImage image = colour == Qt::black && coverage.format() == QImage::Format_Alpha8
                           ? std::move(coverage)
                           : tinted(coverage, colour);
        image.setDevicePixelRatio(scale);
        return {.image = image, .offset = bounds.topLeft().toPoint()};
    }

    static QImage tinted(const QImage& coverage, const QColor& colour)
    {
        QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, coverage);
        return image;
    }

    static inline KeptLetters* kept = nullptr;
    QHash<LetterKey, Letter> letters_;
    QHash<std::pair<QRawFont, qreal>, QRawFont> deviceFonts_;
    QHash<QRawFont, bool> plainOutlines_;
    qsizetype bytes_ = 0;
};

bool onMainThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Calls draw with the letters this thread keeps.
template <typename Draw> void withKeptLetters(Draw draw)
{
    if (onMainThread()) {
        draw(KeptLetters::mainThreads());
    } else {
        KeptLetters forThisDrawing;
        draw(forThisDrawing);
    }
}

// Qt's raster engine hands the blending of an image of more than about a hundred spans (a line
// each, or more where a clip cuts it) to its thread pool and waits for it, which for a letter
// costs far more than the blending. In bands of this many lines, even where a clip cuts every
// line in three, each is blended on the spot.
constexpr int linesBlendedAtOnce = 32;

// A letter's image with its top-left corner at a point of the painter, in bands.
void drawLetterImage(QPainter& painter, QPointF corner, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += linesBlendedAtOnce) {
        const QRect band(0, top, image.width(), std::min(linesBlendedAtOnce, image.height() - top));
        painter.drawImage(QRectF(corner + QPointF(0, top / ratio), QSizeF(band.size()) / ratio),
                          image, band);
    }
}

// Each letter at the device pixel nearest its place.
void drawLetters(QPainter& painter, QPointF position, const QGlyphRun& run, qreal scale,
                 KeptLetters& letters)
{
    const QTransform toDevice = painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    const QRgb colour = painter.pen().color().rgba();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Letter& letter = letters.letter(run.rawFont(), scale, glyphs[i], colour);
        if (letter.image.isNull())
            continue;
        const QPointF pen = toDevice.map(position + positions[i]);
        const QPoint corner = QPoint(qRound(pen.x()), qRound(pen.y())) + letter.offset;
        drawLetterImage(painter, fromDevice.map(QPointF(corner)), letter.image);
    }
}

void drawRun(QPainter& painter, QPointF position, const QGlyphRun& run, qreal scale,
             KeptLetters& letters)
{
    const bool decorated = run.overline() || run.underline() || run.strikeOut();
    if (decorated || !letters.drawsFromImages(run.rawFont(), scale))
        painter.drawGlyphRun(position, run);
    else
        drawLetters(painter, position, run, scale, letters);
}

// The painter's scale where text in this font may have letters Qt would fill from outlines: a
// quick look before the text is laid out, each run of it looked at once it is.
std::optional<qreal> largeLetterScale(const QPainter& painter, const QFont& font)
{
    const std::optional<qreal> scale = letterScale(painter);
    if (!scale || !tallerThanQtKeeps(QRawFont::fromFont(font), *scale))
        return std::nullopt;
    return scale;
}

// What a stand-in for a device reports: the device's logical size and resolution, at a ratio
// of one, so that what is painted on the stand-in comes in the device's logical coordinates.
int standInMetric(const QPaintDevice& like, QPaintDevice::PaintDeviceMetric metric)
{
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return like.width();
    case QPaintDevice::PdmHeight:
        return like.height();
    case QPaintDevice::PdmWidthMM:
        return like.widthMM();
    case QPaintDevice::PdmHeightMM:
        return like.heightMM();
    case QPaintDevice::PdmNumColors:
        return like.colorCount();
    case QPaintDevice::PdmDepth:
        return like.depth();
    case QPaintDevice::PdmDpiX:
        return like.logicalDpiX();
    case QPaintDevice::PdmDpiY:
        return like.logicalDpiY();
    case QPaintDevice::PdmPhysicalDpiX:
        return like.physicalDpiX();
    case QPaintDevice::PdmPhysicalDpiY:
        return like.physicalDpiY();
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

// A piece of text Qt laid along its baseline, in one font and direction, laid out again here
// for its glyph runs: QTextItem gives its text but not its glyphs.
void drawPiece(QPainter& painter, QPointF baseline, const QTextItem& item, qreal scale,
               KeptLetters& letters)
{
    // Qt rules the lines of underlined text (a mnemonic's) itself; the letters come bare.
    QFont bare = item.font();
    bare.setUnderline(false);
    bare.setOverline(false);
    bare.setStrikeOut(false);
    QTextLayout layout(item.text(), bare, painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(item.renderFlags().testFlag(QTextItem::RightToLeft) ? Qt::RightToLeft
                                                                                : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const QPointF origin = baseline - QPointF(0, line.ascent());
    for (const QGlyphRun& run : layout.glyphRuns())
        drawRun(painter, origin, run, scale, letters);
}

// Passes everything a painter draws on it to another painter, the target, except that text
// goes through the kept letters. The painter drawing on it works in the target's logical
// coordinates; its state (pen, brush, font, transform, clip, hints) is the target's for as long
// as it paints. Qt still lays out all the text: line breaks, alignment, clipping and the lines
// under mnemonics are its own.
class Forwarding final : public QPaintEngine {
public:
    // Each piece of text is laid out again here, which for a flood of pasted text (a line edit
    // holds up to 32,767 characters) would cost more than Qt's outlines of the few letters that
    // show: a piece longer than any box can show goes to Qt.
    static constexpr qsizetype longestPieceLaidOutAgain = 256;

    explicit Forwarding(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), target_(target)
    {
    }

    bool begin(QPaintDevice*) override
    {
        target_.save();
        base_ = target_.worldTransform();
        return true;
    }
    bool end() override
    {
        target_.restore();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            target_.setPen(state.pen());
        if (dirty & DirtyBrush)
            target_.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            target_.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            target_.setFont(state.font());
        if (dirty & DirtyBackground)
            target_.setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            target_.setBackgroundMode(state.backgroundMode());
        // The transform before the clip: a clip comes in the transform it was set in.
        if (dirty & DirtyTransform)
            target_.setWorldTransform(state.transform() * base_);
        if (dirty & (DirtyClipRegion | DirtyClipPath))
            clip(state);
        if (dirty & DirtyClipEnabled)
            target_.setClipping(state.isClipEnabled());
        if (dirty & DirtyHints) {
            target_.setRenderHints(~QPainter::RenderHints(), false);
            target_.setRenderHints(state.renderHints(), true);
        }
        if (dirty & DirtyCompositionMode)
            target_.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            target_.setOpacity(state.opacity());
    }

    void drawRects(const QRectF* rects, int count) override { target_.drawRects(rects, count); }
    void drawRects(const QRect* rects, int count) override { target_.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { target_.drawLines(lines, count); }
    void drawLines(const QLine* lines, int count) override { target_.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { target_.drawEllipse(rect); }
    void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
    void drawPoints(const QPointF* points, int count) override
    {
        target_.drawPoints(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        switch (mode) {
        case PolylineMode:
            target_.drawPolyline(points, count);
            break;
        case ConvexMode:
            target_.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
        case WindingMode:
            target_.drawPolygon(points, count,
                                mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            break;
        }
    }
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override
    {
        target_.drawPixmap(rect, pixmap, source);
    }
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override
    {
        target_.drawTiledPixmap(rect, pixmap, offset);
    }
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        target_.drawImage(rect, image, source, flags);
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const std::optional<qreal> scale = largeLetterScale(target_, item.font());
        if (!scale || item.text().size() > longestPieceLaidOutAgain) {
            target_.drawTextItem(baseline, item);
            return;
        }
        drawPiece(target_, baseline, item, *scale, letters());
    }

private:
    // No clip at all is the target's own clip lifted, not an empty one laid on it.
    void clip(const QPaintEngineState& state)
    {
        const Qt::ClipOperation operation = state.clipOperation();
        if (operation == Qt::NoClip)
            target_.setClipping(false);
        else if (state.state() & DirtyClipPath)
            target_.setClipPath(state.clipPath(), operation);
        else
            target_.setClipRegion(state.clipRegion(), operation);
    }

    // The main thread's kept letters, or on another thread those of this one drawing.
    KeptLetters& letters()
    {
        if (onMainThread())
            return KeptLetters::mainThreads();
        if (!ownLetters_)
            ownLetters_.emplace();
        return *ownLetters_;
    }

    QPainter& target_;
    QTransform base_;
    std::optional<KeptLetters> ownLetters_;
};

} // namespace

void LargeText::drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (!largeLetterScale(painter, painter.font())) {
        painter.drawText(rect, flags, text);
        return;
    }
    // Laid out by Qt itself, on a stand-in for the painter's device that passes it all on.
    LargeTextDevice device(painter, *painter.device());
    QPainter through(&device);
    through.setFont(painter.font());
    through.setPen(painter.pen());
    through.setRenderHints(painter.renderHints());
    through.setLayoutDirection(painter.layoutDirection());
    through.drawText(rect, flags, text);
}

void LargeText::drawLayout(QPainter& painter, const QTextLayout& layout, QPointF position)
{
    const std::optional<qreal> scale = largeLetterScale(painter, layout.font());
    if (!scale) {
        layout.draw(&painter, position);
        return;
    }
    withKeptLetters([&](KeptLetters& letters) {
        for (const QGlyphRun& run : layout.glyphRuns())
            drawRun(painter, position + layout.position(), run, *scale, letters);
    });
}

bool LargeText::keepsLetters(const QPainter& painter, const QFont& font)
{
    return largeLetterScale(painter, font).has_value();
}

qsizetype LargeText::keptBytes()
{
    return KeptLetters::bytes();
}

void LargeText::forget()
{
    KeptLetters::forget();
}

LargeTextDevice::LargeTextDevice(QPainter& target, const QPaintDevice& like)
    : engine_(std::make_unique<Forwarding>(target)), like_(like)
{
}

LargeTextDevice::~LargeTextDevice() = default;

QPaintEngine* LargeTextDevice::paintEngine() const
{
    return engine_.get();
}

int LargeTextDevice::metric(PaintDeviceMetric metric) const
{
    return standInMetric(like_, metric);
}

} // namespace toolkit
