#include "booths/stopStore.h"

#include "booths/callKey.h"
#include "booths/columnWidths.h"
#include "booths/heldCalls.h"
#include "booths/pendingStop.h"
#include "booths/storedCalls.h"
#include "service/timeZone.h"
#include "shop/sessionLedger.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QSet>
#include <QTime>

namespace {

constexpr int SecondsPerDay = 24 * 3600;

// The _R columns are times of day: a length of a day or more has no such form.
QVariant TimeOfLength(int ASeconds)
{
    if (ASeconds < 0 || ASeconds >= SecondsPerDay)
        return QVariant(QMetaType(QMetaType::QTime));
    return QTime(0, 0).addSecs(ASeconds);
}

struct TKeyedRow
{
    const TCallRow* Row;
    QString Key;
};

struct THeldRow
{
    const TCallRow* Row;
    QString Key;
    THeldReason Reason;
};

// The stop's rows in its order with their keys, split into those to store, those to hold,
// and the session that holds the first of the others.
struct TStopRows
{
    QList<TKeyedRow> Fresh;
    QList<THeldRow> Held;
    int Skipped = 0;
    int HolderSessionID = 0;
};

TRental RentalOf(const TPendingStop& AStop)
{
    return {WallTimeInstant(AStop.StartDate), AStop.StopDate, AStop.ServiceClockAhead};
}

TStopRows SplitRows(db::Database& ADatabase, db::Transaction& ATransaction, const TPendingStop& AStop,
                    THeldCalls& AHeld)
{
    TStoredCalls stored(ADatabase, ATransaction);
    const TRental rental = RentalOf(AStop);
    TStopRows split;
    QSet<QString> seen;
    for (const TCallRow& row : AStop.Rows) {
        const QString key = CallKey(AStop.BoothID, row.ConnectTime, row.CalledNum, row.CallLengthS, row.Occurrence);
        // A reply's entries are numbered apart (TCallItem::Occurrence): one key twice is one call.
        if (seen.contains(key)) {
            ++split.Skipped;
            continue;
        }
        seen.insert(key);
        int holder = stored.SessionOf(key);
        if (holder == 0)
            holder = AHeld.SessionOf(key);
        if (holder != 0) {
            ++split.Skipped;
            if (split.HolderSessionID == 0)
                split.HolderSessionID = holder;
            continue;
        }
        if (const THeldReason reason = ImplausibleCall(row, rental); reason != THeldReason::None)
            split.Held.append({&row, key, reason});
        else
            split.Fresh.append({&row, key});
    }
    return split;
}

struct TSessionFigures
{
    int NumCalls = 0;
    double TotalEuro = 0;
    double TotalLocal = 0;
    QDateTime FirstCall;   // the earliest connect time of the calls stored
    QDateTime LastCall;    // the latest
};

// A rental covers every call billed to it: a start guessed later than a call (a booth
// that ran without a session of ours) or a stop earlier than one moves out to it.
TSessionStop SessionStop(const TPendingStop& AStop, const TSessionFigures& AFigures)
{
    TSessionStop stop;
    stop.SessionID = AStop.SessionID;
    stop.BoothID = AStop.BoothID;
    stop.BoothNum = ColumnWidth::Fit(AStop.BoothNum, ColumnWidth::BoothNum);
    stop.OperatorID = AStop.OperatorID;
    stop.StoppedBy = AStop.StoppedBy;
    stop.Mark = AStop.LastCDRID;
    stop.StartDate = AStop.StartDate;
    if (!stop.StartDate.isValid() || (AFigures.FirstCall.isValid() && AFigures.FirstCall < stop.StartDate))
        stop.StartDate = AFigures.FirstCall;
    stop.StopDate = AStop.StopDate.isValid() && AFigures.LastCall > AStop.StopDate ? AFigures.LastCall : AStop.StopDate;
    if (!stop.StartDate.isValid())
        stop.StartDate = stop.StopDate;
    stop.FirstCall = AFigures.FirstCall;
    stop.NumCalls = AFigures.NumCalls;
    stop.TotalEuro = AFigures.TotalEuro;
    stop.TotalLocal = AFigures.TotalLocal;
    return stop;
}

// The session's figures are those of the calls stored under it now, summed in the billing
// order, so its totals equal the sum of its rows also when some calls were skipped.
TSessionFigures FiguresOf(const QList<TKeyedRow>& ARows)
{
    TSessionFigures figures;
    for (const TKeyedRow& keyed : ARows) {
        ++figures.NumCalls;
        AddToTotals(*keyed.Row, figures.TotalEuro, figures.TotalLocal);
        const QDateTime connect = keyed.Row->ConnectTime;
        if (connect.isValid() && (!figures.FirstCall.isValid() || connect < figures.FirstCall))
            figures.FirstCall = connect;
        if (connect.isValid() && (!figures.LastCall.isValid() || connect > figures.LastCall))
            figures.LastCall = connect;
    }
    return figures;
}

void InsertCalls(db::Database& ADatabase, db::Transaction& ATransaction, const QList<TKeyedRow>& ARows, int ASessionID)
{
    db::Query insert(ADatabase, ATransaction);
    insert.setSql(QStringLiteral(
        "INSERT INTO CALLS(CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
        " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO,"
        " PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, CALL_KEY)"
        " VALUES (NEXT VALUE FOR GEN_CALL_ID, :ASessionID, :CALLED_NUM, :CONNECT_TIME, :CALL_LENGTH_S,"
        " :CALL_LENGTH_R, :BILL_LENGTH_S, :BILL_LENGTH_R, :ROUTE_NAME, :PURCHASING_PRICE_EURO, :SELLING_PRICE_EURO,"
        " :CONNECTION_FEE_EURO, :PURCHASING_PRICE_LOCAL, :SELLING_PRICE_LOCAL, :CONNECTION_FEE_LOCAL, :VAT_EURO,"
        " :VAT_LOCAL, :CALL_KEY)"));
    insert.prepare();
    insert.setParam(QStringLiteral("ASessionID"), ASessionID);
    for (const TKeyedRow& keyed : ARows) {
        const TCallRow& row = *keyed.Row;
        insert.setParam(QStringLiteral("CALLED_NUM"), ColumnWidth::Fit(row.CalledNum, ColumnWidth::CalledNum));
        insert.setParam(QStringLiteral("CONNECT_TIME"), row.ConnectTime);
        insert.setParam(QStringLiteral("CALL_LENGTH_S"), row.CallLengthS);
        insert.setParam(QStringLiteral("CALL_LENGTH_R"), TimeOfLength(row.CallLengthS));
        insert.setParam(QStringLiteral("BILL_LENGTH_S"), row.BillLengthS);
        insert.setParam(QStringLiteral("BILL_LENGTH_R"), TimeOfLength(row.BillLengthS));
        insert.setParam(QStringLiteral("ROUTE_NAME"), ColumnWidth::Fit(row.RouteName, ColumnWidth::RouteName));
        insert.setParam(QStringLiteral("PURCHASING_PRICE_EURO"), row.PurchasingPriceEuro);
        insert.setParam(QStringLiteral("SELLING_PRICE_EURO"), row.SellingPriceEuro);
        insert.setParam(QStringLiteral("CONNECTION_FEE_EURO"), row.ConnectionFeeEuro);
        insert.setParam(QStringLiteral("PURCHASING_PRICE_LOCAL"), row.PurchasingPriceLocal);
        insert.setParam(QStringLiteral("SELLING_PRICE_LOCAL"), row.SellingPriceLocal);
        insert.setParam(QStringLiteral("CONNECTION_FEE_LOCAL"), row.ConnectionFeeLocal);
        insert.setParam(QStringLiteral("VAT_EURO"), row.VatEuro);
        insert.setParam(QStringLiteral("VAT_LOCAL"), row.VatLocal);
        insert.setParam(QStringLiteral("CALL_KEY"), keyed.Key);
        insert.exec();
    }
}

TStoredStop StoreOnce(db::Database& ADatabase, const TPendingStop& AStop)
{
    // Its own transaction, never the shared update one: another window's post commits
    // that one, which would store half a stop.
    db::Transaction transaction(ADatabase, db::Transaction::WriteSnapshot);
    TStoredStop stored;
    const bool open = TSessionLedger::IsOpenForStop(ADatabase, transaction, AStop.SessionID, AStop.BoothID);
    THeldCalls held(ADatabase, transaction);
    const TStopRows rows = SplitRows(ADatabase, transaction, AStop, held);
    stored.CallsSkipped = rows.Skipped;
    if (rows.Fresh.isEmpty() && rows.Held.isEmpty()) {
        // Without calls, or with calls all billed already: the booth's own session holds nothing.
        if (open)
            TSessionLedger::DeleteEmpty(ADatabase, transaction, AStop.SessionID);
        stored.AlreadyStored = !AStop.Rows.isEmpty();
        stored.SessionUnknown = !open && !stored.AlreadyStored;
        stored.SessionID = stored.AlreadyStored ? rows.HolderSessionID : (open ? AStop.SessionID : 0);
        transaction.commit();
        return stored;
    }
    const TSessionFigures figures = FiguresOf(rows.Fresh);
    const TSessionStop stop = SessionStop(AStop, figures);
    if (open) {
        stored.SessionID = AStop.SessionID;
        // Found open in this transaction's snapshot: a counter that closed it since is a
        // conflict, and the store runs again.
        if (!TSessionLedger::CloseStopped(ADatabase, transaction, stop))
            throw db::DatabaseError::writeConflict(QStringLiteral("The session was stopped meanwhile."));
    } else {
        stored.SessionID = TSessionLedger::InsertStopped(ADatabase, transaction, stop);
        stored.NewSession = true;
    }
    InsertCalls(ADatabase, transaction, rows.Fresh, stored.SessionID);
    stored.CallsStored = figures.NumCalls;
    for (const THeldRow& row : rows.Held) {
        held.Hold(*row.Row, row.Key, row.Reason, stored.SessionID);
        stored.Held.append(row.Reason);
    }
    transaction.commit();
    return stored;
}

} // namespace

TStoredStop StoreStop(db::Database& ADatabase, const TPendingStop& AStop)
{
    try {
        return StoreOnce(ADatabase, AStop);
    } catch (const db::DatabaseError& failure) {
        if (!db::isWriteConflict(failure))
            throw;
    }
    // The other writer's rows are committed by now, or this fails again and the caller
    // keeps the stop to store later: a new snapshot sees them and skips them.
    return StoreOnce(ADatabase, AStop);
}
