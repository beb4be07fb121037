/*
 * Builds a framed icon widget from a design: the constructor takes its place, visibility and
 * picture, and painting draws the border, background and icon afresh each time.
 */
#include "picture_box.h"

#include "toolkit/accessibility.h"
#include "toolkit/colour.h"
#include "toolkit/picture_cache.h"

#include <QPainter>

namespace tallowmere {

using namespace toolkit;

PictureBox::PictureBox(Surface* surface, const PictureBoxDesign& design)
    : QWidget(surface), picture_(design.picture)
{
    surface->place(this, design.rect);
    setVisible(design.visible);
    setSpokenRole(this, QAccessible::Graphic);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SystemColour::windowText);
    const QRectF client = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.fillRect(client, SystemColour::window);
    // The icon keeps its natural size, so without this clip a larger one would paint over the
    // one-pixel border.
    painter.setClipRect(client);
    PictureCache::draw(painter, picture_,
                       QRectF(client.topLeft(), QSizeF(PictureCache::naturalSize(picture_))));
}

} // namespace tallowmere
