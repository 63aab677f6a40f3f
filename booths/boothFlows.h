#pragma once

#include "booths/boothState.h"
#include "service/callMark.h"

#include <QDateTime>
#include <QSet>

class TBooth;
class TBoothFlowsHost;
class TOperator;
struct TLedgerSession;
enum class TDepositMoment;

// Why a booth is stopped: the operator asked (and is asked to confirm), the deposit is used
// up (unless the call ended short of it), or a call to a flagged number (whatever it owes).
enum class TStopReason { Asked, DepositUsedUp, FlaggedCall };

// Whether a checkout ends with the session's invoice printed.
enum class TInvoice { None, Print };

// What a click on a booth's tile does: a free booth is started for a customer, a booth
// in use is stopped, its calls priced, stored with its session in one transaction, and
// invoiced. A stop whose storing failed stays on the tile and the next click stores it;
// a stop asked is recorded on its session first, so a stop whose answer was lost (or a
// program that died meanwhile) is finished by a later click and never dropped. Every write
// of a session or its money goes through the host's ledger; a step it refuses (another
// counter took it first) brings the tile up to date and tells the operator.
class TBoothFlows
{
public:
    explicit TBoothFlows(TBoothFlowsHost& AHost);

    void ButtonClick(TBooth& ABooth);
    // A click's flow is waiting on the service or the invoice.
    bool Running() const { return !FRunning.isEmpty(); }
    // After a poll: a tile whose start was not confirmed and that the service shows in use
    // gets its customer's session (the mark unknown); one shown free was never started.
    void SettleUnconfirmedStart(TBooth& ABooth);
    // A prepaid booth in use takes more money.
    void TopUp(TBooth& ABooth);
    // The booth is stopped through the stop's own flow, in a call or not, without asking.
    void AutoStop(TBooth& ABooth, TStopReason AReason = TStopReason::DepositUsedUp);

private:
    void Start(TBooth& ABooth);
    bool OpenSession(TBooth& ABooth, TCallMark AMark, const QDateTime& AStartDate);
    // The tile takes the session the database holds open for its booth, or none.
    void BringUpToDate(TBooth& ABooth);
    void TakeUp(TBooth& ABooth, const TLedgerSession& ASession);
    void Stop(TBooth& ABooth, TBoothState AStateAtClick, TStopReason AReason = TStopReason::Asked);
    // A deposit the provider's credit left cannot cover is said before the start; false
    // when the operator then gives up the start.
    bool CreditCovers(const TBooth& ABooth, double ADeposit) const;
    bool AskDeposit(TBooth& ABooth, TDepositMoment AMoment, double& AAmount);
    void StoreDeposit(TBooth& ABooth, double AAmount);
    void Checkout(int ASessionID, TInvoice AInvoice);
    bool OpenSessionForStop(TBooth& ABooth);
    bool MarkStopAsked(TBooth& ABooth);
    void StorePendingStop(TBooth& ABooth);
    bool PricePendingStop(TBooth& ABooth);
    bool Confirmed(const QString& AQuestion) const;
    // Money as the operator counts it, in the counter's currency.
    QString Amount(double AAmount) const;
    // Null while nobody is signed in.
    const TOperator* SignedIn() const;

    TBoothFlowsHost& FHost;
    QSet<TBooth*> FRunning;
};
