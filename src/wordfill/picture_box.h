#pragma once

#include "toolkit/surface.h"
#include "toolkit/twips.h"

#include <QWidget>

namespace tallowmere {

struct PictureBoxDesign {
    toolkit::TwipRect rect;
    QString picture; // an SVG of the resources, shown at its natural size
    bool visible = true;
};

// A picture box: a window of its own with a thin border, showing its icon in the top-left
// corner of its client area on the system window colour.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(toolkit::Surface* surface, const PictureBoxDesign& design);

    QString picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
};

} // namespace tallowmere
