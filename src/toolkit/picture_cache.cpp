#include "picture_cache.h"

#include "drawn_layer.h"
#include "pictures_ahead.h"
#include "screens.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

namespace toolkit {

namespace {

std::atomic<int> drawings = 0;

QSvgRenderer& renderer(const QString& svg)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& r = renderers[svg];
    if (!r)
        r = std::make_shared<QSvgRenderer>(svg);
    return *r;
}

// An icon that draws its picture at a size only when a window, or the window system, asks for
// it: drawing every size up front held up the program's start.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString svg) : svg_(std::move(svg)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap picture = PictureCache::pixmap(svg_, QSizeF(size), 1.0);
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (mode == QIcon::Normal || !app)
            return picture;
        // Disabled and selected icons get the style's look, as pixmap icons do.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state));
    }

    QIconEngine* clone() const override { return new PictureIconEngine(svg_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int pixels : PictureCache::windowIconSizes)
            sizes.append(QSize(pixels, pixels));
        return sizes;
    }

private:
    QString svg_;
};

// Draws the bundled pictures one by one, then the screens to be drawn ahead, starting a moment
// after its window has painted its first frame so that nothing of the start is held up, then
// goes.
class Preparer : public QObject {
public:
    explicit Preparer(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        connect(&step_, &QTimer::timeout, this, &Preparer::prepareNext);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint && !step_.isActive()) {
            window_->removeEventFilter(this);
            step_.start(quietAfterFirstPaintMs);
        }
        return false;
    }

private:
    void prepareNext()
    {
        if (!listed_) {
            // Listed only now: even the listing would add to the start.
            pictures_ = QDir(QStringLiteral(":/assets"), QStringLiteral("*.svg")).entryList();
            screens_ = Screens::instance().screensToDrawAhead();
            listed_ = true;
        }
        step_.setInterval(0);
        if (!pictures_.isEmpty()) {
            const QString svg = QStringLiteral(":/assets/") + pictures_.takeFirst();
            PictureCache::pixmap(svg, QSizeF(PictureCache::naturalSize(svg)),
                                 window_->devicePixelRatioF());
            return;
        }
        if (!screens_.empty()) {
            drawAhead(screens_.front());
            screens_.erase(screens_.begin());
            return;
        }
        step_.stop();
        deleteLater();
    }

    // A screen drawn once offscreen, at the window's device pixels, and discarded: its typefaces
    // are loaded, its glyphs rasterised and its pictures drawn at the sizes it shows them, and
    // the memory it was drawn in is left for the layers, so that its first Show draws from
    // those caches. Its layout and its drawing are its own.
    void drawAhead(const Screens::MakeScreen& make) const
    {
        const std::unique_ptr<Form> screen = make();
        screen->layout()->activate();
        Surface* client = screen->client();
        const qreal ratio = window_->devicePixelRatioF();
        QImage image = ImageMemory::opaqueImage(client->size() * ratio, ratio);
        client->render(&image);
    }

    static constexpr int quietAfterFirstPaintMs = 100;

    QWidget* window_;
    bool listed_ = false;
    QStringList pictures_;
    std::vector<Screens::MakeScreen> screens_;
    QTimer step_;
};

} // namespace

QSize PictureCache::naturalSize(const QString& svg)
{
    if (const std::optional<QSize> drawnAhead = PicturesAhead::naturalSize(svg))
        return *drawnAhead;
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
    QImage drawn = PicturesAhead::take(svg, device);
    if (drawn.isNull())
        drawn = drawnSvg(renderer(svg), device);
    pm = QPixmap::fromImage(std::move(drawn));
    pm.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pm);
    return pm;
}

QImage PictureCache::drawnSvg(QSvgRenderer& renderer, QSize devicePixels)
{
    ++drawings;
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    return image;
}

int PictureCache::drawingsMade()
{
    return drawings;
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
    return QIcon(new PictureIconEngine(svg));
}

void PictureCache::prepareAfterFirstPaint(QWidget* window)
{
    new Preparer(window);
}

} // namespace toolkit
