#include "fonts.h"

#include <QHash>
#include <cmath>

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
    // The design face stays second in line, for a machine that has it and not the stand-in.
    f.setFamilies({installedFace(design.face), design.face});
    f.setPixelSize(pointsToPixels(design.points));
    f.setBold(design.bold);
    // Unhinted advances keep a line of text the same length on every platform and scale.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

FontSpec dialogFont()
{
    return {QStringLiteral("MS Sans Serif"), 8.25, true};
}

QFont fittedFont(const QFont& font, const std::function<bool(const QFont&)>& fits)
{
    if (font.pixelSize() <= 0 || fits(font))
        return font;
    const int smallest = static_cast<int>(std::ceil(font.pixelSize() * 0.6));
    QFont smaller = font;
    for (int pixels = font.pixelSize() - 1; pixels >= smallest; --pixels) {
        smaller.setPixelSize(pixels);
        if (fits(smaller))
            break;
    }
    return smaller;
}

} // namespace toolkit
