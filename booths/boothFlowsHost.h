#pragma once

#include "platform/ui/MessageBoxes.h"

#include <optional>

class QWidget;
class TBooth;
class TRateLookup;
class TSessionLedger;
class TShop;

// What the click flows of a booth reach of the window that holds the booths: the shop,
// the session ledger, the rates, the boxes, the poll, the invoice and the checkout. The
// booths window implements it.
class TBoothFlowsHost
{
public:
    virtual ~TBoothFlowsHost() = default;

    virtual TShop& Shop() const = 0;
    virtual TSessionLedger& Ledger() = 0;
    virtual TRateLookup& RateLookup() = 0;
    // The window the flows' dialogs open over.
    virtual QWidget* DialogParent() = 0;
    virtual void ShowBox(ui::MessageBoxes::Kind AKind, const QString& AText) = 0;
    virtual void ShowRefreshFailure(const QString& AMessage) = 0;
    // Polls the credit and every booth's state now; throws on failure.
    virtual void UpdateStates() = 0;
    // A poll that reports its own failure; false when it failed.
    virtual bool RefreshGuarded() = 0;
    // The booths' states only, as RefreshGuarded reports a failure.
    virtual bool BoothStatesPolled() = 0;
    // The tile's estimate and deposit lines follow what it now holds.
    virtual void ShowOwed(TBooth& ABooth) = 0;
    // The deposit still calls for the booth's stop, as the last poll saw it.
    virtual bool StopDue(const TBooth& ABooth) = 0;
    // The calls of the session become the window's call list (empty for a new session).
    virtual void ShowSessionCalls(int ASessionID) = 0;
    // Prints the session's invoice; a failure is shown and stops nothing.
    virtual void PrintInvoice(int ASessionID) = 0;
    // The checkout of a stopped session; true when it was paid there. Throws db::DatabaseError.
    virtual bool Checkout(int ASessionID) = 0;
    // The provider's credit left in euro (the credit and its limit) as the last refresh
    // read it; nullopt before one.
    virtual std::optional<double> CreditLeft() const = 0;
};
