#pragma once

#include "service/callMark.h"
#include "shop/paymentCorrections.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace db {
class Database;
class Transaction;
}
struct TPayment;

// One booth session as the database holds it.
struct TLedgerSession
{
    qint32 SessionID = 0;
    qint32 BoothID = 0;
    TCallMark Mark;
    QDateTime StartDate;
    bool Open = false;        // no STOP_DATE yet
    bool StopAsked = false;
};

// The start of a session opened for the stop of a booth found running with neither a start
// nor an earlier stop of ours to cut its calls at: its stop bills the booth's calls not stored
// yet, and its store moves the start to the first of them (to the stop without one). Without
// the row, a stop whose answer was lost would leave nothing owed and its calls to nobody.
QDateTime UnknownSessionStart();

// A session opened for a booth the service has started.
struct TSessionOpening
{
    qint32 BoothID = 0;
    QString BoothNum;
    qint32 OperatorID = 0;
    TCallMark Mark;
    QDateTime StartDate;
};

// A stop's figures as its store writes them on the session row, in the store's own
// transaction, beside its calls.
struct TSessionStop
{
    qint32 SessionID = 0;
    qint32 BoothID = 0;
    QString BoothNum;
    qint32 OperatorID = 0;                 // the starter, for a session the stop makes
    std::optional<qint32> StoppedBy;       // none: the program stopped it while nobody was signed in
    TCallMark Mark;
    QDateTime StartDate;
    QDateTime StopDate;
    QDateTime FirstCall;                   // the earliest connect time stored
    int NumCalls = 0;
    double TotalEuro = 0;
    double TotalLocal = 0;
};

// Who asked a stop first.
enum class TStopAsk
{
    Asked,              // this counter holds the stop: the service may be asked
    StoppedElsewhere,   // the session is closed or gone: another counter stopped it
    AskedElsewhere,     // another counter that is still attached is stopping it
};

// The one owner of a session's life and its money: every write of SESSIONS,
// SESSION_DEPOSITS, PAYMENTS and PAYMENT_CORRECTIONS (their voids and refunds) goes
// through it, a counter sale's payment too. Each step is a transition the database checks
// (a conditional write whose row count is read, or a unique key), so a step another
// counter took first is refused here, never done twice; the windows then show what the
// database holds. Each step runs in a transaction of its own, committed before it returns,
// except the stop's, which runs in the store's. Failures throw db::DatabaseError.
class TSessionLedger
{
public:
    explicit TSessionLedger(db::Database& ADatabase);

    // Opens a session; nullopt when the booth has one open already (another counter's).
    std::optional<qint32> Open(const TSessionOpening& AOpening);
    std::optional<TLedgerSession> Session(qint32 ASessionID) const;
    std::optional<TLedgerSession> OpenSessionOfBooth(qint32 ABoothID) const;
    QList<TLedgerSession> OpenSessions() const;
    // A session whose booth the service no longer lists, deleted unless it holds calls.
    bool Forget(qint32 ASessionID);

    // A deposit or top-up on an open session, in the currency it was counted in; false
    // when the session was stopped meanwhile.
    bool TakeDeposit(qint32 ASessionID, qint32 AOperatorID, double AAmountLocal, const QString& ACurrencyCode);
    // The deposits the session holds: none once a payment settled them, also one voided
    // since, whose void gave them back with the rest.
    double Deposits(qint32 ASessionID) const;

    // Recorded before the service is asked to stop the booth. The claim is this
    // attachment's: a counter that ended leaves a claim any counter may take over. A row
    // another writer holds this moment throws, like any failure: the stop is then not sent.
    TStopAsk AskStop(qint32 ASessionID);

    // The steps of a stop's store, in its transaction. Close refuses (false) a session
    // that is no longer open.
    static bool IsOpenForStop(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID,
                              qint32 ABoothID);
    static qint32 InsertStopped(db::Database& ADatabase, db::Transaction& ATransaction, const TSessionStop& AStop);
    static bool CloseStopped(db::Database& ADatabase, db::Transaction& ATransaction, const TSessionStop& AStop);
    static void DeleteEmpty(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID);
    // A held call an administrator bills joins its session's count and totals, in the
    // transaction of that decision.
    static void AddBilledHeldCall(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID);
    // The session's invoice number, given once, in the transaction that reads the invoice:
    // true when this call gave it, false when the session had one already (the invoice is
    // then a copy).
    static bool NumberInvoice(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID);

    // A session holds one payment not voided at most: false when it was paid already
    // (at another counter). A session whose payment was voided is paid again.
    bool Pay(const TPayment& APayment);
    // Extra items sold at the counter without a session (APayment's SessionID is 0), stored
    // once with their journal entry; returns the payment's id.
    int SellAtCounter(const TPayment& APayment);
    bool Paid(qint32 ASessionID) const;

    // A payment voided or refunded in part, authorised by an administrator; anything but
    // Stored leaves the payment as it was.
    TCorrectionResult Correct(const TPaymentCorrection& ACorrection);
    std::optional<TCorrectablePayment> CorrectablePayment(int APaymentID) const;

private:
    db::Database& FDatabase;
};
