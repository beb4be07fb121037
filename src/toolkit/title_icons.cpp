/*
 * Draws the symbols of window buttons as strokes, at the size asked for and in the application's
 * text colour. A QIcon holds the engine and asks it either to paint straight onto a painter or to
 * make a pixmap, which goes through the same paint(). That method works out square, stroke and
 * pen, and drawSymbol() then draws along the rectangle it is given with the pen already set.
 */
#include "title_icons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace toolkit {

namespace {

class TitleButtonEngine : public QIconEngine {
public:
    explicit TitleButtonEngine(QStyle::StandardPixmap button) : button_(button) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        // Read at each paint, so a new colour scheme shows at the next one. Modes other than
        // Disabled share one ink.
        const QPalette palette = QGuiApplication::palette();
        const QColor ink = mode == QIcon::Disabled
                               ? palette.color(QPalette::Disabled, QPalette::WindowText)
                               : palette.color(QPalette::Active, QPalette::WindowText);
        // The symbol fills the middle half of the square, with strokes a twelfth of it thick,
        // on whole pixels so that its straight edges stay sharp.
        const int side = qMin(rect.width(), rect.height());
        // A side of 24 gives a symbol of 12 and a stroke of 2; a side of 16 gives 8 and 1. The
        // lower limits keep a tiny icon from vanishing.
        const int symbol = qMax(4, side / 2);
        const int stroke = qMax(1, qRound(side / 12.0));
        const QPoint corner(rect.x() + (rect.width() - symbol) / 2,
                            rect.y() + (rect.height() - symbol) / 2);
        const qreal half = stroke / 2.0;
        // Pens are centred on their path, so half a stroke inwards keeps straight edges within the
        // symbol's square: at 24 the path runs from 7 to 17 and the ink from 6 to 18. Square caps
        // carry the ends of level lines out to the same edge.
        const QRectF inner =
            QRectF(corner, QSizeF(symbol, symbol)).adjusted(half, half, -half, -half);
        QPen pen(ink, stroke);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel diagonal is sharper drawn on whole pixels than smoothed.
        painter->setRenderHint(QPainter::Antialiasing, slanted() && stroke > 1);
        drawSymbol(*painter, inner, stroke);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TitleButtonEngine(button_); }
    QString key() const override { return QStringLiteral("TitleButtonEngine"); }

private:
    // The other symbols consist of level and upright lines alone, which gain nothing from
    // smoothing. With the test on the stroke in paint(), smoothing sets in at a side of 18, where
    // the stroke becomes 2.
    bool slanted() const
    {
        return button_ == QStyle::SP_TitleBarCloseButton ||
               button_ == QStyle::SP_TitleBarShadeButton ||
               button_ == QStyle::SP_TitleBarUnshadeButton ||
               button_ == QStyle::SP_ToolBarHorizontalExtensionButton ||
               button_ == QStyle::SP_TitleBarContextHelpButton;
    }

    void drawSymbol(QPainter& painter, const QRectF& inner, int stroke) const
    {
        switch (button_) {
        case QStyle::SP_TitleBarCloseButton:
            painter.drawLine(inner.topLeft(), inner.bottomRight());
            painter.drawLine(inner.topRight(), inner.bottomLeft());
            break;
        case QStyle::SP_TitleBarMinButton:
            painter.drawLine(inner.bottomLeft(), inner.bottomRight());
            break;
        case QStyle::SP_TitleBarMaxButton:
            painter.drawRect(inner);
            // A second line one stroke lower makes the title bar twice as thick as the frame.
            painter.drawLine(inner.topLeft() + QPointF(0, stroke),
                             inner.topRight() + QPointF(0, stroke));
            break;
        case QStyle::SP_TitleBarNormalButton: {
            // Two overlapping windows: the one behind shows its top and right edges only.
            const qreal offset = qMax<qreal>(2 * stroke, qRound(inner.width() / 3.0));
            // The offset is at least two strokes, which leaves a stroke of space between parallel
            // edges. At a side of 24 it is 4: the front window runs from 7 to 13 across and 11 to
            // 17 down, and the path behind starts and ends on its edges, at (11, 11) and (13, 13).
            const QRectF front = inner.adjusted(0, offset, -offset, 0);
            painter.drawRect(front);
            QPainterPath behind;
            behind.moveTo(front.left() + offset, front.top());
            behind.lineTo(inner.left() + offset, inner.top());
            behind.lineTo(inner.right(), inner.top());
            behind.lineTo(inner.right(), inner.bottom() - offset);
            behind.lineTo(front.right(), inner.bottom() - offset);
            painter.drawPath(behind);
            break;
        }
        case QStyle::SP_TitleBarShadeButton:
        case QStyle::SP_TitleBarUnshadeButton: {
            const bool up = button_ == QStyle::SP_TitleBarShadeButton;
            const qreal tip =
                up ? inner.top() + inner.height() / 4.0 : inner.bottom() - inner.height() / 4.0;
            const qreal base =
                up ? inner.bottom() - inner.height() / 4.0 : inner.top() + inner.height() / 4.0;
            painter.drawPolyline(
                QPolygonF{{inner.left(), base}, {inner.center().x(), tip}, {inner.right(), base}});
            break;
        }
        case QStyle::SP_ToolBarHorizontalExtensionButton: {
            // The menu bar's button for the entries that do not fit: two chevrons.
            const qreal step = inner.width() / 2.0;
            for (qreal left : {inner.left(), inner.left() + step})
                painter.drawPolyline(QPolygonF{{left, inner.top()},
                                               {left + step, inner.center().y()},
                                               {left, inner.bottom()}});
            break;
        }
        case QStyle::SP_TitleBarContextHelpButton: {
            QFont font = painter.font();
            font.setPixelSize(qMax(1, qRound(inner.height() * 1.4)));
            font.setBold(true);
            painter.setFont(font);
            // The line of text is taller than the inner square and drawText() clips to its
            // rectangle, so that is widened evenly, which leaves the centre where it was.
            painter.drawText(
                inner.adjusted(-inner.width(), -inner.height(), inner.width(), inner.height()),
                Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        default:
            // The window-menu button: a bar, as on the menu's own shortcut key.
            painter.drawLine(QPointF(inner.left(), inner.center().y()),
                             QPointF(inner.right(), inner.center().y()));
            break;
        }
    }

    QStyle::StandardPixmap button_;
};

} // namespace

QIcon drawnTitleButtonIcon(QStyle::StandardPixmap button)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new TitleButtonEngine(button));
}

} // namespace toolkit
