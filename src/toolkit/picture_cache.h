#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QIcon;
class QPainter;
class QSvgRenderer;
class QWidget;

namespace toolkit {

// SVG artwork, parsed once and rendered at the device pixels it is shown at, so pictures stay
// sharp at any scale without being parsed again on every paint.
class PictureCache {
public:
    static QSize naturalSize(const QString& svg);
    static QPixmap pixmap(const QString& svg, QSizeF logicalSize, qreal devicePixelRatio);
    static void draw(QPainter& painter, const QString& svg, const QRectF& target);
    // An SVG drawn to fill an image of these device pixels, clear where it draws nothing: what
    // every pixmap of the cache holds, on whichever thread it is drawn.
    static QImage drawnSvg(QSvgRenderer& renderer, QSize devicePixels);
    // How many SVG drawings have been made, on every thread: a first frame that finds its
    // pictures drawn ahead makes none of its own.
    static int drawingsMade();
    // The picture as a window icon, drawn at each size when that size is first asked for.
    static QIcon icon(const QString& svg);
    // The sizes, in logical pixels, an icon offers a window system: those a title bar, a task
    // bar and a window switcher show. Each is sent at the screen's scale with every new window,
    // so larger ones would only cost every window's first Show at 2x and 3x.
    static constexpr int windowIconSizes[] = {16, 32, 48};
    // Once the window has painted its first frame, parses every bundled picture and draws it at
    // its natural size for the window's device-pixel ratio, then draws each screen to be drawn
    // ahead (Screens::drawAhead) offscreen, one picture or screen per turn of the event loop, so
    // that a screen shown later finds its artwork, typefaces and glyphs ready.
    static void prepareAfterFirstPaint(QWidget* window);
};

} // namespace toolkit
