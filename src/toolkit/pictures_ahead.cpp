#include "pictures_ahead.h"

#include "fonts.h"
#include "picture_cache.h"

#include <QSvgRenderer>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace toolkit {

namespace {

struct Drawing {
    enum class State { waiting, begun, done };

    AheadPicture picture;
    State state = State::waiting;
    QSize naturalSize{}; // once parsed
    QImage image{};
};

} // namespace

// The set being drawn: whoever begins a picture draws it outside the lock, and the others wait
// for it only when they need that very picture.
struct PicturesAhead::Set {
    qreal devicePixelRatio = 1.0;
    std::mutex mutex;
    std::condition_variable drawn;
    std::vector<Drawing> drawings;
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

// Draws this picture, begun by the caller, and hands it to the set.
void drawBegun(AheadSet& set, std::unique_lock<std::mutex>& lock, Drawing& drawing)
{
    Drawing drawn{.picture = drawing.picture};
    lock.unlock();
    drawSvg(drawn, set.devicePixelRatio);
    lock.lock();
    drawing.naturalSize = drawn.naturalSize;
    drawing.image = std::move(drawn.image);
    drawing.state = Drawing::State::done;
    set.drawn.notify_all();
}

// Begins and draws the first picture nobody has begun; false when there is none.
bool drawNext(AheadSet& set)
{
    std::unique_lock lock(set.mutex);
    for (Drawing& drawing : set.drawings) {
        if (drawing.state == Drawing::State::waiting) {
            drawing.state = Drawing::State::begun;
            drawBegun(set, lock, drawing);
            return true;
        }
    }
    return false;
}

// The drawing, finished: drawn here when nobody has begun it, waited for when another has.
void finish(AheadSet& set, std::unique_lock<std::mutex>& lock, Drawing& drawing)
{
    if (drawing.state == Drawing::State::waiting) {
        drawing.state = Drawing::State::begun;
        drawBegun(set, lock, drawing);
    }
    set.drawn.wait(lock, [&] { return drawing.state == Drawing::State::done; });
}

// The finished drawing of this SVG, the first at these device pixels, any when none are asked
// for; none when the set has no such picture.
Drawing* finished(AheadSet& set, std::unique_lock<std::mutex>& lock, const QString& svg,
                  QSize devicePixels = {})
{
    for (Drawing& drawing : set.drawings) {
        if (drawing.picture.svg != svg)
            continue;
        finish(set, lock, drawing);
        if (devicePixels.isEmpty() || drawing.image.size() == devicePixels)
            return &drawing;
    }
    return nullptr;
}

} // namespace

PicturesAhead::PicturesAhead(const QList<AheadPicture>& pictures, qreal devicePixelRatio,
                             FontConfigurationLoad* fontConfiguration)
    : set_(std::make_unique<Set>())
{
    set_->devicePixelRatio = devicePixelRatio;
    for (const AheadPicture& picture : pictures)
        set_->drawings.push_back({.picture = picture});
    setInForce() = set_.get();
    if (fontConfiguration) {
        auto done = std::make_shared<std::promise<void>>();
        helped_ = done->get_future().share();
        fontConfiguration->then([set = set_.get(), done] {
            while (drawNext(*set)) {
            }
            done->set_value();
        });
    }
}

PicturesAhead::~PicturesAhead()
{
    if (setInForce() == set_.get())
        setInForce() = nullptr;
    if (helped_.valid())
        helped_.wait();
}

void PicturesAhead::drawWhileWaitingFor(const FontConfigurationLoad& fontConfiguration)
{
    AheadSet* set = setInForce();
    while (set && !fontConfiguration.isLoaded() && drawNext(*set)) {
    }
}

std::optional<QSize> PicturesAhead::naturalSize(const QString& svg)
{
    AheadSet* set = setInForce();
    if (!set)
        return std::nullopt;
    std::unique_lock lock(set->mutex);
    const Drawing* drawing = finished(*set, lock, svg);
    if (!drawing)
        return std::nullopt;
    return drawing->naturalSize;
}

QImage PicturesAhead::take(const QString& svg, QSize devicePixels)
{
    AheadSet* set = setInForce();
    if (!set)
        return {};
    std::unique_lock lock(set->mutex);
    Drawing* drawing = finished(*set, lock, svg, devicePixels);
    if (!drawing)
        return {};
    return std::exchange(drawing->image, QImage());
}

} // namespace toolkit
