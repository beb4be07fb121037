#include "fonts.h"

#include <QGuiApplication>
#include <QHash>
#include <chrono>
#include <cmath>
#include <fontconfig/fontconfig.h>

namespace toolkit {

namespace {

const QHash<QString, QString>& substitutions()
{
    static const QHash<QString, QString> table{
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    };
    return table;
}

// How a design font's letters meet the pixel grid. Their advances are never hinted, so that a
// line of text keeps its length on every platform and at every scale. On screens of a ratio of
// one the letters are hinted upright, which keeps their strokes crisp at small sizes; where Qt
// scales the windows up, the pixels are small enough for unhinted letters, which is how Qt
// draws its own text there, and hinting every letter cost the start more than it saved.
QFont::HintingPreference letterHinting()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && app->devicePixelRatio() > 1 ? QFont::PreferNoHinting
                                              : QFont::PreferVerticalHinting;
}

} // namespace

QString installedFace(const QString& designFace)
{
    return substitutions().value(designFace, designFace);
}

int pointsToPixels(qreal points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont designFont(const FontSpec& design)
{
    QFont f;
    // One family only: a second one in line doubles the fallback queries of every font. On a
    // machine without the stand-in, fontconfig's metric aliases lead to the design face.
    f.setFamily(installedFace(design.face));
    f.setPixelSize(pointsToPixels(design.points));
    f.setBold(design.bold);
    f.setHintingPreference(letterHinting());
    return f;
}

ScaledFont scaledFrom(const QFont& wanted, const QFont& opened)
{
    Q_ASSERT(wanted.family() == opened.family() && wanted.weight() == opened.weight() &&
             wanted.italic() == opened.italic() && opened.pixelSize() > 0);
    return {opened, qreal(wanted.pixelSize()) / opened.pixelSize()};
}

// The thread's own share: what it hands over and what it is handed stay valid for it when the
// load's owner has gone before the load ended.
struct FontConfigurationLoad::Handover {
    std::promise<void> done;
    std::promise<std::function<void()>> next;
};

FontConfigurationLoad::FontConfigurationLoad()
    : handover_(std::make_shared<Handover>()), loaded_(handover_->done.get_future().share()),
      loading_([handover = handover_, next = handover_->next.get_future()]() mutable {
          FcInit();
          handover->done.set_value();
          if (const std::function<void()> work = next.get())
              work();
      })
{
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    if (!handedOn_)
        handover_->next.set_value({});
    // Work handed on runs on its giver's objects and is waited for; a load nobody waited for is
    // left to end with the process, which a start that ends with a message need not wait for.
    if (handedOn_ || isLoaded())
        loading_.join();
    else
        loading_.detach();
}

void FontConfigurationLoad::wait() const
{
    loaded_.wait();
}

bool FontConfigurationLoad::isLoaded() const
{
    return loaded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void FontConfigurationLoad::then(std::function<void()> work)
{
    Q_ASSERT(!handedOn_);
    handedOn_ = true;
    handover_->next.set_value(std::move(work));
}

FontSpec dialogFont()
{
    return {QStringLiteral("MS Sans Serif"), 8.25, true};
}

FontSpec times(qreal points, bool bold)
{
    return {QStringLiteral("Times New Roman"), points, bold};
}

int fittedPixels(int pixels, const std::function<bool(int)>& fits)
{
    const int smallest = static_cast<int>(std::ceil(pixels * 0.6));
    int tried = pixels;
    while (!fits(tried) && tried > smallest)
        --tried;
    return tried;
}

QFont fittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits)
{
    if (font.pixelSize() <= 0)
        return font;
    QFont fitted = font;
    const int pixels = fittedPixels(font.pixelSize(), [&](int tried) {
        fitted.setPixelSize(tried);
        return fits(fitted);
    });
    fitted.setPixelSize(pixels);
    return fitted;
}

} // namespace toolkit
