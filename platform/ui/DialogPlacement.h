#pragma once

class QDialog;
class QWidget;

namespace ui {

// A dialog's frame: a title and a close button, no minimise, maximise or help button.
// Qt says so in the window's Motif hints, which window managers that honour them follow;
// Openbox ignores their minimise and maximise on purpose and keeps both buttons.
void makeDialogFrame(QDialog* dialog);

// Moves a window to the centre of the window it belongs to (its parent's window, else
// the active window), kept whole on that window's screen.
void centreOnParent(QWidget* window, const QWidget* over = nullptr);

} // namespace ui
