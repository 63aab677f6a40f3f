/*
 * Catches deferred deletions with an event filter on the application object and posts them again
 * from the destructor.
 */
#include "service/DeferredDeleteHold.h"

#include <QCoreApplication>
#include <QEvent>

TDeferredDeleteHold::TDeferredDeleteHold()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TDeferredDeleteHold::~TDeferredDeleteHold()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QObject>& held : FHeld)
        if (held)
            held->deleteLater();
}

bool TDeferredDeleteHold::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() != QEvent::DeferredDelete)
        return false;
    FHeld.append(AWatched);
    // True keeps the event from its object, which stays alive.
    return true;
}
