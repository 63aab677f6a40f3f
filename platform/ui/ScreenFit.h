#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Cuts a window to the work area, each dimension on its own: a window wider than the
// work area takes its left edge and width; a window higher takes its top and height.
QRect fitToWorkArea(const QRect& window, const QRect& workArea);

// A window wholly on the work area: its size capped to the area's, then moved the
// least distance that brings every edge inside.
QRect placeOnWorkArea(const QRect& window, const QRect& workArea);

// The work area (screen without task bars) of the screen that holds most of the
// rectangle, or of the primary screen when none does.
QRect workAreaFor(const QRect& window);

} // namespace ui
