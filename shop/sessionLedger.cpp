/*
 * Takes a SESSIONS row from its opening through the claim of its stop to its closing, numbering
 * and payment. A row is open as long as STOP_DATE is null, and the writes that need an open
 * session test this in their own statement, so nothing can change between the test and the write.
 * The static steps work in the caller's transaction and leave its commit to the caller; the others
 * take the ledger's own database. Deposits and payments are passed on to CounterMoney, voids and
 * refunds to PaymentCorrections.
 */
#include "shop/sessionLedger.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/counterMoney.h"

namespace {

// SessionOf reads these columns by position, so a column added or moved here has to be followed
// there. The space at the end separates the table from the WHERE that Sessions appends.
const QString SessionColumns = QStringLiteral(
    "SELECT SESSION_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, STOP_ASKED FROM SESSIONS ");

TLedgerSession SessionOf(const db::Query& ARow)
{
    TLedgerSession session;
    session.SessionID = ARow.value(0).toInt();
    session.BoothID = ARow.value(1).toInt();
    session.Mark = TCallMark::FromStored(ARow.value(2).toInt());
    session.StartDate = ARow.value(3).toDateTime();
    // Open comes from the missing stop date, not from STOP_ASKED: a session whose stop was asked
    // stays open until its figures are stored.
    session.Open = ARow.isNull(4);
    session.StopAsked = ARow.value(5).toInt() != 0;
    return session;
}

// The one reader behind Session, OpenSessionOfBooth and OpenSessions, which differ in their WHERE
// and order alone. It copies the rows into a list before its transaction ends, so callers hold no
// cursor.
QList<TLedgerSession> Sessions(db::Database& ADatabase, const QString& AWhere, const QString& AParam, qint32 AValue)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query rows(ADatabase, read);
    rows.setSql(SessionColumns + AWhere);
    // An empty name means that the condition has no parameter; AValue is then ignored.
    if (!AParam.isEmpty())
        rows.setParam(AParam, AValue);
    rows.exec();
    QList<TLedgerSession> sessions;
    while (rows.next())
        sessions.append(SessionOf(rows));
    rows.close();
    read.commit();
    return sessions;
}

} // namespace

// A marker, not a time: CloseStopped compares the stored start with it for equality. Rows opened
// with one value would no longer be recognised if it changed before their stop.
QDateTime UnknownSessionStart()
{
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0));
}

TSessionLedger::TSessionLedger(db::Database& ADatabase) : FDatabase(ADatabase)
{
}

std::optional<qint32> TSessionLedger::Open(const TSessionOpening& AOpening)
{
    // Never the shared update transaction: another window's post commits that one, and a
    // step must be on disk, whole, before the request it guards leaves.
    db::Transaction write(FDatabase, db::Transaction::WriteCommitted);
    db::Query insert(FDatabase, write);
    // RDB$DATABASE has exactly one row, so the SELECT yields one session, or none when the booth
    // has an open one. The casts give the parameters a type, which Firebird cannot infer for a
    // bare parameter in a select list.
    insert.setSql(QStringLiteral(
        "INSERT INTO SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
        " SELECT GEN_ID(GEN_SESSION_ID, 1), CAST(:OPERATOR_ID AS INTEGER), CAST(:BOOTH_ID AS INTEGER),"
        " CAST(:LAST_CDR_ID AS INTEGER), CAST(:START_DATE AS TIMESTAMP), CAST(:BOOTH_NUM AS VARCHAR(50))"
        " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM SESSIONS WHERE BOOTH_ID = :BOOTH_ID AND STOP_DATE IS NULL)"
        " RETURNING SESSION_ID"));
    insert.setParam(QStringLiteral("OPERATOR_ID"), AOpening.OperatorID);
    insert.setParam(QStringLiteral("BOOTH_ID"), AOpening.BoothID);
    insert.setParam(QStringLiteral("LAST_CDR_ID"), AOpening.Mark.Stored());
    insert.setParam(QStringLiteral("START_DATE"), AOpening.StartDate);
    insert.setParam(QStringLiteral("BOOTH_NUM"), AOpening.BoothNum);
    insert.exec();
    // The row count decides, not the returned id: when the booth was taken nothing was inserted
    // and the id has no meaning.
    const bool opened = insert.rowsAffected() > 0;
    insert.next();
    const qint32 id = insert.value(0).toInt();
    insert.close();
    write.commit();
    if (!opened)
        return std::nullopt;
    return id;
}

