/*
 * Paints text, shapes, lines and pictures as light items inside one widget and gives them mouse
 * signals, so that they need no windows of their own. An item joins its surface's list as it is
 * built; a later change travels as a rectangle through Item::changed to the surface, which marks
 * that part of its stored layer stale and asks for a repaint. The repaint ends in drawLayer, which
 * walks the list from its back so that the first item lands on top. Mouse events search the same
 * list from its front.
 */
#include "surface.h"

#include "accessibility.h"
#include "large_text.h"
#include "picture_cache.h"
#include "text_wrap.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

namespace toolkit {

namespace {

// How long the program is to be quiet after a surface's paint before the surface draws the
// layer it is to keep.
constexpr int quietBeforeKeepingLayerMs = 100;

} // namespace

// ---- Item -------------------------------------------------------------------------------

Item::Item(Surface* surface) : QObject(surface)
{
    // The derived class is not built yet, so bounds() cannot be called from here; adopt() merely
    // stores the pointer and repaints the whole surface.
    surface->adopt(this);
}

Surface* Item::surface() const
{
    return static_cast<Surface*>(parent());
}

void Item::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed(bounds());
    emit visibleChanged(visible);
}

void Item::changed(const QRectF& oldBounds)
{
    // Both the place left and the place taken need repainting. Rounding goes outwards and a pixel
    // is added for smoothed edges: a span from 10.4 to 20.2 becomes 10 to 21, then 9 to 22.
    surface()->itemChanged(oldBounds.united(bounds()).toAlignedRect().adjusted(-1, -1, 1, 1));
}

// ---- Label ------------------------------------------------------------------------------

Label::Label(Surface* surface, const LabelDesign& design) : Item(surface), design_(design)
{
    relayout();
}

// Defined here, where QTextLayout is a complete type, since destroying the lines' unique_ptrs
// needs it.
Label::~Label() = default;

void Label::setCaption(const QString& caption)
{
    if (caption == design_.caption)
        return;
    // Taken before relayout(), which can shrink an autoSize label: the strip it gives up must be
    // repainted too.
    const QRectF before = bounds();
    design_.caption = caption;
    relayout();
    changed(before);
    emit captionChanged(caption);
}

QRectF Label::textArea() const
{
    // A bordered label keeps its text clear of the one-pixel border.
    const QRectF box = design_.rect.toPixels();
    return design_.border ? box.adjusted(1, 1, -1, -1) : box;
}

// Settles font, size and lines together. A width that follows the text is set first, because
// layOut() takes its line width from the box; a height that follows the text is known only
// afterwards.
void Label::relayout()
{
    font_ = designFont(design_.font);
    if (design_.autoSize && !design_.wordWrap) {
        // The border's two pixels are added because textArea() takes them off again: text 50
        // pixels wide asks for a box of 52, which leaves it 50.
        design_.rect.width = toTwips(QFontMetricsF(font_).horizontalAdvance(design_.caption) +
                                     (design_.border ? 2 : 0));
    }
    const qreal height = layOut(font_);
    if (design_.autoSize) {
        if (design_.wordWrap)
            design_.rect.height = toTwips(height + (design_.border ? 2 : 0));
        return;
    }
    // The designs let descenders of the last line run out of the box, never whole letters.
    const qreal room = textArea().height();
    if (lastBaseline() > room) {
        // Each trial replaces lines_, and the last size tried need not be the one chosen, hence
        // the layOut() after the search.
        font_ = fittedFont(font_, [&](const QFont& f) {
            layOut(f);
            return lastBaseline() <= room;
        });
        layOut(font_);
    }
}

// Measures to the baseline and not to the line's foot, which lets descenders overrun: a last line
// at 32 with an ascent of 12 gives 44 and fits a room of 45, though a height of 16 would reach 48.
// An empty caption gives 0.
qreal Label::lastBaseline() const
{
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (it->layout->lineCount() > 0) {
            const QTextLine line = it->layout->lineAt(0);
            return line.y() + line.ascent();
        }
    }
    return 0;
}

