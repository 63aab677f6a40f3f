/*
 * Paints the pictures a booth tile shows for its state, so no image files are needed. A shared
 * helper draws the disc and the white handset, then hands the still open painter to a callback
 * that adds the mark of that state. The callbacks run at once, while the pen they capture by
 * reference still exists.
 */
#include "booths/boothStatePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Size = 128;

// A telephone handset: two ear pieces joined by a curved grip.
QPainterPath Handset()
{
    QPainterPath path;
    path.moveTo(34, 44);
    path.cubicTo(30, 70, 56, 98, 84, 96);
    path.lineTo(92, 84);
    path.lineTo(78, 72);
    path.lineTo(70, 80);
    path.cubicTo(60, 76, 52, 68, 48, 58);
    path.lineTo(56, 50);
    path.lineTo(44, 36);
    path.closeSubpath();
    return path;
}

QPixmap Picture(const QColor& ADisc, const std::function<void(QPainter&)>& AMark)
{
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ADisc.darker(140), 4));
    painter.setBrush(ADisc);
    // The 4 pixel margin leaves room for the outline: the edge runs from 4 to 124 and half the
    // pen's width adds 2, so the disc covers 2 to 126 of 128.
    painter.drawEllipse(QRectF(4, 4, Size - 8, Size - 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(Handset());
    // The mark comes last, so it lies over disc and handset. It inherits a white brush and no pen.
    AMark(painter);
    return picture;
}

} // namespace

QList<QPixmap> BoothStatePictures()
{
    const QPen markPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPixmap free = Picture(QColor(0x2e, 0x9d, 0x3a), [&](QPainter& p) {
        // a tick: ready for a customer
        p.setPen(markPen);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(70, 38), QPointF(80, 48), QPointF(98, 28)}));
    });
    const QPixmap inUse = Picture(QColor(0xe0, 0x8a, 0x00), [&](QPainter& p) {
        // a person: rented out
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(78, 22, 16, 16));
        p.drawRoundedRect(QRectF(74, 40, 24, 18), 8, 8);
    });
    const QPixmap inCall = Picture(QColor(0xc6, 0x28, 0x28), [&](QPainter& p) {
        // sound waves: talking
        p.setPen(markPen);
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // this is the upper right quarter.
        p.drawArc(QRectF(58, 14, 50, 50), 0 * 16, 90 * 16);
        p.drawArc(QRectF(66, 26, 30, 30), 0 * 16, 90 * 16);
    });
    const QPixmap disabled = Picture(QColor(0x80, 0x80, 0x80), [&](QPainter& p) {
        // a bar across: out of service
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 28), QPointF(100, 100));
    });
    return {free, inUse, inCall, disabled};
}
