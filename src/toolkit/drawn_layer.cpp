#include "drawn_layer.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace toolkit {

namespace {

bool isWhole(qreal value)
{
    return std::abs(value - std::round(value)) < 1e-6;
}

struct Buffer {
    std::unique_ptr<uchar[]> bytes;
    qsizetype size = 0;
};

constexpr size_t maxSpareBuffers = 3;
// New buffers are made a little larger than asked, so that one drawn in for a screen serves
// the same screen a few pixels larger, as in the main window.
constexpr qsizetype bufferStep = qsizetype{1024} * 1024;

// Never destroyed: an image may let its memory go as late as the program's exit.
std::vector<Buffer>& spareBuffers()
{
    static auto* spare = new std::vector<Buffer>;
    return *spare;
}

// The smallest spare buffer that holds size bytes, or a new one.
Buffer takeBuffer(qsizetype size)
{
    std::vector<Buffer>& spare = spareBuffers();
    auto best = spare.end();
    for (auto it = spare.begin(); it != spare.end(); ++it) {
        if (it->size >= size && (best == spare.end() || it->size < best->size))
            best = it;
    }
    if (best == spare.end()) {
        const qsizetype rounded = (size + bufferStep - 1) / bufferStep * bufferStep;
        return {std::make_unique_for_overwrite<uchar[]>(static_cast<size_t>(rounded)), rounded};
    }
    Buffer buffer = std::move(*best);
    spare.erase(best);
    return buffer;
}

void giveBackBuffer(void* buffer)
{
    std::vector<Buffer>& spare = spareBuffers();
    std::unique_ptr<Buffer> given(static_cast<Buffer*>(buffer));
    spare.push_back(std::move(*given));
    if (spare.size() > maxSpareBuffers) {
        spare.erase(std::min_element(spare.begin(), spare.end(),
                                     [](const auto& a, const auto& b) { return a.size < b.size; }));
    }
}

} // namespace

QImage ImageMemory::opaqueImage(const QSize& devicePixels, qreal ratio)
{
    const qsizetype bytesPerLine = qsizetype(devicePixels.width()) * 4;
    auto* buffer = new Buffer(takeBuffer(bytesPerLine * devicePixels.height()));
    QImage image(buffer->bytes.get(), devicePixels.width(), devicePixels.height(), bytesPerLine,
                 QImage::Format_RGB32, giveBackBuffer, buffer);
    image.setDevicePixelRatio(ratio);
    return image;
}

bool DrawnLayer::mapsOntoOwnPixels(const QPainter& painter) const
{
    const QTransform t = painter.deviceTransform();
    const qreal scale = widget_->devicePixelRatioF();
    return painter.worldTransform().type() <= QTransform::TxTranslate &&
           t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), scale) &&
           qFuzzyCompare(t.m22(), scale) && isWhole(t.dx()) && isWhole(t.dy());
}

void DrawnLayer::paint(QPainter& painter, const QRegion& region, const Draw& draw)
{
    if (!widget_->isVisible() || !mapsOntoOwnPixels(painter)) {
        draw(painter, region);
        return;
    }
    const qreal scale = widget_->devicePixelRatioF();
    drawStale(region, scale, draw);
    copyTo(painter, region, scale);
}

void DrawnLayer::drawAhead(const Draw& draw)
{
    if (widget_->isVisible())
        drawStale(QRegion(widget_->rect()), widget_->devicePixelRatioF(), draw);
}

// Copies the kept pixels under region one for one, a rectangle at a time, each under a clip of
// that rectangle alone: mapped through the painter's scale they would go through Qt's scaling
// path, and under the paint's clip of many rectangles Qt blends an image span by span, handing
// the larger ones to its thread pool, where under a single rectangle it copies the lines. Each
// of those is several times slower than the copy.
void DrawnLayer::copyTo(QPainter& painter, const QRegion& region, qreal scale) const
{
    const QTransform toDevice = QTransform::fromScale(scale, scale);
    painter.save();
    painter.scale(1 / scale, 1 / scale);
    for (const QRect& area : region) {
        const QRect devicePixels =
            toDevice.mapRect(QRectF(area)).toAlignedRect().intersected(pixels_.rect());
        painter.save();
        painter.setClipRect(devicePixels, Qt::IntersectClip);
        painter.drawImage(devicePixels, pixels_, devicePixels);
        painter.restore();
    }
    painter.restore();
}

void DrawnLayer::drawStale(const QRegion& region, qreal scale, const Draw& draw)
{
    const QSize device = (QSizeF(widget_->size()) * scale).toSize();
    if (pixels_.size() != device || !qFuzzyCompare(pixels_.devicePixelRatio(), scale)) {
        // The face covers every pixel: held without alpha, the pixels copy as they are. The
        // memory of the old pixels may serve for the new.
        pixels_ = QImage();
        pixels_ = ImageMemory::opaqueImage(device, scale);
        fresh_ = QRegion();
    }
    const QRegion stale = region.subtracted(fresh_);
    if (stale.isEmpty())
        return;
    QPainter painter(&pixels_);
    beginLike(painter);
    painter.setClipRegion(stale);
    draw(painter, stale);
    fresh_ += stale;
}

// The state a painter opened on the widget itself starts with.
void DrawnLayer::beginLike(QPainter& painter) const
{
    painter.setFont(widget_->font());
    painter.setPen(widget_->palette().color(widget_->foregroundRole()));
    painter.setBackground(widget_->palette().brush(widget_->backgroundRole()));
    painter.setLayoutDirection(widget_->layoutDirection());
}

void DrawnLayer::invalidate(const QRect& area)
{
    fresh_ -= area;
}

void DrawnLayer::invalidateAll()
{
    fresh_ = QRegion();
}

void DrawnLayer::release()
{
    pixels_ = QImage();
    fresh_ = QRegion();
}

} // namespace toolkit
