#include "platform/ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QRect fitToWorkArea(const QRect& window, const QRect& workArea)
{
    QRect fitted = window;
    if (workArea.width() < fitted.width()) {
        fitted.setLeft(workArea.left());
        fitted.setWidth(workArea.width());
    }
    if (workArea.height() < fitted.height()) {
        fitted.setTop(workArea.top());
        fitted.setHeight(workArea.height());
    }
    return fitted;
}

QRect placeOnWorkArea(const QRect& window, const QRect& workArea)
{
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
