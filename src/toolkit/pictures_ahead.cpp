#include "pictures_ahead.h"

#include "fonts.h"
#include "helper_thread.h"
#include "picture_cache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace toolkit {

namespace {

struct Drawing {
    AheadPicture picture;
    bool done = false;
    QSize naturalSize{}; // of an SVG, once parsed
    QImage image{};
};

} // namespace

// The set being drawn: the drawing thread fills it in order, the program's thread takes from it.
struct PicturesAhead::Set {
    std::mutex mutex;
    std::condition_variable drawn;
    std::vector<Drawing> drawings;
    std::size_t left = 0; // counted on the program's thread alone
    std::thread drawing;
};

namespace {

using AheadSet = PicturesAhead::Set;

AheadSet*& setInForce()
{
    static AheadSet* set = nullptr;
    return set;
}

// The picture cache's own drawing of an SVG, so that the pixmap made from it holds the very
// same pixels.
void drawSvg(Drawing& drawing, qreal devicePixelRatio)
{
    QSvgRenderer renderer(drawing.picture.svg);
    drawing.naturalSize = renderer.defaultSize();
    const QSizeF logical = drawing.picture.logicalSize.isEmpty() ? QSizeF(drawing.naturalSize)
                                                                 : drawing.picture.logicalSize;
    drawing.image = PictureCache::drawnSvg(renderer, drawing.picture.devicePixels.isEmpty()
                                                         ? (logical * devicePixelRatio).toSize()
                                                         : drawing.picture.devicePixels);
}

// A drawing or a face at its size, on an image of the ratio the screen paints at, with the
// painter a surface paints its items with.
void drawDrawing(Drawing& drawing, qreal devicePixelRatio)
{
    drawing.image = QImage((drawing.picture.logicalSize * devicePixelRatio).toSize(),
                           QImage::Format_ARGB32_Premultiplied);
    drawing.image.fill(Qt::transparent);
    drawing.image.setDevicePixelRatio(devicePixelRatio);
    if (drawing.picture.drawing) {
        QPainter painter(&drawing.image);
        drawing.picture.drawing(painter);
        return;
    }
    {
        QPainter painter(&drawing.image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.picture.face.draw(painter);
    }
    // A face covers every pixel: marked opaque, it is laid on the screen by a plain copy.
    drawing.image.reinterpretAsFormat(QImage::Format_RGB32);
}

bool isSvg(const AheadPicture& picture)
{
    return !picture.drawing && !picture.face.draw;
}

void drawAll(AheadSet& set, qreal devicePixelRatio, const FontConfigurationLoad* fontConfiguration)
{
    for (std::size_t i = 0;; ++i) {
        Drawing drawing;
        {
            const std::lock_guard lock(set.mutex);
            if (i == set.drawings.size())
                return;
            drawing.picture = set.drawings[i].picture;
        }
        if (isSvg(drawing.picture)) {
            drawSvg(drawing, devicePixelRatio);
        } else {
            if (fontConfiguration)
                fontConfiguration->wait();
            drawDrawing(drawing, devicePixelRatio);
        }
        drawing.done = true;
        {
            const std::lock_guard lock(set.mutex);
            set.drawings[i] = std::move(drawing);
        }
        set.drawn.notify_all();
    }
}

// The drawing of the picture the test picks out, once it is done: the first at these device
// pixels, any when none are asked for; none when the set has no such picture.
template <typename Picks>
Drawing* finished(AheadSet& set, std::unique_lock<std::mutex>& lock, Picks picks,
                  QSize devicePixels = {})
{
    for (Drawing& drawing : set.drawings) {
        if (!picks(drawing.picture))
            continue;
        set.drawn.wait(lock, [&] { return drawing.done; });
        if (devicePixels.isEmpty() || drawing.image.size() == devicePixels)
            return &drawing;
    }
    return nullptr;
}

template <typename Picks> QImage handOver(Picks picks, QSize devicePixels)
{
    AheadSet* set = setInForce();
    if (!set)
        return {};
    std::unique_lock lock(set->mutex);
    Drawing* drawing = finished(*set, lock, picks, devicePixels);
    if (!drawing)
        return {};
    --set->left;
    return std::exchange(drawing->image, QImage());
}

} // namespace

PicturesAhead::PicturesAhead(const QList<AheadPicture>& pictures, qreal devicePixelRatio,
                             const FontConfigurationLoad* fontConfiguration)
    : set_(std::make_unique<Set>())
{
    // The SVGs first: they need no fonts, so they are drawn while the font configuration loads.
    for (const AheadPicture& picture : pictures) {
        if (isSvg(picture))
            set_->drawings.push_back({.picture = picture});
    }
    for (const AheadPicture& picture : pictures) {
        if (!isSvg(picture))
            set_->drawings.push_back({.picture = picture});
    }
    set_->left = set_->drawings.size();
    set_->drawing = startHelperThread([set = set_.get(), devicePixelRatio, fontConfiguration] {
        drawAll(*set, devicePixelRatio, fontConfiguration);
    });
    setInForce() = set_.get();
}

PicturesAhead::~PicturesAhead()
{
    if (setInForce() == set_.get())
        setInForce() = nullptr;
    set_->drawing.join();
}

std::optional<QSize> PicturesAhead::naturalSize(const QString& svg)
{
    AheadSet* set = setInForce();
    if (!set)
        return std::nullopt;
    std::unique_lock lock(set->mutex);
    const Drawing* drawing =
        finished(*set, lock, [&](const AheadPicture& picture) { return picture.svg == svg; });
    if (!drawing)
        return std::nullopt;
    return drawing->naturalSize;
}

QImage PicturesAhead::take(const QString& svg, QSize devicePixels)
{
    return handOver([&](const AheadPicture& picture) { return picture.svg == svg; }, devicePixels);
}

QImage PicturesAhead::take(PictureDrawing drawing, QSize devicePixels)
{
    return handOver([&](const AheadPicture& picture) { return picture.drawing == drawing; },
                    devicePixels);
}

bool PicturesAhead::hasDrawingsLeft()
{
    const AheadSet* set = setInForce();
    return set && set->left > 0;
}

QImage PicturesAhead::takeFace(const QString& key, QSize devicePixels)
{
    return handOver(
        [&](const AheadPicture& picture) { return picture.face.draw && picture.face.key == key; },
        devicePixels);
}

} // namespace toolkit
