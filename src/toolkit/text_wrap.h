#pragma once

#include <QFont>
#include <QString>
#include <vector>

class QPaintDevice;

namespace toolkit {

// Breaks a label's text into lines the way the old platform did, which the screens' texts
// count on: a line breaks after the last space that fits, and a lone space that does not fit
// goes with the break; a run of spaces fills the line it starts on and carries the spaces that
// do not fit to the start of the next line, so runs of spaces keep the room they make; a word
// wider than the line breaks anywhere; a line feed always breaks. Returns the length of each
// line, its break included.
std::vector<int> wrapLines(const QString& text, const QFont& font, qreal width,
                           QPaintDevice* device = nullptr);

} // namespace toolkit
