/*
 * Looks up and inserts rows of HELD_CALLS through two statements, prepared once on the caller's
 * database and transaction. SessionOf() finds the holder of a call key, and Hold() writes a priced
 * call with its reason and session. Neither commits, so a held row stands or falls with the
 * caller's transaction. Hold() does no look-up of its own: whether the key is already held is for
 * the caller to ask first.
 */
#include "booths/heldCalls.h"

#include "booths/callPricing.h"
#include "booths/columnWidths.h"

#include <cmath>

namespace {

// The database refuses an infinity: a cost held as no finite amount keeps 0 in its place, and
// its reason says why (the euro figure the service sent is kept whenever it is finite).
double Storable(double AAmount)
{
    // NaN becomes 0 as both infinities do; a finite negative cost such as -0.5 is kept as it is.
    return std::isfinite(AAmount) ? AAmount : 0;
}

} // namespace

THeldCalls::THeldCalls(db::Database& ADatabase, db::Transaction& ATransaction)
    : FFind(ADatabase, ATransaction), FHold(ADatabase, ATransaction)
{
    FFind.setSql(QStringLiteral("SELECT SESSION_ID FROM HELD_CALLS WHERE CALL_KEY = :AKey"));
    FFind.prepare();
    // The generator gives HELD_CALL_ID and the database's clock HELD_AT, so Hold() binds neither.
    // Every other column has a parameter that Hold() must set under the same name.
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
    // Ends this result, so that the prepared statement can run again for the next key.
    FFind.close();
    return session;
}

void THeldCalls::Hold(const TCallRow& ACall, const QString& AKey, THeldReason AReason, int ASessionID)
{
    FHold.setParam(QStringLiteral("ASessionID"), ASessionID);
    FHold.setParam(QStringLiteral("CALL_KEY"), AKey);
    // Kept as the enum's number: renumbering THeldReason would change what rows already stored
    // mean.
    FHold.setParam(QStringLiteral("REASON"), int(AReason));
    FHold.setParam(QStringLiteral("CALLED_NUM"), ColumnWidth::Fit(ACall.CalledNum, ColumnWidth::CalledNum));
    FHold.setParam(QStringLiteral("CONNECT_TIME"), ACall.ConnectTime);
    FHold.setParam(QStringLiteral("CALL_LENGTH_S"), ACall.CallLengthS);
    FHold.setParam(QStringLiteral("BILL_LENGTH_S"), ACall.BillLengthS);
    FHold.setParam(QStringLiteral("ROUTE_NAME"), ColumnWidth::Fit(ACall.RouteName, ColumnWidth::RouteName));
    // ImplausibleCall() holds a call when either purchasing price is not finite, so such a value
    // does arrive here.
    FHold.setParam(QStringLiteral("PURCHASING_PRICE_EURO"), Storable(ACall.PurchasingPriceEuro));
    FHold.setParam(QStringLiteral("PURCHASING_PRICE_LOCAL"), Storable(ACall.PurchasingPriceLocal));
    FHold.setParam(QStringLiteral("SELLING_PRICE_EURO"), ACall.SellingPriceEuro);
    FHold.setParam(QStringLiteral("SELLING_PRICE_LOCAL"), ACall.SellingPriceLocal);
    FHold.setParam(QStringLiteral("CONNECTION_FEE_EURO"), ACall.ConnectionFeeEuro);
    FHold.setParam(QStringLiteral("CONNECTION_FEE_LOCAL"), ACall.ConnectionFeeLocal);
    FHold.setParam(QStringLiteral("VAT_EURO"), ACall.VatEuro);
    FHold.setParam(QStringLiteral("VAT_LOCAL"), ACall.VatLocal);
    FHold.exec();
}
