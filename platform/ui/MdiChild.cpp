/*
 * Checks only the form's direct parent; a form with no parent closes itself, and null is not
 * accepted.
 */
#include "platform/ui/MdiChild.h"

#include <QMdiSubWindow>

namespace ui {

void closeMdiChild(QWidget* form)
{
    if (auto* child = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        child->close();
    else
        form->close();
}

} // namespace ui
