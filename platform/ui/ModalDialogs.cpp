/*
 * Prepares a dialog and runs it through the replaceable runner or, while that is empty, through
 * QDialog::exec.
 */
#include "platform/ui/ModalDialogs.h"

#include "platform/ui/AccessibleNames.h"

#include <QDialog>

namespace ui {

namespace {

ModalDialogs::Runner& runner()
{
    static ModalDialogs::Runner current;
    return current;
}

} // namespace

int ModalDialogs::exec(QDialog& dialog)
{
    // Done before the choice, so a dialog under a replaced runner is prepared the same way.
    nameControlsByLabels(&dialog);
    if (runner())
        return runner()(dialog);
    return dialog.exec();
}

ModalDialogs::Runner ModalDialogs::setRunner(Runner replacement)
{
    Runner previous = std::move(runner());
    runner() = std::move(replacement);
    return previous;
}

} // namespace ui