qreal Label::layOut(const QFont& f)
{
    const bool wraps = design_.wordWrap || !design_.autoSize;
    const qreal unlimited = 1e9;
    const QString& text = design_.caption;
    const qreal width = textArea().width();

    // Each line is laid out on its own, so that the spaces a line starts with stay in it.
    lines_.clear();
    qreal y = 0;
    int start = 0;
    for (int length : wrapLines(text, f, wraps ? width : unlimited)) {
        QString lineText = text.mid(start, length);
        // wrapLines() counts the break in the length, so it is cut from the drawn text but kept in
        // start: "ab\ncd" gives lengths 3 and 2, texts "ab" and "cd", and starts 0 and 3.
        while (lineText.endsWith(QLatin1Char('\n')) || lineText.endsWith(QChar::LineSeparator))
            lineText.chop(1);
        auto layout = std::make_unique<QTextLayout>(lineText, f);
        QTextOption option(design_.alignment & Qt::AlignHorizontal_Mask);
        // The breaks are settled already. wrapLines() lets a line overrun by a hundredth of a
        // pixel, and a second wrapping here could push its end onto a line that is never created.
        option.setWrapMode(QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        lines_.push_back({std::move(layout), start});
        start += length;
    }
    return y;
}

std::vector<QRectF> Label::textRects(int from, int length) const
{
    std::vector<QRectF> rects;
    const QPointF origin = textArea().topLeft();
    for (const LaidOutLine& laidOut : lines_) {
        if (laidOut.layout->lineCount() == 0)
            continue;
        const QTextLine line = laidOut.layout->lineAt(0);
        const int lineLength = static_cast<int>(laidOut.layout->text().size());
        // Makes the range relative to this line and cuts it to the line's text. For "ab\ncd" with
        // from 1 and length 3, the first line gives 1 to 2 (the b) and the second, starting at 3,
        // gives 0 to 1 (the c).
        const int start = std::max(from - laidOut.start, 0);
        const int end = std::min(from + length - laidOut.start, lineLength);
        if (start >= end)
            continue;
        const qreal x1 = line.cursorToX(start);
        const qreal x2 = line.cursorToX(end);
        rects.emplace_back(QPointF(std::min(x1, x2), line.y()) + origin,
                           QSizeF(std::abs(x2 - x1), line.height()));
    }
    return rects;
}

QRectF Label::bounds() const
{
    return design_.rect.toPixels();
}

void Label::paint(QPainter& painter) const
{
    const QRectF box = bounds();
    if (!design_.transparent)
        painter.fillRect(box, design_.backColour);
    if (design_.border) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.save();
    painter.setClipRect(textArea(), Qt::IntersectClip);
    painter.setPen(design_.foreColour);
    for (const LaidOutLine& line : lines_)
        LargeText::drawLayout(painter, *line.layout, textArea().topLeft());
    painter.restore();
}

// ---- Shape ------------------------------------------------------------------------------

Shape::Shape(Surface* surface, const ShapeDesign& design) : Item(surface), design_(design) {}

void Shape::setFillColour(const QColor& colour)
{
    design_.fillColour = colour;
    changed(bounds());
}

QRectF Shape::figure() const
{
    QRectF box = design_.rect.toPixels();
    if (design_.kind == ShapeKind::Circle) {
        const qreal d = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    }
    return box;
}

QRectF Shape::bounds() const
{
    return figure();
}

void Shape::paint(QPainter& painter) const
{
    painter.setBrush(design_.filled ? QBrush(design_.fillColour) : QBrush(Qt::NoBrush));
    QRectF r = figure();
    if (design_.outlined) {
        // The outline lies inside the shape's box, as the old toolkit drew it.
        QPen pen(design_.borderColour, 1.0);
        pen.setCosmetic(false);
        painter.setPen(pen);
        r.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    if (design_.kind == ShapeKind::Rectangle)
        painter.drawRect(r);
    else
        painter.drawEllipse(r);
}

// ---- Line -------------------------------------------------------------------------------

Line::Line(Surface* surface, const LineDesign& design) : Item(surface), design_(design)
{
    setVisible(design.visible);
}

QRectF Line::bounds() const
{
    // Round ends reach half the pen's width past the end points, and one pixel more allows for
    // smoothing: a width of 3 gives 2.5. The margin also gives a level line, whose box has no
    // height, an area to test.
    const qreal half = design_.widthPixels / 2.0 + 1;
    return QRectF(design_.from.toPixels(), design_.to.toPixels())
        .normalized()
        .adjusted(-half, -half, half, half);
}

void Line::paint(QPainter& painter) const
{
    // Wide pens end round, as the old platform's did.
    QPen pen(design_.colour, design_.widthPixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.drawLine(design_.from.toPixels(), design_.to.toPixels());
}

// ---- Image ------------------------------------------------------------------------------

Image::Image(Surface* surface, const ImageDesign& design) : Item(surface), design_(design)
{
    if (design_.picture.size.isEmpty() && !design_.picture.svg.isEmpty())
        design_.picture.size = PictureCache::naturalSize(design_.picture.svg);
}

QRectF Image::pictureArea() const
{
    const QRectF box = design_.rect.toPixels();
    if (design_.stretch)
        return box;
    return QRectF(box.topLeft(), QSizeF(design_.picture.size));
}

QRectF Image::bounds() const
{
    return design_.rect.toPixels();
}

void Image::paint(QPainter& painter) const
{
    if (design_.picture.isEmpty())
        return;
    const QRectF area = pictureArea();
    painter.save();
    painter.setClipRect(bounds(), Qt::IntersectClip);
    if (!design_.picture.svg.isEmpty()) {
        PictureCache::draw(painter, design_.picture.svg, area);
    } else {
        painter.translate(area.topLeft());
        painter.scale(area.width() / design_.picture.size.width(),
                      area.height() / design_.picture.size.height());
        design_.picture.drawing(painter);
    }
    painter.restore();
}

// ---- Surface ----------------------------------------------------------------------------

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    installAccessibility();
}

Surface::~Surface()
{
    // The items go while this surface can still take their leave.
    const std::vector<Item*> items = items_;
    // Each delete emits destroyed, which makes forget() erase from items_, so the loop walks a
    // copy. Left to the base class, the items would die after items_ and layer_ had gone.
    for (Item* item : items)
        delete item;
}

void Surface::setBackground(const QColor& colour)
{
    background_ = colour;
    // A surface that covers itself lets Qt skip filling what lies beneath it (the document
    // area's workspace under a maximised screen).
    setAttribute(Qt::WA_OpaquePaintEvent, hasOpaqueFace());
    faceChanged();
}

void Surface::keepDrawnLayerOnceQuiet()
{
    if (layerOnceQuiet_ || keepsLayer_)
        return;
    layerOnceQuiet_ = new QTimer(this);
    layerOnceQuiet_->setSingleShot(true);
    layerOnceQuiet_->setInterval(quietBeforeKeepingLayerMs);
    connect(layerOnceQuiet_, &QTimer::timeout, this, [this] {
        setKeepsDrawnLayer(true);
        // paintEvent() uses the layer just for an opaque face, so without one there is nothing to
        // draw ahead.
        if (hasOpaqueFace())
            layer_.drawAhead(std::bind_front(&Surface::drawLayer, this));
    });
}

void Surface::setKeepsDrawnLayer(bool keeps)
{
    keepsLayer_ = keeps;
    // The timer may be the one whose timeout called this: it goes once its signal is done.
    if (QTimer* quiet = std::exchange(layerOnceQuiet_, nullptr)) {
        quiet->stop();
        quiet->deleteLater();
    }
    if (!keeps)
        layer_.release();
}

void Surface::faceChanged()
{
    layer_.invalidateAll();
    update();
}

void Surface::adopt(Item* item)
{
    items_.push_back(item);
    connect(item, &QObject::destroyed, this, [this, item] { forget(item); });
    faceChanged();
}

void Surface::forget(Item* item)
{
    // The item is half destroyed by now, so the pointer serves merely to find the entry; bounds()
    // is out of reach, which is why the whole face is repainted.
    std::erase(items_, item);
    faceChanged();
}

void Surface::itemChanged(const QRect& area)
{
    layer_.invalidate(area);
    update(area);
}

void Surface::place(QWidget* control, const TwipRect& rect)
{
    control->setParent(this);
    control->setGeometry(rect.toWholePixels());
}

void Surface::stackTopFirst(std::initializer_list<QWidget*> controls)
{
    // Each raise() goes above all siblings, so the list runs backwards: for A, B, C the calls are
    // C, B, A and A ends on top.
    for (auto it = std::rbegin(controls); it != std::rend(controls); ++it)
        (*it)->raise();
}

Item* Surface::itemAt(QPointF position) const
{
    for (Item* item : items_) {
        if (item->isVisible() && item->takesMouse() && item->bounds().contains(position))
            return item;
    }
    return nullptr;
}

void Surface::paintFace(QPainter& painter)
{
    if (background_.isValid())
        painter.fillRect(rect(), background_);
}

bool Surface::hasOpaqueFace() const
{
    return background_.isValid() && background_.alpha() == 255;
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const auto draw = std::bind_front(&Surface::drawLayer, this);
    if (keepsLayer_ && hasOpaqueFace())
        layer_.paint(painter, event->region(), draw);
    else
        draw(painter, event->region());
    // Starting a running timer begins its count anew: paints at 0, 60 and 120 ms let it fire at
    // about 220 ms.
    if (layerOnceQuiet_)
        layerOnceQuiet_->start();
}

void Surface::drawLayer(QPainter& painter, const QRegion& region)
{
    painter.setRenderHint(QPainter::Antialiasing);
    paintFace(painter);
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item* item = *it;
        if (item->isVisible() && region.intersects(item->bounds().toAlignedRect()))
            item->paint(painter);
    }
}

void Surface::hideEvent(QHideEvent* event)
{
    // A hidden screen holds no copy of itself; shown again, it draws afresh.
    layer_.release();
    QWidget::hideEvent(event);
}

void Surface::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
        // These change how items look without any item reporting it, so stored pixels would show
        // the old look.
        layer_.invalidateAll();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton ? itemAt(event->position()) : nullptr;
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the signal goes out, since a slot may delete the item or the surface. An item
    // deleted between press and release reads as null from the QPointer.
    Item* pressed = pressed_;
    pressed_ = nullptr;
    if (pressed && event->button() == Qt::LeftButton && itemAt(event->position()) == pressed)
        emit pressed->clicked();
}

// Qt sends press, release, double-click, release: the first pair has already raised clicked, so a
// double-click on an item yields one clicked and one doubleClicked.
void Surface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows a double-click is no click of its own.
    pressed_ = nullptr;
    if (Item* item = itemAt(event->position()))
        emit item->doubleClicked();
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    if (Item* item = itemAt(event->position()))
        emit item->mouseMoved(event->position());
}

} // namespace toolkit
