/*
 * Queues a notice on this object and, once the event loop delivers it, hands it on to the other
 * windows.
 */
#include "shop/notices.h"

#include "platform/ui/MessageEvent.h"

#include <QCoreApplication>

TNotices::TNotices(QWidget* const& AMainWindow) : FMainWindow(AMainWindow)
{
}

void TNotices::Post(int AMessage)
{
    QCoreApplication::postEvent(this, new ui::MessageEvent(AMessage, 0, 0));
}

bool TNotices::event(QEvent* AEvent)
{
    if (AEvent->type() == ui::MessageEvent::eventType()) {
        const auto* notice = static_cast<ui::MessageEvent*>(AEvent);
        // FMainWindow refers to the owner's pointer, so a main window set after construction is
        // seen here.
        ui::WindowRegistry::postToOthers(FMainWindow, notice->message(), notice->wParam(), notice->lParam());
        return true;
    }
    return QObject::event(AEvent);
}
