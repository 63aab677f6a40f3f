#pragma once

#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"

#include <QDateTime>
#include <QObject>

class QAction;
class QWidget;
class TShop;

namespace ui {
class GridView;
}

// The calls window's list of the calls held aside at their stops (HELD_CALLS): every one
// not decided yet, and those decided on in the window's period, with their reason and, once
// decided, what was decided, by whom and when. An administrator bills the focused one to its
// session or dismisses it (booths/heldCalls.h); the list then shows the decision.
class THeldCallsView : public QObject
{
    Q_OBJECT
public:
    THeldCallsView(TShop& AShop, QWidget* AParent);

    // Reads the list for the window's period (the bounds of CallsRange).
    void Load(const QDateTime& AStartDate, const QDateTime& AStopDate);
    void Reload();
    // Money in the local currency or in euro, as the window shows it.
    // Binds the money columns to the euro or the local amounts, captioned with ACurrency.
    void SelectCurrency(bool ALocal, const QString& ACurrency);
    // Only an administrator sees what a call cost the shop and decides on it.
    void SetAdministrator(bool AAdministrator);

    void aBillHeldCallExecute();
    void aDismissHeldCallExecute();

    db::DataSet dsetHeldCalls;
    ui::DataSource dsourceHeldCalls;
    ui::GridView* grdbtvHeldCalls = nullptr;
    QAction* aBillHeldCall = nullptr;
    QAction* aDismissHeldCall = nullptr;

signals:
    // A call was billed: the sessions' lists are out of date.
    void Billed();

private:
    bool FocusedUndecided() const;
    void UpdateActions();
    enum class TDecision { Bill, Dismiss };
    void Decide(TDecision ADecision);

    TShop& FShop;
    bool FAdministrator = false;
};
