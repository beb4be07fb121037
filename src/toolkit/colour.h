#pragma once

#include <QColor>

namespace toolkit {

// Colours are written the old way, &H00BBGGRR&: blue in the high byte, red in the low one.
constexpr QRgb fromBgr(quint32 bbggrr)
{
    return qRgb(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}

inline QColor colour(quint32 bbggrr)
{
    return QColor::fromRgb(fromBgr(bbggrr));
}

// The system colours of the standard scheme. They are fixed so that every classroom PC shows
// the screens the same, whatever desktop theme it runs.
namespace SystemColour {
inline const QColor window = Qt::white;
inline const QColor windowText = Qt::black;
inline const QColor buttonFace = QColor(0xC0, 0xC0, 0xC0);
inline const QColor buttonShadow = QColor(0x80, 0x80, 0x80);
inline const QColor buttonHighlight = Qt::white;
inline const QColor appWorkspace = QColor(0x80, 0x80, 0x80);
} // namespace SystemColour

} // namespace toolkit
