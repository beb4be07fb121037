#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <future>
#include <memory>
#include <optional>

namespace toolkit {

class FontConfigurationLoad;

// An SVG to draw before it is asked for, at a size in logical pixels (empty: its natural size)
// or in device pixels (an icon, which the window system asks for by its pixels).
struct AheadPicture {
    QString svg{};
    QSizeF logicalSize{};
    QSize devicePixels{};
};

// Parses and draws the first frame's pictures while the program goes on starting, so that the
// first frame does not wait for its artwork: a picture's first paint takes its drawing from
// here instead of parsing and drawing it again. Whoever is free draws the next picture: the
// font configuration's thread once it has loaded, the program's thread while it waits for that
// (drawWhileWaitingFor), and a paint that asks for a picture nobody has begun. The set made
// last is the one taken from; the drawings not taken go with it.
class PicturesAhead {
public:
    PicturesAhead(const QList<AheadPicture>& pictures, qreal devicePixelRatio,
                  FontConfigurationLoad* fontConfiguration = nullptr);
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Draws pictures of the set in force on the calling thread until none is left to begin or
    // the font configuration has loaded.
    static void drawWhileWaitingFor(const FontConfigurationLoad& fontConfiguration);
    // The natural size of an SVG of the set in force; nothing when it is not one of them.
    static std::optional<QSize> naturalSize(const QString& svg);
    // The drawing of an SVG of the set at these device pixels, handed over once; a null image
    // when it was not drawn ahead at that size.
    static QImage take(const QString& svg, QSize devicePixels);

    struct Set;

private:
    std::unique_ptr<Set> set_;
    std::shared_future<void> helped_;
};

} // namespace toolkit
