#pragma once

#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

class QFont;
class QPainter;
class QTextLayout;

namespace toolkit {

// Text drawn as Qt draws it, except for letters above 64 device pixels. Qt keeps smaller
// letters as ready-made images but fills larger ones from their outlines at every paint, some
// twenty times slower, which at 3x makes a screen of paragraphs miss its frame. Here
// such letters are images FreeType renders once, kept for the program's run, and drawn at the
// nearest device pixel. Anywhere they cannot be (a printer, another thread, a rotated painter,
// a pattern pen, a font of coloured or bitmap letters) the text goes to Qt as before.
class LargeText {
public:
    // As painter.drawText(rect, flags, text), in the painter's font and pen.
    static void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // As layout.draw(&painter, position), for a layout without formats or selections.
    static void drawLayout(QPainter& painter, const QTextLayout& layout, QPointF position);

    // Whether this painter would draw some letters of this font from kept images.
    static bool keepsLetters(const QPainter& painter, const QFont& font);

    // What the kept letters take, and the most they may: past it they are let go and drawn
    // again as they are needed, so a flood of different letters cannot grow the program.
    static qsizetype keptBytes();
    static constexpr qsizetype mostKeptBytes = qsizetype{8} * 1024 * 1024;
    // Lets every kept letter go, for a test or a measurement of a first drawing.
    static void forget();
};

// A stand-in for a device, in its logical coordinates, that passes everything painted on it to
// a painter: every fill, stroke and picture as it was asked for, and text with its large
// letters drawn as LargeText draws them. For a Qt widget that paints its own text, such as a
// line edit, handed out by the widget's redirected() while it paints.
class LargeTextDevice final : public QPaintDevice {
public:
    LargeTextDevice(QPainter& target, const QPaintDevice& like);
    ~LargeTextDevice() override;
    LargeTextDevice(const LargeTextDevice&) = delete;
    LargeTextDevice& operator=(const LargeTextDevice&) = delete;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> engine_;
    const QPaintDevice& like_;
};

} // namespace toolkit
