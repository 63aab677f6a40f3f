#include "booths/stopStore.h"

#include "booths/pendingStop.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QTime>

namespace {

constexpr int SecondsPerDay = 24 * 3600;
// CALLS.CALLED_NUM holds this many characters. The number comes from the service: a longer
// one would fail the write on every retry, and the stop's calls could never be stored.
constexpr int CalledNumWidth = 40;

// The _R columns are times of day: a length of a day or more has no such form.
QVariant TimeOfLength(int ASeconds)
{
    if (ASeconds < 0 || ASeconds >= SecondsPerDay)
        return QVariant(QMetaType(QMetaType::QTime));
    return QTime(0, 0).addSecs(ASeconds);
}

bool OpenSessionOfBooth(db::Database& ADatabase, db::Transaction& ATransaction, const TPendingStop& AStop)
{
    if (AStop.SessionID == 0)
        return false;
    db::Query find(ADatabase, ATransaction);
    find.setSql(QStringLiteral("SELECT SESSION_ID FROM SESSIONS WHERE SESSION_ID = :ASessionID"
                               " AND BOOTH_ID = :ABoothID AND STOP_DATE IS NULL"));
    find.setParam(QStringLiteral("ASessionID"), AStop.SessionID);
    find.setParam(QStringLiteral("ABoothID"), AStop.BoothID);
    find.exec();
    const bool found = find.next();
    find.close();
    return found;
}

int NewSessionID(db::Database& ADatabase, db::Transaction& ATransaction)
{
    db::Query next(ADatabase, ATransaction);
    next.setSql(QStringLiteral("SELECT GEN_ID(GEN_SESSION_ID, 1) AS SESSION_ID FROM RDB$DATABASE"));
    next.exec();
    next.next();
    const int id = next.value(0).toInt();
    next.close();
    return id;
}

// A booth stopped without an open session of its own (its start could not store one):
// the session is made now, so its calls are billed under it and never under another's.
void InsertSession(db::Database& ADatabase, db::Transaction& ATransaction, const TPendingStop& AStop, int ASessionID)
{
    QDateTime start = AStop.StartDate;
    for (const TCallItem& call : AStop.Calls)
        if (!start.isValid() || call.ConnectTime < start)
            start = call.ConnectTime;
    if (!start.isValid())
        start = AStop.StopDate;
    db::Query insert(ADatabase, ATransaction);
    insert.setSql(QStringLiteral(
        "INSERT INTO SESSIONS(SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) VALUES (:SESSION_ID, :OPERATOR_ID, :BOOTH_ID, :LAST_CDR_ID,"
        " :START_DATE, :STOP_DATE, :NUM_CALLS, :BOOTH_NUM, :TOTAL_COST_EURO, :TOTAL_COST_LOCAL)"));
    insert.setParam(QStringLiteral("SESSION_ID"), ASessionID);
    insert.setParam(QStringLiteral("OPERATOR_ID"), AStop.OperatorID);
    insert.setParam(QStringLiteral("BOOTH_ID"), AStop.BoothID);
    insert.setParam(QStringLiteral("LAST_CDR_ID"), AStop.LastCDRID);
    insert.setParam(QStringLiteral("START_DATE"), start);
    insert.setParam(QStringLiteral("STOP_DATE"), AStop.StopDate);
    insert.setParam(QStringLiteral("NUM_CALLS"), int(AStop.Calls.size()));
    insert.setParam(QStringLiteral("BOOTH_NUM"), AStop.BoothNum);
    insert.setParam(QStringLiteral("TOTAL_COST_EURO"), AStop.TotalEuro);
    insert.setParam(QStringLiteral("TOTAL_COST_LOCAL"), AStop.TotalLocal);
    insert.exec();
}

void CloseSession(db::Database& ADatabase, db::Transaction& ATransaction, const TPendingStop& AStop)
{
    db::Query update(ADatabase, ATransaction);
    update.setSql(QStringLiteral("UPDATE SESSIONS SET STOP_DATE = :STOP_DATE, NUM_CALLS = :NUM_CALLS,"
                                 " TOTAL_COST_EURO = :TOTAL_COST_EURO, TOTAL_COST_LOCAL = :TOTAL_COST_LOCAL"
                                 " WHERE SESSION_ID = :ASessionID"));
    update.setParam(QStringLiteral("STOP_DATE"), AStop.StopDate);
    update.setParam(QStringLiteral("NUM_CALLS"), int(AStop.Calls.size()));
    update.setParam(QStringLiteral("TOTAL_COST_EURO"), AStop.TotalEuro);
    update.setParam(QStringLiteral("TOTAL_COST_LOCAL"), AStop.TotalLocal);
    update.setParam(QStringLiteral("ASessionID"), AStop.SessionID);
    update.exec();
}

void DeleteSession(db::Database& ADatabase, db::Transaction& ATransaction, int ASessionID)
{
    db::Query remove(ADatabase, ATransaction);
    remove.setSql(QStringLiteral("DELETE FROM SESSIONS WHERE SESSION_ID = :ASessionID AND STOP_DATE IS NULL"));
    remove.setParam(QStringLiteral("ASessionID"), ASessionID);
    remove.exec();
}

void InsertCalls(db::Database& ADatabase, db::Transaction& ATransaction, const TPendingStop& AStop, int ASessionID)
{
    db::Query insert(ADatabase, ATransaction);
    insert.setSql(QStringLiteral(
        "INSERT INTO CALLS(CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
        " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO,"
        " PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
        " VALUES (NEXT VALUE FOR GEN_CALL_ID, :ASessionID, :CALLED_NUM, :CONNECT_TIME, :CALL_LENGTH_S,"
        " :CALL_LENGTH_R, :BILL_LENGTH_S, :BILL_LENGTH_R, :ROUTE_NAME, :PURCHASING_PRICE_EURO, :SELLING_PRICE_EURO,"
        " :CONNECTION_FEE_EURO, :PURCHASING_PRICE_LOCAL, :SELLING_PRICE_LOCAL, :CONNECTION_FEE_LOCAL, :VAT_EURO,"
        " :VAT_LOCAL)"));
    insert.prepare();
    insert.setParam(QStringLiteral("ASessionID"), ASessionID);
    for (const TCallRow& row : AStop.Rows) {
        insert.setParam(QStringLiteral("CALLED_NUM"), row.CalledNum.left(CalledNumWidth));
        insert.setParam(QStringLiteral("CONNECT_TIME"), row.ConnectTime);
        insert.setParam(QStringLiteral("CALL_LENGTH_S"), row.CallLengthS);
        insert.setParam(QStringLiteral("CALL_LENGTH_R"), TimeOfLength(row.CallLengthS));
        insert.setParam(QStringLiteral("BILL_LENGTH_S"), row.BillLengthS);
        insert.setParam(QStringLiteral("BILL_LENGTH_R"), TimeOfLength(row.BillLengthS));
        insert.setParam(QStringLiteral("ROUTE_NAME"), row.RouteName);
        insert.setParam(QStringLiteral("PURCHASING_PRICE_EURO"), row.PurchasingPriceEuro);
        insert.setParam(QStringLiteral("SELLING_PRICE_EURO"), row.SellingPriceEuro);
        insert.setParam(QStringLiteral("CONNECTION_FEE_EURO"), row.ConnectionFeeEuro);
        insert.setParam(QStringLiteral("PURCHASING_PRICE_LOCAL"), row.PurchasingPriceLocal);
        insert.setParam(QStringLiteral("SELLING_PRICE_LOCAL"), row.SellingPriceLocal);
        insert.setParam(QStringLiteral("CONNECTION_FEE_LOCAL"), row.ConnectionFeeLocal);
        insert.setParam(QStringLiteral("VAT_EURO"), row.VatEuro);
        insert.setParam(QStringLiteral("VAT_LOCAL"), row.VatLocal);
        insert.exec();
    }
}

} // namespace

TStoredStop StoreStop(db::Database& ADatabase, const TPendingStop& AStop)
{
    // Its own transaction, never the shared update one: another window's post commits
    // that one, which would store half a stop.
    db::Transaction transaction(ADatabase, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")});
    TStoredStop stored;
    const bool open = OpenSessionOfBooth(ADatabase, transaction, AStop);
    if (AStop.Calls.isEmpty()) {
        if (open)
            DeleteSession(ADatabase, transaction, AStop.SessionID);
        stored.SessionUnknown = !open;
        stored.SessionID = open ? AStop.SessionID : 0;
        transaction.commit();
        return stored;
    }
    if (open) {
        stored.SessionID = AStop.SessionID;
        CloseSession(ADatabase, transaction, AStop);
    } else {
        stored.SessionID = NewSessionID(ADatabase, transaction);
        stored.NewSession = true;
        InsertSession(ADatabase, transaction, AStop, stored.SessionID);
    }
    InsertCalls(ADatabase, transaction, AStop, stored.SessionID);
    transaction.commit();
    return stored;
}
