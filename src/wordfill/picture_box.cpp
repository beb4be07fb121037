#include "picture_box.h"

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
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), SystemColour::window);
    painter.setPen(QPen(SystemColour::windowText, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF client = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setClipRect(client);
    PictureCache::draw(painter, picture_,
                       QRectF(client.topLeft(), QSizeF(PictureCache::naturalSize(picture_))));
}

} // namespace tallowmere
