#pragma once

#include <QIcon>
#include <QStyle>

namespace toolkit {

// The symbol of a window's title button (close, minimise, maximise, restore, ...) or of the
// menu bar's extension button, drawn with lines at whatever size and resolution it is asked
// for. Drawing it spares the start of the program the reading of the style's bitmaps, which
// loads every image-format plugin.
QIcon drawnTitleButtonIcon(QStyle::StandardPixmap button);

} // namespace toolkit
