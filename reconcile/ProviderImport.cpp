/*
 * Takes a provider's file from its text to a stored reconciliation. Run parses the text before it
 * opens a transaction, so a file that does not fit touches no table. The days the records cover
 * set the range of calls and sessions loaded, Reconcile compares the three lists, and its totals
 * become one import row with the result lines under it. The result also stays in FResult for the
 * caller to show.
 */
#include "reconcile/ProviderImport.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "reconcile/ProviderFile.h"
#include "reconcile/ReconcileTr.h"

#include <QFileInfo>

namespace {

// A rental gap is bounded by the stop before it: the sessions read reach this far back.
constexpr int SessionsBeforeDays = 2;

// Gives the calls connected from AFrom up to, but not including, ATo. Booth and operator come from
// the call's session, as the join shows, and the connection fee is counted into the selling
// amount.
std::vector<TStoredCall> StoredCalls(db::Database& ADatabase, db::Transaction& ATransaction, const QDateTime& AFrom,
                                     const QDateTime& ATo)
{
    db::Query query(ADatabase, ATransaction);
    // The values are read by position below, so a change to the select list must be made in the
    // value indexes too.
    query.setSql(QStringLiteral(
        "select c.CALL_ID, c.SESSION_ID, s.OPERATOR_ID, s.BOOTH_NUM, s.BOOTH_ID, c.CALLED_NUM, c.CONNECT_TIME,"
        " c.CALL_LENGTH_S, c.PURCHASING_PRICE_EURO, c.SELLING_PRICE_EURO + c.CONNECTION_FEE_EURO as SELLING_EURO"
        " from CALLS c join SESSIONS s on s.SESSION_ID = c.SESSION_ID"
        " where c.CONNECT_TIME >= :AFrom and c.CONNECT_TIME < :ATo"));
    query.setParam(QStringLiteral("AFrom"), AFrom);
    query.setParam(QStringLiteral("ATo"), ATo);
    query.exec();
    std::vector<TStoredCall> calls;
    while (query.next()) {
        TStoredCall call;
        call.CallId = query.value(0).toInt();
        call.SessionId = query.value(1).toInt();
        call.OperatorId = query.value(2).toInt();
        call.Booth = query.value(3).toString();
        call.BoothId = query.value(4).toInt();
        call.Number = query.value(5).toString();
        call.ConnectTime = query.value(6).toDateTime();
        call.LengthS = query.value(7).toInt();
        call.PurchasingEuro = query.value(8).toDouble();
        call.SellingEuro = query.value(9).toDouble();
        calls.push_back(std::move(call));
    }
    query.close();
    return calls;
}

// Gives the sessions started in the range and, besides them, those still open, however long ago
// they started.
std::vector<TStoredSession> StoredSessions(db::Database& ADatabase, db::Transaction& ATransaction,
                                           const QDateTime& AFrom, const QDateTime& ATo)
{
    db::Query query(ADatabase, ATransaction);
    // "and" binds before "or": the second condition stands alone and has no lower bound. A session
    // opened a week before AFrom is thus read while its STOP_DATE is null, but not once it has
    // been stopped.
    query.setSql(QStringLiteral("select SESSION_ID, OPERATOR_ID, BOOTH_NUM, BOOTH_ID, START_DATE, STOP_DATE from SESSIONS"
                                " where START_DATE >= :AFrom and START_DATE < :ATo"
                                " or STOP_DATE is null and START_DATE < :ATo"));
    query.setParam(QStringLiteral("AFrom"), AFrom);
    query.setParam(QStringLiteral("ATo"), ATo);
    query.exec();
    std::vector<TStoredSession> sessions;
    while (query.next()) {
        TStoredSession session;
        session.SessionId = query.value(0).toInt();
        session.OperatorId = query.value(1).toInt();
        session.Booth = query.value(2).toString();
        session.BoothId = query.value(3).toInt();
        session.Start = query.value(4).toDateTime();
        session.Stop = query.value(5).toDateTime();
        sessions.push_back(std::move(session));
    }
    query.close();
    return sessions;
}

// Keeps "no value" apart from zero: a length of 0 is passed on as 0, a missing one as an empty
// QVariant.
template <class T>
QVariant Optional(const std::optional<T>& AValue)
{
    return AValue ? QVariant::fromValue(*AValue) : QVariant();
}

// The same for dates, where a null QDateTime stands for a missing value.
QVariant Stamp(const QDateTime& AValue)
{
    return AValue.isNull() ? QVariant() : QVariant(AValue);
}

} // namespace

