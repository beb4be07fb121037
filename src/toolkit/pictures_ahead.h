#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace toolkit {

class FontConfigurationLoad;

// A drawn picture, as an image item's picture can be a drawing: a function of the program's.
using PictureDrawing = void (*)(QPainter&);

// The face of a control, opaque over its whole rectangle, named by what it shows (its key), so
// that the control takes it only while it still shows that.
struct FaceDrawing {
    QString key{};
    std::function<void(QPainter&)> draw{};
};

// A picture to draw before it is asked for: an SVG at a size in logical pixels (empty: its
// natural size) or in device pixels (an icon, which the window system asks for by its pixels),
// or a drawing or a control's face at its size in logical pixels.
struct AheadPicture {
    QString svg{};
    PictureDrawing drawing = nullptr;
    FaceDrawing face{};
    QSizeF logicalSize{};
    QSize devicePixels{};
};

// Parses and draws pictures on a thread of their own while the program goes on starting, so
// that the first frame does not wait for its artwork: a picture's first paint takes its drawing
// from here, waiting for it if it is not finished, instead of parsing and drawing it again. The
// set made last is the one taken from; the drawings not taken go with it. The SVGs come first;
// the drawings and faces, which may write text, wait for the font configuration.
class PicturesAhead {
public:
    PicturesAhead(const QList<AheadPicture>& pictures, qreal devicePixelRatio,
                  const FontConfigurationLoad* fontConfiguration = nullptr);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The natural size of an SVG of the set in force, once it is parsed; nothing when it is not
    // one of them.
    static std::optional<QSize> naturalSize(const QString& svg);
    // The drawing of an SVG of the set at these device pixels, handed over once; a null image
    // when it was not drawn ahead at that size.
    static QImage take(const QString& svg, QSize devicePixels);
    // The same for a drawing, an image of the picture's device pixels and ratio.
    static QImage take(PictureDrawing drawing, QSize devicePixels);
    // The same for a control's face, by its key.
    static QImage takeFace(const QString& key, QSize devicePixels);
    // Whether the set in force still holds a drawing to hand over: once all are taken, paints
    // need not ask.
    static bool hasDrawingsLeft();

    struct Set;

private:
    std::unique_ptr<Set> set_;
};

} // namespace toolkit
