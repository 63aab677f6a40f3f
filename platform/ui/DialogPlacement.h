#pragma once

class QDialog;
class QWidget;

namespace ui {

// A dialog's frame: a title and a close button, no minimise, maximise or help button.
void makeDialogFrame(QDialog* dialog);

// Moves a window to the centre of the window it belongs to (its parent's window, else
// the active window), kept whole on that window's screen.
void centreOnParent(QWidget* window, const QWidget* over = nullptr);

} // namespace ui
