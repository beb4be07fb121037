#pragma once

#include <QImage>
#include <QRegion>
#include <functional>

class QPainter;
class QWidget;

namespace toolkit {

// Pixel memory for large images drawn now and then, such as the layers: an image let go hands
// its memory on to the next one, which so draws into pages already mapped instead of fresh ones
// the system has to clear first (about a millisecond for each 4 MB here). A few spare buffers
// are kept for that, no more.
class ImageMemory {
public:
    // An image without alpha of the given size in device pixels; its pixels are undefined.
    static QImage opaqueImage(const QSize& devicePixels, qreal ratio);
};

// What a surface draws under its window controls (its face and its drawn items), kept as an
// image at the device pixels it is painted at. A repaint copies the kept pixels and draws
// again only what has changed since, so a button repainting over a diagram, or a window
// brought back to the front, costs a copy instead of every arrow and outline. For a surface
// of text and pictures the copy costs as much as drawing it, and more for its first paint.
//
// A hidden widget (a render of a screen never shown) draws straight through the painter, as
// does any paint the kept pixels could not be copied to one for one (a scaled render, a print).
// The kept pixels are the ones drawing straight would give, so the layer is only for faces
// that cover every pixel.
class DrawnLayer {
public:
    // Draws the layer's content, in logical pixels of the widget, within the painter's clip.
    using Draw = std::function<void(QPainter& painter, const QRegion& region)>;

    explicit DrawnLayer(const QWidget* widget) : widget_(widget) {}

    // Paints the part of the widget in region through painter.
    void paint(QPainter& painter, const QRegion& region, const Draw& draw);
    // Draws what is stale of the whole widget into the kept pixels now, so that its next paint
    // is a copy; a hidden widget keeps none.
    void drawAhead(const Draw& draw);
    // What lay in an area, in logical pixels of the widget, is drawn again at the next paint.
    void invalidate(const QRect& area);
    void invalidateAll();
    // Lets the kept pixels go, until the next paint.
    void release();
    bool keepsPixels() const { return !pixels_.isNull(); }

private:
    // Whether the painter draws at the widget's own device pixels, its logical pixels falling
    // on whole device pixels, as on the window's backing store.
    bool mapsOntoOwnPixels(const QPainter& painter) const;
    void drawStale(const QRegion& region, qreal scale, const Draw& draw);
    void copyTo(QPainter& painter, const QRegion& region, qreal scale) const;
    void beginLike(QPainter& painter) const;

    const QWidget* widget_;
    QImage pixels_;
    QRegion fresh_;
};

} // namespace toolkit
