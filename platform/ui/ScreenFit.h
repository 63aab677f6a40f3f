#pragma once

#include <QRect>

namespace ui {

// Cuts a window to the work area, each dimension on its own: a window wider than the
// work area takes its left edge and width; a window higher takes its top and height.
QRect fitToWorkArea(const QRect& window, const QRect& workArea);

} // namespace ui
