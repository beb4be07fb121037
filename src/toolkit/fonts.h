#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace toolkit {

// A font as the screens' designs give it: a face name, a size in points and bold or not.
struct FontSpec {
    QString face{};
    qreal points = 8.25;
    bool bold = false;
};

// The face that stands in for a design face on this machine (metric-compatible where one
// exists), so that text laid out in points fills the same room everywhere.
QString installedFace(const QString& designFace);

// Points become logical pixels at 96 dpi, whatever the platform reports, so that the text
// agrees with the twip layout.
int pointsToPixels(qreal points);

QFont designFont(const FontSpec& design);

// A font drawn on a painter scaled from the size it was opened at. Every size of a face is a
// font engine of its own, which costs the program some 0.4 ms to open (the font configuration's
// match and the shaper's tables): a few small words, such as a picture's caption, are drawn in
// a face the program has open already, at its size, scaled down to theirs.
struct ScaledFont {
    QFont font{};
    qreal scale = 1.0;
};

// The wanted font drawn from the opened one, a font of the same face and weight at another
// size.
ScaledFont scaledFrom(const QFont& wanted, const QFont& opened);

// Reading the machine's font configuration and its caches is the largest single piece of a
// start, and nothing asks for a font until the main window is first laid out: this reads it on
// a thread of its own meanwhile. wait() before the first font is asked for, on any thread; the
// first question then finds the configuration loaded instead of loading it a second time
// beside the thread.
//
// Once loaded, the thread runs the work handed to it with then() (drawing the first frame's
// pictures). A load still running when its owner goes is left to end with the process, so that
// a start that ends with a message never waits for the fonts.
class FontConfigurationLoad {
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    void wait() const;
    bool isLoaded() const;
    // Runs work on the loading thread once the configuration is loaded; once only.
    void then(std::function<void()> work);

private:
    struct Handover;
    std::shared_ptr<Handover> handover_;
    std::shared_future<void> loaded_;
    bool handedOn_ = false;
    std::thread loading_;
};

// The font of standard buttons and frame captions on dialog screens.
FontSpec dialogFont();

// The screens' serif face, Times New Roman, at a size in points.
FontSpec times(qreal points, bool bold = false);

// The font itself when the text fits with it; otherwise the font a pixel at a time smaller
// until it fits, but no smaller than 60 % of its size. This is how a translated caption that
// runs longer than the English keeps to its control; English captions always fit.
QFont fittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits);
// The pixel size fittedFont comes to: pixels itself when it fits, otherwise the largest that
// fits a pixel at a time smaller, but no smaller than 60 % of it.
int fittedPixels(int pixels, const std::function<bool(int)>& fits);

} // namespace toolkit
