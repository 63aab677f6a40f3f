/*
 * Brings a window back inside the usable part of a screen. The screen is picked by overlap area, a
 * fitting rectangle is computed, and the widget is changed only if that differs from its present
 * frame. The first two steps work on plain rectangles and touch no widget.
 */
#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

QRect placeOnWorkArea(const QRect& window, const QRect& workArea)
{
    // With the size capped first, both edges of an axis can be met: a window 400 wide at x 1800 on
    // an area from 0 to 1919 moves to 1520.
    QRect placed(window.topLeft(), window.size().boundedTo(workArea.size()));
    if (placed.right() > workArea.right())
        placed.moveRight(workArea.right());
    if (placed.bottom() > workArea.bottom())
        placed.moveBottom(workArea.bottom());
    if (placed.left() < workArea.left())
        placed.moveLeft(workArea.left());
    if (placed.top() < workArea.top())
        placed.moveTop(workArea.top());
    return placed;
}

QRect workAreaFor(const QRect& window)
{
    const QScreen* best = QGuiApplication::primaryScreen();
    // Starting at zero keeps the primary screen unless some screen truly overlaps.
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(window);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best ? best->availableGeometry() : window;
}

} // namespace ui

namespace ui {

void keepOnScreen(QWidget* window)
{
    if (window->isMaximized() || window->isFullScreen())
        return;
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // setGeometry() takes the area inside the frame, so the frame's thickness on each side is
    // measured here and taken off below.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    const QRect placed = placeOnWorkArea(frame, workAreaFor(frame));
    if (placed != frame)
        window->setGeometry(placed.marginsRemoved(margins));
}

} // namespace ui
