#pragma once

class QWidget;

namespace ui {

// Closes a form shown in the main window's MDI area through its frame, so that the frame's
// own close handling (position storage, deletion) runs; a form shown on its own (in tests)
// is closed directly.
void closeMdiChild(QWidget* form);

} // namespace ui
