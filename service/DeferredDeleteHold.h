#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

// While it lives, deletions deferred with deleteLater() are held back and posted again
// when it ends. A request's local event loop would otherwise delete a window closed
// during the request under the feet of the code that is waiting for the request.
class TDeferredDeleteHold : public QObject
{
public:
    TDeferredDeleteHold();
    ~TDeferredDeleteHold() override;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QList<QPointer<QObject>> FHeld;
};
