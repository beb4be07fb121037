#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

// Every position and size in the screens' designs and on the printed page is in twips (1/1440
// inch). This is the one place where they become Qt's logical pixels, for which Qt's
// device-pixel ratio takes it from there, or the dots of a page drawn at a resolution of its own.
namespace toolkit {

inline constexpr int twipsPerInch = 1440;
inline constexpr int twipsPerPixel = twipsPerInch / 96;

constexpr qreal toPixels(qreal twips)
{
    return twips / twipsPerPixel;
}

constexpr qreal toDots(qreal twips, qreal dotsPerInch)
{
    return twips * dotsPerInch / twipsPerInch;
}

constexpr int toWholePixels(int twips)
{
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

constexpr int toTwips(qreal pixels)
{
    return static_cast<int>(pixels * twipsPerPixel + (pixels >= 0 ? 0.5 : -0.5));
}

struct TwipPoint {
    int x = 0;
    int y = 0;

    QPointF toPixels() const { return {toolkit::toPixels(x), toolkit::toPixels(y)}; }
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    QRectF toPixels() const
    {
        return {toolkit::toPixels(left), toolkit::toPixels(top), toolkit::toPixels(width),
                toolkit::toPixels(height)};
    }
    QRect toWholePixels() const
    {
        const int x = toolkit::toWholePixels(left);
        const int y = toolkit::toWholePixels(top);
        return {x, y, toolkit::toWholePixels(right()) - x, toolkit::toWholePixels(bottom()) - y};
    }
    static TwipRect fromPixels(const QRectF& r)
    {
        return {toTwips(r.left()), toTwips(r.top()), toTwips(r.width()), toTwips(r.height())};
    }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

} // namespace toolkit
