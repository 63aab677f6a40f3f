/*
 * Lets the tool button paint itself, then lays the focus frame over its picture.
 */
#include "booths/boothButton.h"

#include <QPainter>
#include <QPen>

TBoothButton::TBoothButton(QWidget* AOwner, int AFocusFrameWidth)
    : QToolButton(AOwner), FFocusFrameWidth(AFocusFrameWidth)
{
}

void TBoothButton::paintEvent(QPaintEvent* AEvent)
{
    QToolButton::paintEvent(AEvent);
    if (!hasFocus())
        return;
    // Gaining and losing the focus repaints the button (QWidget's focus handlers).
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight), FFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen straddles its path: at width 3 the rectangle moves in by 1.5, or the widget's edge
    // would clip the outer half.
    const qreal half = FFocusFrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
