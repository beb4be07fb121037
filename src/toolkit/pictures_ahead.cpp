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

// The device pixels a picture is drawn at: those asked for, or its logical size (by default
// its natural one) at the set's ratio.
QSize devicePixelsOf(const AheadPicture& picture, QSize naturalSize, qreal devicePixelRatio)
{
    if (!picture.devicePixels.isEmpty())
        return picture.devicePixels;
    const QSizeF logical =
        picture.logicalSize.isEmpty() ? QSizeF(naturalSize) : picture.logicalSize;
    return (logical * devicePixelRatio).toSize();
}

// Begins this picture, which nobody has begun, and draws it outside the lock with the picture
// cache's own drawing of an SVG, so that the pixmap made from it holds the very same pixels.
void beginAndDraw(AheadSet& set, std::unique_lock<std::mutex>& lock, Drawing& drawing)
{
    drawing.state = Drawing::State::begun;
    const AheadPicture picture = drawing.picture;
    lock.unlock();
    QSvgRenderer renderer(picture.svg);
    const QSize naturalSize = renderer.defaultSize();
    QImage image = PictureCache::drawnSvg(
        renderer, devicePixelsOf(picture, naturalSize, set.devicePixelRatio));
    lock.lock();
    drawing.naturalSize = naturalSize;
    drawing.image = std::move(image);
    drawing.state = Drawing::State::done;
    set.drawn.notify_all();
}

// Begins and draws the first picture nobody has begun; false when there is none.
bool drawNext(AheadSet& set)
{
    std::unique_lock lock(set.mutex);
    for (Drawing& drawing : set.drawings) {
        if (drawing.state == Drawing::State::waiting) {
            beginAndDraw(set, lock, drawing);
            return true;
        }
    }
    return false;
}

// The drawing, finished: drawn here when nobody has begun it, waited for when another has.
void finish(AheadSet& set, std::unique_lock<std::mutex>& lock, Drawing& drawing)
{
    if (drawing.state == Drawing::State::waiting)
        beginAndDraw(set, lock, drawing);
    set.drawn.wait(lock, [&] { return drawing.state == Drawing::State::done; });
}

// Whether the picture is drawn at other device pixels than these, known without parsing it.
bool drawnAtOtherPixels(const Drawing& drawing, QSize devicePixels, qreal devicePixelRatio)
{
    const bool sizeKnown =
        !drawing.picture.devicePixels.isEmpty() || !drawing.picture.logicalSize.isEmpty();
    return sizeKnown && devicePixelsOf(drawing.picture, {}, devicePixelRatio) != devicePixels;
}

// The finished drawing of this SVG, the first at these device pixels, any when none are asked
// for; none when the set has no such picture. A picture of another size is not drawn for it.
Drawing* finished(AheadSet& set, std::unique_lock<std::mutex>& lock, const QString& svg,
                  QSize devicePixels = {})
{
    for (Drawing& drawing : set.drawings) {
        if (drawing.picture.svg != svg ||
            (!devicePixels.isEmpty() &&
             drawnAtOtherPixels(drawing, devicePixels, set.devicePixelRatio)))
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
