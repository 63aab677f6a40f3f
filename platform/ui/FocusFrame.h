#pragma once

class QWidget;

namespace ui {

// A frame in the highlight colour around a widget while it has the keyboard focus, thick
// enough to find at a glance on a board of tiles or a screen of grids.
void showFocusFrame(QWidget* widget, int width = 2);

}
