#include "platform/ui/ScreenFit.h"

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

} // namespace ui
