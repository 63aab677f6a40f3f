#pragma once

#include <QDateTime>
#include <QSet>

class TBooth;
class TfBooths;

// What a click on a booth's tile does: a free booth is started for a customer, a booth
// in use is stopped, its calls priced, stored with its session in one transaction, and
// invoiced. A stop whose storing failed stays on the tile and the next click stores it;
// a stop asked is recorded on its session first, so a stop whose answer was lost (or a
// program that died meanwhile) is finished by a later click and never dropped.
class TBoothFlows
{
public:
    explicit TBoothFlows(TfBooths& AWindow);

    void ButtonClick(TBooth& ABooth);
    // A click's flow is waiting on the service or the invoice.
    bool Running() const { return !FRunning.isEmpty(); }
    // After a poll: a tile whose start was not confirmed and that the service shows in use
    // gets its customer's session (the mark unknown); one shown free was never started.
    void SettleUnconfirmedStart(TBooth& ABooth);
    // A prepaid booth in use takes more money.
    void TopUp(TBooth& ABooth);
    // The deposit is used up: the booth is stopped through the stop's own flow, in a call
    // or not, without asking.
    // AWhenDepositUsedUp false: a call to a flagged number stops the booth whatever it owes.
    void AutoStop(TBooth& ABooth, bool AWhenDepositUsedUp = true);

private:
    void Start(TBooth& ABooth);
    bool OpenSession(TBooth& ABooth, qint32 AMark, const QDateTime& AStartDate);
    void Stop(TBooth& ABooth, int AStateAtClick, bool AForced = false, bool AWhenDepositUsedUp = true);
    bool AskDeposit(TBooth& ABooth, bool ATopUp, double& AAmount);
    void StoreDeposit(TBooth& ABooth, double AAmount);
    void Checkout(int ASessionID, bool APrint);
    bool OpenSessionForStop(TBooth& ABooth);
    bool MarkStopAsked(TBooth& ABooth);
    void StorePendingStop(TBooth& ABooth);
    bool PricePendingStop(TBooth& ABooth);
    void PrintInvoice(int ASessionID);
    bool Confirmed(const QString& AQuestion) const;

    TfBooths& FWindow;
    QSet<TBooth*> FRunning;
};
