/*
 * Settles a held call once, either by billing it into CALLS or by dismissing it. Both paths open
 * one write snapshot, claim the row with a conditional update, add a journal entry and commit
 * last. The claim comes before the CALLS, session and journal writes, so a call that was already
 * decided ends in EHeldCallDecided before any of them is made. The helpers neither commit nor roll
 * back: they work in the transaction handed to them, and an exception leaves the public function
 * before its commit.
 */
#include "shop/heldCallDecisions.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/sessionLedger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

namespace {

// Stored in HELD_CALLS.DECISION, where NULL means undecided; other numbers here would no longer
// match the rows already stored.
constexpr int DecisionBilled = 1;
constexpr int DecisionDismissed = 2;

// Takes the decision if nobody took one: the conditional update's row count tells.
void TakeDecision(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID, int ADecision, int AOperatorID,
            const QVariant& ACallID)
{
    db::Query decide(ADatabase, ATransaction);
    // The test for NULL and the claim are one statement, so there is no gap between looking and
    // deciding.
    decide.setSql(QStringLiteral("UPDATE HELD_CALLS SET DECISION = :ADecision, DECIDED_BY = :AOperatorID,"
                                 " DECIDED_AT = CURRENT_TIMESTAMP, CALL_ID = :ACallID"
                                 " WHERE HELD_CALL_ID = :AHeldCallID AND DECISION IS NULL"));
    decide.setParam(QStringLiteral("ADecision"), ADecision);
    decide.setParam(QStringLiteral("AOperatorID"), AOperatorID);
    // Billing passes the id of the CALLS row about to be made; a dismissal passes an empty
    // QVariant, having no such row.
    decide.setParam(QStringLiteral("ACallID"), ACallID);
    decide.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    decide.exec();
    // A count of 0 means that the call is already decided or that no row has this id; both raise
    // the same exception.
    if (decide.rowsAffected() != 1)
        throw EHeldCallDecided(
            QCoreApplication::translate("THeldCalls", "This call was billed or dismissed meanwhile; the list shows it now.")
                .toStdString());
}

// The decision in the journal, in the decision's transaction: the session, the call, what it
// costs if billed, and the session's total before and after.
void JournalDecision(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID, const char* AKind,
                     int AOperatorID, const QString& ATotalBefore)
{
    db::Query held(ADatabase, ATransaction);
    // The left join still yields the call when its session row is missing; the total is then null
    // and is written as 0.0000. The cost if billed is price plus fee plus VAT: 0.50 + 0.10 + 0.12
    // gives 0.7200.
    held.setSql(QStringLiteral(
        "SELECT H.SESSION_ID, H.CALLED_NUM, H.CONNECT_TIME, H.SELLING_PRICE_EURO + H.CONNECTION_FEE_EURO + H.VAT_EURO,"
        " S.TOTAL_COST_EURO FROM HELD_CALLS H LEFT JOIN SESSIONS S ON S.SESSION_ID = H.SESSION_ID"
        " WHERE H.HELD_CALL_ID = :AHeldCallID"));
    held.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    held.exec();
    // The result needs no check: TakeDecision has just updated this very row in the same
    // transaction.
    held.next();
    TJournalEntry entry{QString::fromLatin1(AKind), AOperatorID,
                        QCoreApplication::translate("THeldCalls", "session %1, call to %2 at %3, %4 EUR if billed")
                            .arg(held.value(0).toInt())
                            .arg(held.value(1).toString(), held.value(2).toDateTime().toString(Qt::ISODate))
                            .arg(held.value(3).toDouble(), 0, 'f', 4),
                        ATotalBefore, QStringLiteral("TOTAL_COST_EURO=%1").arg(held.value(4).toDouble(), 0, 'f', 4)};
    held.close();
    Journal::Append(ATransaction, entry);
}

// Gives the total in the form JournalDecision uses for its own figure, so that before and after
// can be compared. When billing, it has to run before the ledger adds the call, or both would show
// the new total. Without a session row it gives 0.0000.
QString SessionTotal(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID)
{
    db::Query total(ADatabase, ATransaction);
    total.setSql(QStringLiteral("SELECT S.TOTAL_COST_EURO FROM HELD_CALLS H JOIN SESSIONS S ON S.SESSION_ID = H.SESSION_ID"
                                " WHERE H.HELD_CALL_ID = :AHeldCallID"));
    total.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    total.exec();
    const QString text =
        QStringLiteral("TOTAL_COST_EURO=%1").arg(total.next() ? total.value(0).toDouble() : 0.0, 0, 'f', 4);
    total.close();
    return text;
}

// Firebird generators stand outside transactions: a billing that fails later leaves a gap in the
// ids, and its number is not handed out again.
int NextHeldCallID(db::Database& ADatabase, db::Transaction& ATransaction)
{
    db::Query next(ADatabase, ATransaction);
    next.setSql(QStringLiteral("SELECT GEN_ID(GEN_CALL_ID, 1) FROM RDB$DATABASE"));
    next.exec();
    next.next();
    const int id = next.value(0).toInt();
    next.close();
    return id;
}

} // namespace

// The id is drawn first because the claim stores it in HELD_CALLS, from where the insert copies it
// into CALLS.
void BillHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID)
{
    db::Transaction transaction(ADatabase, db::Transaction::WriteSnapshot);
    const int callID = NextHeldCallID(ADatabase, transaction);
    TakeDecision(ADatabase, transaction, AHeldCallID, DecisionBilled, AOperatorID, callID);
    const QString totalBefore = SessionTotal(ADatabase, transaction, AHeldCallID);
    // The _R columns are times of day: a length outside a day has none.
    db::Query bill(ADatabase, transaction);
    // Copies the held prices without working them out again. It must follow TakeDecision, which
    // wrote the CALL_ID selected here. 86399 is the last second of a day: 3661 seconds become
    // 01:01:01, while 86400 or -5 leave the _R column null and keep the plain seconds.
    bill.setSql(QStringLiteral(
        "INSERT INTO CALLS(CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
        " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO,"
        " PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, CALL_KEY)"
        " SELECT CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S,"
        " CASE WHEN CALL_LENGTH_S BETWEEN 0 AND 86399 THEN DATEADD(CALL_LENGTH_S SECOND TO TIME '00:00:00') END,"
        " BILL_LENGTH_S,"
        " CASE WHEN BILL_LENGTH_S BETWEEN 0 AND 86399 THEN DATEADD(BILL_LENGTH_S SECOND TO TIME '00:00:00') END,"
        " ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL,"
        " SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, CALL_KEY"
        " FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID"));
    bill.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    bill.exec();
    // JournalDecision reads the session's total afresh, so the ledger has to add the call before
    // it runs.
    TSessionLedger::AddBilledHeldCall(ADatabase, transaction, AHeldCallID);
    JournalDecision(ADatabase, transaction, AHeldCallID, JournalKind::HeldBilled, AOperatorID, totalBefore);
    transaction.commit();
}

// No CALLS row is made and the ledger is not called, so the journal entry carries the same session
// total before and after.
void DismissHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID)
{
    db::Transaction transaction(ADatabase, db::Transaction::WriteSnapshot);
    TakeDecision(ADatabase, transaction, AHeldCallID, DecisionDismissed, AOperatorID, QVariant());
    JournalDecision(ADatabase, transaction, AHeldCallID, JournalKind::HeldDismissed, AOperatorID,
                    SessionTotal(ADatabase, transaction, AHeldCallID));
    transaction.commit();
}
