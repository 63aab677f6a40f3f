#pragma once

#include <QRect>

class QWidget;

namespace ui {

// A window wholly on the work area: its size capped to the area's, then moved the
// least distance that brings every edge inside.
QRect placeOnWorkArea(const QRect& window, const QRect& workArea);

// The work area (screen without task bars) of the screen that holds most of the
// rectangle, or of the primary screen when none does.
QRect workAreaFor(const QRect& window);

// Moves a shown top-level window, frame included, whole onto the work area of its screen,
// its size capped to it; a maximised window is left as it is.
void keepOnScreen(QWidget* window);

} // namespace ui
