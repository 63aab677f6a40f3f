#include "booths/heldCalls.h"

#include "booths/callPricing.h"
#include "booths/columnWidths.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

namespace {

constexpr int Billed = 1;
constexpr int Dismissed = 2;

const QStringList Write = {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")};

// Takes the decision if nobody took one: the conditional update's row count tells.
void Decide(db::Database& ADatabase, db::Transaction& ATransaction, int AHeldCallID, int ADecision, int AOperatorID,
            const QVariant& ACallID)
{
    db::Query decide(ADatabase, ATransaction);
    decide.setSql(QStringLiteral("UPDATE HELD_CALLS SET DECISION = :ADecision, DECIDED_BY = :AOperatorID,"
                                 " DECIDED_AT = CURRENT_TIMESTAMP, CALL_ID = :ACallID"
                                 " WHERE HELD_CALL_ID = :AHeldCallID AND DECISION IS NULL"));
    decide.setParam(QStringLiteral("ADecision"), ADecision);
    decide.setParam(QStringLiteral("AOperatorID"), AOperatorID);
    decide.setParam(QStringLiteral("ACallID"), ACallID);
    decide.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    decide.exec();
    if (decide.rowsAffected() != 1)
        throw EHeldCallDecided(
            QCoreApplication::translate("THeldCalls", "This call was billed or dismissed meanwhile; the list shows it now.")
                .toStdString());
}

int NextCallID(db::Database& ADatabase, db::Transaction& ATransaction)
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

THeldCalls::THeldCalls(db::Database& ADatabase, db::Transaction& ATransaction)
    : FFind(ADatabase, ATransaction), FHold(ADatabase, ATransaction)
{
    FFind.setSql(QStringLiteral("SELECT SESSION_ID FROM HELD_CALLS WHERE CALL_KEY = :AKey"));
    FFind.prepare();
    FHold.setSql(QStringLiteral(
        "INSERT INTO HELD_CALLS(HELD_CALL_ID, SESSION_ID, CALL_KEY, REASON, HELD_AT, CALLED_NUM, CONNECT_TIME,"
        " CALL_LENGTH_S, BILL_LENGTH_S, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
        " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
        " VALUES (NEXT VALUE FOR GEN_HELD_CALL_ID, :ASessionID, :CALL_KEY, :REASON, CURRENT_TIMESTAMP, :CALLED_NUM,"
        " :CONNECT_TIME, :CALL_LENGTH_S, :BILL_LENGTH_S, :ROUTE_NAME, :PURCHASING_PRICE_EURO, :PURCHASING_PRICE_LOCAL,"
        " :SELLING_PRICE_EURO, :SELLING_PRICE_LOCAL, :CONNECTION_FEE_EURO, :CONNECTION_FEE_LOCAL, :VAT_EURO, :VAT_LOCAL)"));
    FHold.prepare();
}

int THeldCalls::SessionOf(const QString& AKey)
{
    FFind.setParam(QStringLiteral("AKey"), AKey);
    FFind.exec();
    const int session = FFind.next() ? FFind.value(0).toInt() : 0;
    FFind.close();
    return session;
}

void THeldCalls::Hold(const TCallRow& ACall, const QString& AKey, THeldReason AReason, int ASessionID)
{
    FHold.setParam(QStringLiteral("ASessionID"), ASessionID);
    FHold.setParam(QStringLiteral("CALL_KEY"), AKey);
    FHold.setParam(QStringLiteral("REASON"), int(AReason));
    FHold.setParam(QStringLiteral("CALLED_NUM"), ColumnWidth::Fit(ACall.CalledNum, ColumnWidth::CalledNum));
    FHold.setParam(QStringLiteral("CONNECT_TIME"), ACall.ConnectTime);
    FHold.setParam(QStringLiteral("CALL_LENGTH_S"), ACall.CallLengthS);
    FHold.setParam(QStringLiteral("BILL_LENGTH_S"), ACall.BillLengthS);
    FHold.setParam(QStringLiteral("ROUTE_NAME"), ColumnWidth::Fit(ACall.RouteName, ColumnWidth::RouteName));
    FHold.setParam(QStringLiteral("PURCHASING_PRICE_EURO"), ACall.PurchasingPriceEuro);
    FHold.setParam(QStringLiteral("PURCHASING_PRICE_LOCAL"), ACall.PurchasingPriceLocal);
    FHold.setParam(QStringLiteral("SELLING_PRICE_EURO"), ACall.SellingPriceEuro);
    FHold.setParam(QStringLiteral("SELLING_PRICE_LOCAL"), ACall.SellingPriceLocal);
    FHold.setParam(QStringLiteral("CONNECTION_FEE_EURO"), ACall.ConnectionFeeEuro);
    FHold.setParam(QStringLiteral("CONNECTION_FEE_LOCAL"), ACall.ConnectionFeeLocal);
    FHold.setParam(QStringLiteral("VAT_EURO"), ACall.VatEuro);
    FHold.setParam(QStringLiteral("VAT_LOCAL"), ACall.VatLocal);
    FHold.exec();
}

int UndecidedHeldCalls(db::Database& ADatabase, qint32 ABoothID)
{
    db::Transaction read(ADatabase, {QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("read_committed"),
                                     QStringLiteral("rec_version")});
    db::Query count(ADatabase, read);
    count.setSql(QStringLiteral("SELECT COUNT(*) FROM HELD_CALLS JOIN SESSIONS ON SESSIONS.SESSION_ID = HELD_CALLS.SESSION_ID"
                                " WHERE SESSIONS.BOOTH_ID = :ABoothID AND HELD_CALLS.DECISION IS NULL"));
    count.setParam(QStringLiteral("ABoothID"), ABoothID);
    count.exec();
    const int undecided = count.next() ? count.value(0).toInt() : 0;
    count.close();
    read.commit();
    return undecided;
}

void BillHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID)
{
    db::Transaction transaction(ADatabase, Write);
    const int callID = NextCallID(ADatabase, transaction);
    Decide(ADatabase, transaction, AHeldCallID, Billed, AOperatorID, callID);
    // The _R columns are times of day: a length outside a day has none.
    db::Query bill(ADatabase, transaction);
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
    // Added in the billing order, selling, fee and VAT, as the stop sums its calls
    // (AddToTotals): the session's totals stay the sum of its rows.
    db::Query session(ADatabase, transaction);
    session.setSql(QStringLiteral(
        "UPDATE SESSIONS SET NUM_CALLS = COALESCE(NUM_CALLS, 0) + 1,"
        " TOTAL_COST_EURO = (SELECT COALESCE(SESSIONS.TOTAL_COST_EURO, 0) + SELLING_PRICE_EURO + CONNECTION_FEE_EURO"
        " + VAT_EURO FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID),"
        " TOTAL_COST_LOCAL = (SELECT COALESCE(SESSIONS.TOTAL_COST_LOCAL, 0) + SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL"
        " + VAT_LOCAL FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID)"
        " WHERE SESSION_ID = (SELECT SESSION_ID FROM HELD_CALLS WHERE HELD_CALL_ID = :AHeldCallID)"));
    session.setParam(QStringLiteral("AHeldCallID"), AHeldCallID);
    session.exec();
    transaction.commit();
}

void DismissHeldCall(db::Database& ADatabase, int AHeldCallID, int AOperatorID)
{
    db::Transaction transaction(ADatabase, Write);
    Decide(ADatabase, transaction, AHeldCallID, Dismissed, AOperatorID, QVariant());
    transaction.commit();
}
