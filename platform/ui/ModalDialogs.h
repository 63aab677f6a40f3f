#pragma once

#include <functional>

class QDialog;

namespace ui {

// Shows a dialog modally. Tests replace the runner with a callback that fills the
// dialog's fields and returns its result, so no test waits on a real modal dialog.
class ModalDialogs
{
public:
    using Runner = std::function<int(QDialog&)>;

    static int exec(QDialog& dialog);
    // Replaces the runner (an empty one puts QDialog::exec back); returns the previous one.
    static Runner setRunner(Runner runner);
};

} // namespace ui