// Keeps a reference to the database, which must outlive the import, but its own copy of the
// mapping, so later changes to the caller's mapping have no effect on Run.
TProviderImport::TProviderImport(db::Database& ADatabase, const TProviderMapping& AMapping, int AOperatorId)
    : FDatabase(ADatabase), FMapping(AMapping), FOperatorId(AOperatorId)
{
}

// The steps build on each other: the records give the range, the range gives the stored calls and
// sessions, and the result gives the rows to insert. FResult is replaced before the inserts, so
// after a failure there it already holds the new result though no import was kept.
int TProviderImport::Run(const QString& AFileName, const QByteArray& AText, const TTell& ATell)
{
    // ATell may be empty, and calling an empty std::function would throw.
    const auto tell = [&ATell](const char* AText) {
        if (ATell)
            ATell(ReconcileTr(AText));
    };
    tell(QT_TRANSLATE_NOOP("TfReconcile", "Reading the provider's file…"));
    const std::vector<TProviderRecord> records = ReadProviderFile(AText, FMapping);
    // Without records there is no period to read, and front() below needs at least one. A wrong
    // count of heading lines can lead here, as too high a number skips the whole file.
    if (records.empty())
        throw std::runtime_error(
            ReconcileTr(QT_TRANSLATE_NOOP("TfReconcile", "The file holds no call records: check the number of heading lines."))
                .toStdString());

    QDate from = records.front().ConnectTime.date();
    QDate to = from;
    // The records need not be in order of time, so the first and last day are searched for among
    // them.
    for (const TProviderRecord& record : records) {
        from = std::min(from, record.ConnectTime.date());
        to = std::max(to, record.ConnectTime.date());
    }
    // The range covers whole days, widened at both ends by the allowed clock difference, so that a
    // call just across midnight can still be matched. With records from the 5th to the 7th and 60
    // seconds, it runs from 23:59:00 on the 4th to 00:01:00 on the 8th.
    const QDateTime start = QDateTime(from, QTime(0, 0)).addSecs(-FMapping.ClockDifferenceS);
    const QDateTime end = QDateTime(to.addDays(1), QTime(0, 0)).addSecs(FMapping.ClockDifferenceS);

    // One snapshot for what is read and what is kept: a stop stored meanwhile on another
    // counter is in neither or in both.
    db::Transaction transaction(FDatabase, db::Transaction::WriteSnapshot);
    tell(QT_TRANSLATE_NOOP("TfReconcile", "Reading the stored calls…"));
    const std::vector<TStoredCall> calls = StoredCalls(FDatabase, transaction, start, end);
    // Only the lower bound moves back: in the same example the sessions are read from 23:59:00 on
    // the 2nd, the calls still from the 4th.
    const std::vector<TStoredSession> sessions =
        StoredSessions(FDatabase, transaction, start.addDays(-SessionsBeforeDays), end);
    tell(QT_TRANSLATE_NOOP("TfReconcile", "Matching the calls…"));
    // Matches with the same clock difference that widened the range above; the two must stay the
    // same, or calls near its ends could be missed.
    FResult = Reconcile(records, calls, sessions, FMapping.ClockDifferenceS);

    tell(QT_TRANSLATE_NOOP("TfReconcile", "Keeping the reconciliation…"));
    // The id is drawn from the generator within the insert and comes back through "returning" as a
    // row, hence the next() before it is read. The file is kept by its name without the folder,
    // cut to 260 characters.
    db::Query import(FDatabase, transaction);
    import.setSql(QStringLiteral(
        "insert into PROVIDER_IMPORTS (IMPORT_ID, FILE_NAME, IMPORTED_AT, OPERATOR_ID, PERIOD_FROM, PERIOD_TO,"
        " RECORDS_COUNT, MATCHED_COUNT, DIFFERENT_COUNT, NOT_HERE_COUNT, NOT_THERE_COUNT, PROVIDER_COST_EURO,"
        " PURCHASING_EURO, SELLING_EURO) values (gen_id(GEN_PROVIDER_IMPORT_ID, 1), :FILE_NAME, :IMPORTED_AT,"
        " :OPERATOR_ID, :PERIOD_FROM, :PERIOD_TO, :RECORDS, :MATCHED, :DIFFERENT, :NOT_HERE, :NOT_THERE,"
        " :PROVIDER_COST, :PURCHASING, :SELLING) returning IMPORT_ID"));
    import.setParam(QStringLiteral("FILE_NAME"), QFileInfo(AFileName).fileName().left(260));
    import.setParam(QStringLiteral("IMPORTED_AT"), QDateTime::currentDateTime());
    import.setParam(QStringLiteral("OPERATOR_ID"), FOperatorId);
    import.setParam(QStringLiteral("PERIOD_FROM"), FResult.From);
    import.setParam(QStringLiteral("PERIOD_TO"), FResult.To);
    import.setParam(QStringLiteral("RECORDS"), FResult.Records);
    import.setParam(QStringLiteral("MATCHED"), FResult.Matched);
    import.setParam(QStringLiteral("DIFFERENT"), FResult.Different);
    import.setParam(QStringLiteral("NOT_HERE"), FResult.NotHere);
    import.setParam(QStringLiteral("NOT_THERE"), FResult.NotThere);
    import.setParam(QStringLiteral("PROVIDER_COST"), FResult.ProviderCostEuro);
    import.setParam(QStringLiteral("PURCHASING"), FResult.PurchasingEuro);
    import.setParam(QStringLiteral("SELLING"), FResult.SellingEuro);
    import.exec();
    import.next();
    const int importId = import.value(0).toInt();
    import.close();

    db::Query line(FDatabase, transaction);
    line.setSql(QStringLiteral(
        "insert into PROVIDER_LINES (IMPORT_ID, LINE_ID, OUTCOME, LINE_NO, BOOTH_NUM, CALLED_NUM, CONNECT_TIME,"
        " PROVIDER_LENGTH_S, PROVIDER_COST_EURO, CALL_ID, SESSION_ID, OPERATOR_ID, GAP_FROM, GAP_TO) values (:IMPORT_ID,"
        " :LINE_ID, :OUTCOME, :LINE_NO, :BOOTH_NUM, :CALLED_NUM, :CONNECT_TIME, :LENGTH, :COST, :CALL_ID, :SESSION_ID,"
        " :OPERATOR_ID, :GAP_FROM, :GAP_TO)"));
    // Prepared once and run for each line of the result. The import's id is the same for them and
    // is set once; the loop sets the other thirteen parameters anew, so a line takes over no value
    // from the one before.
    line.prepare();
    line.setParam(QStringLiteral("IMPORT_ID"), importId);
    // Lines are numbered from 1 within their import, in the order of the result.
    int id = 0;
    for (const TReconcileLine& each : FResult.Lines) {
        line.setParam(QStringLiteral("LINE_ID"), ++id);
        // The outcome is stored as its enum number, so renumbering the enum would change the
        // meaning of rows already kept.
        line.setParam(QStringLiteral("OUTCOME"), int(each.Outcome));
        // File lines count from 1, so 0 marks a result line with no line in the file and is passed
        // as an empty value.
        line.setParam(QStringLiteral("LINE_NO"), each.Line ? QVariant(each.Line) : QVariant());
        line.setParam(QStringLiteral("BOOTH_NUM"), each.Booth.left(50));
        line.setParam(QStringLiteral("CALLED_NUM"), each.Number.left(40));
        line.setParam(QStringLiteral("CONNECT_TIME"), each.ConnectTime);
        line.setParam(QStringLiteral("LENGTH"), Optional(each.ProviderLengthS));
        line.setParam(QStringLiteral("COST"), Optional(each.ProviderCostEuro));
        line.setParam(QStringLiteral("CALL_ID"), Optional(each.CallId));
        line.setParam(QStringLiteral("SESSION_ID"), Optional(each.SessionId));
        // The operator of this line, which may be missing; the one who ran the import is in the
        // import row.
        line.setParam(QStringLiteral("OPERATOR_ID"), Optional(each.OperatorId));
        line.setParam(QStringLiteral("GAP_FROM"), Stamp(each.GapFrom));
        line.setParam(QStringLiteral("GAP_TO"), Stamp(each.GapTo));
        line.exec();
    }
    // The last step, so that the import row and its lines are committed together.
    transaction.commit();
    return importId;
}
