#include "picture_cache.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <memory>

namespace toolkit {

namespace {

QSvgRenderer& renderer(const QString& svg)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& r = renderers[svg];
    if (!r)
        r = std::make_shared<QSvgRenderer>(svg);
    return *r;
}

} // namespace

QSize PictureCache::naturalSize(const QString& svg)
{
    return renderer(svg).defaultSize();
}

QPixmap PictureCache::pixmap(const QString& svg, QSizeF logicalSize, qreal devicePixelRatio)
{
    const QSize device = (logicalSize * devicePixelRatio).toSize();
    const QString key =
        QStringLiteral("%1@%2x%3").arg(svg).arg(device.width()).arg(device.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    pm = QPixmap(device);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        renderer(svg).render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    pm.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

void PictureCache::draw(QPainter& painter, const QString& svg, const QRectF& target)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal scale = painter.worldTransform().m11();
    if (painter.worldTransform().isScaling() && !qFuzzyCompare(scale, 1.0)) {
        // A scaled painter (printing, a zoomed render) gets the vector drawing itself.
        renderer(svg).render(&painter, target);
        return;
    }
    painter.drawPixmap(target, pixmap(svg, target.size(), dpr), QRectF());
}

QIcon PictureCache::icon(const QString& svg)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(svg, QSizeF(size, size), 1.0));
    return icon;
}

} // namespace toolkit