std::optional<TLedgerSession> TSessionLedger::Session(qint32 ASessionID) const
{
    const QList<TLedgerSession> found =
        Sessions(FDatabase, QStringLiteral("WHERE SESSION_ID = :ASessionID"), QStringLiteral("ASessionID"), ASessionID);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<TLedgerSession> TSessionLedger::OpenSessionOfBooth(qint32 ABoothID) const
{
    // Should a booth have more than one open session, the newest is taken: of 40 and 57, session
    // 57.
    const QList<TLedgerSession> found = Sessions(
        FDatabase, QStringLiteral("WHERE BOOTH_ID = :ABoothID AND STOP_DATE IS NULL ORDER BY SESSION_ID DESC"),
        QStringLiteral("ABoothID"), ABoothID);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<TLedgerSession> TSessionLedger::OpenSessions() const
{
    return Sessions(FDatabase, QStringLiteral("WHERE STOP_DATE IS NULL ORDER BY SESSION_ID"), QString(), 0);
}

// False covers three cases alike: the session is gone, is stopped already, or holds a call. The
// tests are part of the DELETE, so a caller need not look for calls first.
bool TSessionLedger::Forget(qint32 ASessionID)
{
    db::Transaction write(FDatabase, db::Transaction::WriteCommitted);
    db::Query remove(FDatabase, write);
    remove.setSql(QStringLiteral("DELETE FROM SESSIONS WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"
                                 " AND NOT EXISTS (SELECT 1 FROM CALLS WHERE CALLS.SESSION_ID = :ASessionID)"));
    remove.setParam(QStringLiteral("ASessionID"), ASessionID);
    remove.exec();
    const bool removed = remove.rowsAffected() > 0;
    write.commit();
    return removed;
}

bool TSessionLedger::TakeDeposit(qint32 ASessionID, qint32 AOperatorID, double AAmountLocal,
                                 const QString& ACurrencyCode)
{
    return CounterMoney::StoreDeposit(FDatabase, ASessionID, AOperatorID, AAmountLocal, ACurrencyCode);
}

double TSessionLedger::Deposits(qint32 ASessionID) const
{
    return CounterMoney::SessionDeposits(FDatabase, ASessionID);
}

// Claims the stop by writing this connection's number on the open row. Say connection 12 holds the
// claim and 15 asks: while 12 is attached no row matches and 15 gets AskedElsewhere; once 12 is
// gone the same update succeeds for 15. Connection 12 itself may ask again and gets Asked, so a
// stop that failed halfway can be repeated.
TStopAsk TSessionLedger::AskStop(qint32 ASessionID)
{
    // A new transaction matters here as well: Firebird freezes the MON$ tables at their first use
    // in a transaction, so an older one could still list a counter that has since gone.
    db::Transaction write(FDatabase, db::Transaction::WriteCommitted);
    db::Query claim(FDatabase, write);
    // A claim whose attachment is gone was left by a counter that ended before it
    // finished: its stop is anybody's to finish.
    claim.setSql(QStringLiteral(
        "UPDATE SESSIONS SET STOP_ASKED = 1, STOP_CLAIM = CURRENT_CONNECTION"
        " WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"
        " AND (STOP_CLAIM IS NULL OR STOP_CLAIM = CURRENT_CONNECTION"
        " OR NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID = SESSIONS.STOP_CLAIM))"));
    claim.setParam(QStringLiteral("ASessionID"), ASessionID);
    claim.exec();
    const bool claimed = claim.rowsAffected() > 0;
    write.commit();
    if (claimed)
        return TStopAsk::Asked;
    // No row updated does not say why, so the session is read again after the commit. A missing
    // row counts as stopped, as a closed one does.
    const std::optional<TLedgerSession> session = Session(ASessionID);
    return session && session->Open ? TStopAsk::AskedElsewhere : TStopAsk::StoppedElsewhere;
}

bool TSessionLedger::IsOpenForStop(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID,
                                   qint32 ABoothID)
{
    // Zero is the id of a stop that has no session row yet, so there is nothing to look up.
    if (ASessionID == 0)
        return false;
    db::Query find(ADatabase, ATransaction);
    // The booth has to match too: an open session of another booth is not accepted for this stop.
    find.setSql(QStringLiteral("SELECT SESSION_ID FROM SESSIONS WHERE SESSION_ID = :ASessionID"
                               " AND BOOTH_ID = :ABoothID AND STOP_DATE IS NULL"));
    find.setParam(QStringLiteral("ASessionID"), ASessionID);
    find.setParam(QStringLiteral("ABoothID"), ABoothID);
    find.exec();
    const bool found = find.next();
    find.close();
    return found;
}

// Writes a session that was never open in the table: start, stop and totals arrive in one row,
// with an id from the same generator as Open. The id is returned within the caller's transaction,
// so that rows can be tied to it before the commit.
qint32 TSessionLedger::InsertStopped(db::Database& ADatabase, db::Transaction& ATransaction, const TSessionStop& AStop)
{
    db::Query insert(ADatabase, ATransaction);
    insert.setSql(QStringLiteral(
        "INSERT INTO SESSIONS(SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL, STOPPED_BY) VALUES (GEN_ID(GEN_SESSION_ID, 1), :OPERATOR_ID,"
        " :BOOTH_ID, :LAST_CDR_ID, :START_DATE, :STOP_DATE, :NUM_CALLS, :BOOTH_NUM, :TOTAL_COST_EURO,"
        " :TOTAL_COST_LOCAL, :STOPPED_BY) RETURNING SESSION_ID"));
    insert.setParam(QStringLiteral("OPERATOR_ID"), AStop.OperatorID);
    insert.setParam(QStringLiteral("BOOTH_ID"), AStop.BoothID);
    insert.setParam(QStringLiteral("LAST_CDR_ID"), AStop.Mark.Stored());
    insert.setParam(QStringLiteral("START_DATE"), AStop.StartDate);
    insert.setParam(QStringLiteral("STOP_DATE"), AStop.StopDate);
    insert.setParam(QStringLiteral("NUM_CALLS"), AStop.NumCalls);
    insert.setParam(QStringLiteral("BOOTH_NUM"), AStop.BoothNum);
    insert.setParam(QStringLiteral("TOTAL_COST_EURO"), AStop.TotalEuro);
    insert.setParam(QStringLiteral("TOTAL_COST_LOCAL"), AStop.TotalLocal);
    insert.setParam(QStringLiteral("STOPPED_BY"), AStop.StoppedBy ? QVariant(*AStop.StoppedBy) : QVariant());
    insert.exec();
    insert.next();
    const qint32 id = insert.value(0).toInt();
    insert.close();
    return id;
}

// Writes the stop's figures over the open row. The totals replace what is there, so the test on
// STOP_DATE is what keeps a second stop from overwriting the first. LAST_CDR_ID is left as the
// opening set it; AStop.Mark is not used here.
bool TSessionLedger::CloseStopped(db::Database& ADatabase, db::Transaction& ATransaction, const TSessionStop& AStop)
{
    db::Query update(ADatabase, ATransaction);
    // The start is chosen in this order: a marker start gives way to AStop.StartDate; a first call
    // before the start moves it back; otherwise it stays. With a start of 10:00, a first call at
    // 09:58 gives 09:58 and one at 10:03 leaves 10:00. The marker has to be tested first: no call
    // is earlier than 1970, so the later branches would keep it.
    update.setSql(QStringLiteral("UPDATE SESSIONS SET STOP_DATE = :STOP_DATE, NUM_CALLS = :NUM_CALLS,"
                                 " TOTAL_COST_EURO = :TOTAL_COST_EURO, TOTAL_COST_LOCAL = :TOTAL_COST_LOCAL,"
                                 " STOPPED_BY = :STOPPED_BY,"
                                 " START_DATE = CASE WHEN START_DATE = CAST(:UNKNOWN_START AS TIMESTAMP)"
                                 " THEN CAST(:START_DATE AS TIMESTAMP)"
                                 " WHEN CAST(:FIRST_CALL AS TIMESTAMP) < START_DATE"
                                 " THEN CAST(:FIRST_CALL AS TIMESTAMP) ELSE START_DATE END"
                                 " WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"));
    update.setParam(QStringLiteral("STOP_DATE"), AStop.StopDate);
    update.setParam(QStringLiteral("UNKNOWN_START"), UnknownSessionStart());
    update.setParam(QStringLiteral("START_DATE"), AStop.StartDate);
    // Null when no call was billed (every one held aside): the start stays.
    update.setParam(QStringLiteral("FIRST_CALL"), AStop.FirstCall.isValid() ? QVariant(AStop.FirstCall) : QVariant());
    update.setParam(QStringLiteral("NUM_CALLS"), AStop.NumCalls);
    update.setParam(QStringLiteral("TOTAL_COST_EURO"), AStop.TotalEuro);
    update.setParam(QStringLiteral("TOTAL_COST_LOCAL"), AStop.TotalLocal);
    update.setParam(QStringLiteral("STOPPED_BY"), AStop.StoppedBy ? QVariant(*AStop.StoppedBy) : QVariant());
    update.setParam(QStringLiteral("ASessionID"), AStop.SessionID);
    update.exec();
    return update.rowsAffected() > 0;
}

void TSessionLedger::DeleteEmpty(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID)
{
    // Only an open session that holds no call: deleting a session deletes its calls with it.
    db::Query remove(ADatabase, ATransaction);
    // A transaction sees its own rows, so calls the caller has inserted in it already protect the
    // session from this delete.
    remove.setSql(QStringLiteral("DELETE FROM SESSIONS WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"
                                 " AND NOT EXISTS (SELECT 1 FROM CALLS WHERE CALLS.SESSION_ID = :ASessionID)"));
    remove.setParam(QStringLiteral("ASessionID"), ASessionID);
    remove.exec();
}

void TSessionLedger::AddBilledHeldCall(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID)
{
    // Added in the billing order, selling, fee and VAT, as the stop sums its calls
    // (AddToTotals): the session's totals stay the sum of its rows.
    db::Query session(ADatabase, ATransaction);
    // The session is found through the held call's own SESSION_ID, and a null count or total
    // starts from 0: with no total yet, 1.20 + 0.10 + 0.26 gives 1.56. The prices are read from
    // the HELD_CALLS row, so they must be on it before this runs. Each run adds the call once
    // more, so the caller runs it once for a call.
    session.setSql(QStringLiteral(
        "UPDATE SESSIONS SET NUM_CALLS = COALESCE(NUM_CALLS, 0) + 1,"
        " TOTAL_COST_EURO = (SELECT COALESCE(SESSIONS.TOTAL_COST_EURO, 0) + SELLING_PRICE_EURO + CONNECTION_FEE_EURO"
        " + VAT_EURO FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID),"
        " TOTAL_COST_LOCAL = (SELECT COALESCE(SESSIONS.TOTAL_COST_LOCAL, 0) + SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL"
        " + VAT_LOCAL FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID)"
        " WHERE SESSION_ID = (SELECT SESSION_ID FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID)"));
    session.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    session.exec();
}

bool TSessionLedger::NumberInvoice(db::Database& ADatabase, db::Transaction& ATransaction, qint32 ASessionID)
{
    db::Query number(ADatabase, ATransaction);
    // The null test keeps a reprint from drawing a new number. A generator is not rolled back with
    // its transaction, so a number drawn in one that is undone is not given again.
    number.setSql(QStringLiteral("update SESSIONS set INVOICE_NO = next value for GEN_INVOICE_NO"
                                 " where SESSION_ID = :SESSION_ID and INVOICE_NO is null"));
    number.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    number.exec();
    return number.rowsAffected() == 1;
}

bool TSessionLedger::Pay(const TPayment& APayment)
{
    try {
        CounterMoney::StorePayment(FDatabase, APayment);
    } catch (const db::DatabaseError& failure) {
        // Just the duplicate key means that the session was paid already. Any other failure is
        // thrown on, so that a lost connection is not mistaken for a payment taken elsewhere.
        if (db::isDuplicateKey(failure))
            return false;
        throw;
    }
    return true;
}

// Without a session there is no "paid already" to answer, so unlike Pay a duplicate key is not
// turned into a result here: any failure reaches the caller.
int TSessionLedger::SellAtCounter(const TPayment& APayment)
{
    Q_ASSERT(APayment.SessionID == 0);
    return CounterMoney::StorePayment(FDatabase, APayment);
}

bool TSessionLedger::Paid(qint32 ASessionID) const
{
    return CounterMoney::SessionPaid(FDatabase, ASessionID);
}

// The payment may have changed since CorrectablePayment was read for the window, so this answer,
// not the amount shown there, tells whether money may be handed back.
TCorrectionResult TSessionLedger::Correct(const TPaymentCorrection& ACorrection)
{
    return PaymentCorrections::Store(FDatabase, ACorrection);
}

std::optional<TCorrectablePayment> TSessionLedger::CorrectablePayment(int APaymentID) const
{
    return PaymentCorrections::Payment(FDatabase, APaymentID);
}
