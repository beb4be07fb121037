#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QTextLayout;

namespace toolkit {

// Text drawn as Qt draws it, except for letters above 64 device pixels. Qt keeps smaller
// letters as ready-made images but fills larger ones from their outlines at every paint, some
// twenty times slower: at 3x the welcome screen's first paragraph took 23 ms to draw. Here
// such letters are images FreeType renders once, kept for the program's run, and drawn at the
// nearest device pixel. Anywhere they cannot be (a printer, another thread, a rotated painter,
// a pattern pen, a font of coloured or bitmap letters) the text goes to Qt as before.
class LargeText {
public:
    // As painter.drawText(rect, flags, text), in the painter's font and pen.
    static void drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // As layout.draw(&painter, position), for a layout without formats or selections.
    static void drawLayout(QPainter& painter, const QTextLayout& layout, QPointF position);

    // What the kept letters take, and the most they may: past it they are let go and drawn
    // again as they are needed, so a flood of different letters cannot grow the program.
    static qsizetype keptBytes();
    static constexpr qsizetype mostKeptBytes = qsizetype{8} * 1024 * 1024;
    // Lets every kept letter go, for a test or a measurement of a first drawing.
    static void forget();
};

} // namespace toolkit
