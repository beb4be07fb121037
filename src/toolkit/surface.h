#pragma once

#include "drawn_layer.h"
#include "fonts.h"
#include "twips.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTimer;
class QTextLayout;

namespace toolkit {

class Surface;

// Something drawn on a surface that is not a window of its own: a label, a shape, a line or an
// image. Items are drawn in their stacking order and never lie over a window control.
class Item : public QObject {
    Q_OBJECT
public:
    // Items are stacked in the order they are added, the first on top, as design tables list
    // them.
    explicit Item(Surface* surface);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    Surface* surface() const;

    // The area the item may paint, in logical pixels of its surface.
    virtual QRectF bounds() const = 0;
    virtual void paint(QPainter& painter) const = 0;
    // Only labels and images take the mouse; shapes and lines let it through.
    virtual bool takesMouse() const { return false; }

signals:
    void clicked();
    void doubleClicked();
    void mouseMoved(QPointF position);
    void visibleChanged(bool visible);

protected:
    void changed(const QRectF& oldBounds);

private:
    bool visible_ = true;
};

struct LabelDesign {
    TwipRect rect{};
    QString caption{};
    FontSpec font{};
    QColor foreColour = Qt::black;
    QColor backColour = Qt::white;
    bool transparent = false;
    bool border = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    // With autoSize the label fits its text: downwards when it wraps, else across.
    bool wordWrap = false;
    bool autoSize = false;
};

// A label: plain text (never markup, never an access key) wrapped at word boundaries within
// its box.
class Label : public Item {
    Q_OBJECT
public:
    Label(Surface* surface, const LabelDesign& design);
    ~Label() override;

    QString caption() const { return design_.caption; }
    void setCaption(const QString& caption);
    TwipRect geometry() const { return design_.rect; }
    const LabelDesign& design() const { return design_; }
    // The font the caption is laid out in: the design's, made smaller when a box of fixed size
    // could not otherwise hold the whole caption.
    QFont font() const { return font_; }

    // Where characters [from, from + length) of the caption fall in the laid-out text, in
    // logical pixels of the surface: one rectangle per line they cover.
    std::vector<QRectF> textRects(int from, int length) const;

    QRectF bounds() const override;
    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }

signals:
    void captionChanged(const QString& caption);

private:
    void relayout();
    // Lays the caption out in lines of the text area; returns their height.
    qreal layOut(const QFont& font);
    // Where the letters of the last line stand, from the top of the text area.
    qreal lastBaseline() const;
    QRectF textArea() const;

    struct LaidOutLine {
        std::unique_ptr<QTextLayout> layout;
        int start; // where the line starts in the caption
    };

    LabelDesign design_;
    QFont font_;
    std::vector<LaidOutLine> lines_;
};

enum class ShapeKind { Rectangle, Oval, Circle };

struct ShapeDesign {
    TwipRect rect{};
    ShapeKind kind = ShapeKind::Rectangle;
    bool filled = false;
    QColor fillColour = Qt::black;
    bool outlined = true;
    QColor borderColour = Qt::black;
};

class Shape : public Item {
    Q_OBJECT
public:
    Shape(Surface* surface, const ShapeDesign& design);

    TwipRect geometry() const { return design_.rect; }
    QColor fillColour() const { return design_.fillColour; }
    void setFillColour(const QColor& colour);
    // The area actually drawn: a circle is the largest one centred in its box.
    QRectF figure() const;

    QRectF bounds() const override;
    void paint(QPainter& painter) const override;

private:
    ShapeDesign design_;
};

struct LineDesign {
    TwipPoint from{};
    TwipPoint to{};
    QColor colour = Qt::black;
    int widthPixels = 1;
    bool visible = true;
};

class Line : public Item {
    Q_OBJECT
public:
    Line(Surface* surface, const LineDesign& design);

    TwipPoint from() const { return design_.from; }
    TwipPoint to() const { return design_.to; }
    int widthPixels() const { return design_.widthPixels; }
    QColor colour() const { return design_.colour; }

    QRectF bounds() const override;
    void paint(QPainter& painter) const override;

private:
    LineDesign design_;
};

// What an image shows: an SVG picture from the resources, drawn by the picture cache, or a
// drawing of its own made in logical pixels of the picture.
struct Picture {
    QString svg{};
    std::function<void(QPainter&)> drawing{};
    QSize size{}; // natural size in pixels; taken from the SVG when empty

    bool isEmpty() const { return svg.isEmpty() && !drawing; }
};

struct ImageDesign {
    TwipRect rect{};
    Picture picture{};
    bool stretch = false;
};

// An image control: a picture at its natural size or stretched to the control, and a target
// for clicks, double-clicks and pointer moves even when it shows nothing.
class Image : public Item {
    Q_OBJECT
public:
    Image(Surface* surface, const ImageDesign& design);

    TwipRect geometry() const { return design_.rect; }
    bool hasPicture() const { return !design_.picture.isEmpty(); }

    QRectF bounds() const override;
    void paint(QPainter& painter) const override;
    bool takesMouse() const override { return true; }

private:
    QRectF pictureArea() const;

    ImageDesign design_;
};

// The client area of a screen, or of a panel or frame: paints its items bottom-up and sends the
// mouse to the topmost item that takes it. Window controls are its child widgets and so lie
// above every item.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

    // Topmost first.
    const std::vector<Item*>& items() const { return items_; }
    // The topmost visible item that takes the mouse at a point, if any.
    Item* itemAt(QPointF position) const;
    // A surface of many outlines, arrows and shapes repaints from a copy of what it drew before
    // (see DrawnLayer); one of text and pictures draws afresh, as cheaply.
    void setKeepsDrawnLayer(bool keeps);
    // The same once the surface has painted and the program has then been quiet a moment: its
    // first frames go out without the copy's memory and time, and the copy is drawn in the
    // lull after them, so that a later repaint, even of the whole surface, only copies it.
    void keepDrawnLayerOnceQuiet();
    // Whether the surface paints from a copy of what it drew before.
    bool keepsDrawnLayer() const { return layer_.keepsPixels(); }
    // Places a child widget at its twip geometry.
    void place(QWidget* control, const TwipRect& rect);
    // Stacks window controls that overlap: the first of the list on top.
    static void stackTopFirst(std::initializer_list<QWidget*> controls);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Panels and frames draw their own face under the items, covering every pixel.
    virtual void paintFace(QPainter& painter);
    // A face that draws otherwise than before repaints through this.
    void faceChanged();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class Item;
    void adopt(Item* item);
    void forget(Item* item);
    // An item drew, or will draw, otherwise within an area in logical pixels.
    void itemChanged(const QRect& area);
    void drawLayer(QPainter& painter, const QRegion& region);
    bool hasOpaqueFace() const;

    QColor background_;
    std::vector<Item*> items_;
    QPointer<Item> pressed_;
    bool keepsLayer_ = false;
    // Running from each paint until the quiet moment after which the layer is kept.
    QTimer* layerOnceQuiet_ = nullptr;
    DrawnLayer layer_{this};
};

} // namespace toolkit
