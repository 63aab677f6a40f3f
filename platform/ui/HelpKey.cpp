/*
 * Passes a help key press anywhere in the application to the handler, with the widget it reached.
 */
#include "platform/ui/HelpKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

HelpKey::HelpKey(Handler AHandler, QObject* AParent) : QObject(AParent), FHandler(std::move(AHandler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // Qt first sends the key to the window object, which is no widget; that one passes.
    if (AEvent->type() != QEvent::KeyPress || !AWatched->isWidgetType()
        || !static_cast<QKeyEvent*>(AEvent)->matches(QKeySequence::HelpContents))
        return false;
    FHandler(static_cast<QWidget*>(AWatched));
    return true;
}

} // namespace ui
