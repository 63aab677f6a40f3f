/*
 * Paints a picture centred over the base class's background; a null picture leaves that background
 * plain.
 */
#include "platform/ui/PictureMdiArea.h"

#include <QPainter>

namespace ui {

PictureMdiArea::PictureMdiArea(QWidget* parent) : QMdiArea(parent)
{
}

void PictureMdiArea::setPicture(const QPixmap& replacement)
{
    picture = replacement;
    viewport()->update();
}

void PictureMdiArea::paintEvent(QPaintEvent* event)
{
    QMdiArea::paintEvent(event);
    if (picture.isNull())
        return;
    QPainter painter(viewport());
    // Logical size: 400 pixels at device ratio 2 take 200.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QRect area = viewport()->rect();
    painter.drawPixmap(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size), picture);
}

} // namespace ui
