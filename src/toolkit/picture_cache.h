#pragma once

#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QIcon;
class QPainter;
class QWidget;

namespace toolkit {

// A picture as a paint asks the cache for it: an SVG at a size in logical pixels (empty: its
// natural size) and a device-pixel ratio.
struct PictureAtSize {
    QString svg{};
    QSizeF logicalSize{};
    qreal devicePixelRatio = 1.0;
};

// SVG artwork, parsed once and rendered at the device pixels it is shown at, so pictures stay
// sharp at any scale without being parsed again on every paint.
class PictureCache {
public:
    static QSize naturalSize(const QString& svg);
    static QPixmap pixmap(const QString& svg, QSizeF logicalSize, qreal devicePixelRatio);
    static void draw(QPainter& painter, const QString& svg, const QRectF& target);
    // Parses and draws these pictures now, so that the paints that show them find them drawn.
    static void prepare(const QList<PictureAtSize>& pictures);
    // How many SVG drawings the cache has made: a paint that finds its picture prepared makes
    // none.
    static int drawingsMade();
    // The picture as a window icon, drawn at each size when that size is first asked for.
    static QIcon icon(const QString& svg);
    // Once the window has painted its first frame, parses every bundled picture and draws it at
    // its natural size for the window's device-pixel ratio, then draws each screen to be drawn
    // ahead (Screens::drawAhead) offscreen, one picture or screen per turn of the event loop, so
    // that a screen shown later finds its artwork, typefaces and glyphs ready.
    static void prepareAfterFirstPaint(QWidget* window);
};

} // namespace toolkit
