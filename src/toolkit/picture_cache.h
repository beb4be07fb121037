#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QIcon;
class QPainter;

namespace toolkit {

// SVG artwork, parsed once and rendered at the device pixels it is shown at, so pictures stay
// sharp at any scale without being parsed again on every paint.
class PictureCache {
public:
    static QSize naturalSize(const QString& svg);
    static QPixmap pixmap(const QString& svg, QSizeF logicalSize, qreal devicePixelRatio);
    static void draw(QPainter& painter, const QString& svg, const QRectF& target);
    // The picture as a window icon, drawn at each size when that size is first asked for.
    static QIcon icon(const QString& svg);
};

} // namespace toolkit
