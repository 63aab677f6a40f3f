/*
 * Checks that the reports' figures come out the same whether they are read from the kept per-day
 * tables or worked out from the calls. The fixture writes only operators, sessions and calls; the
 * kept tables have to follow from those through every stop, deletion and move. One test runs each
 * summary's query twice, with and without whole days in its range, and another compares the kept
 * tables before and after a rebuild. Both go through the same row-by-row comparison, so every
 * query behind it needs a settled row order. The last test needs no database and pins how a period
 * is split into whole days and the rest.
 */
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "reports/ReportSummaries.h"
#include "reports/SummaryQueries.h"
#include "reports/SummaryRange.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include <QVariantMap>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using Rows = QList<QVariantMap>;

const QDate FirstDay(2026, 3, 1);
// Sessions start on 1 to 5 March; as a stop comes half an hour later, one can fall on 6 March.
constexpr int Days = 5;
constexpr int DeletedOperator = 7;   // sessions stored under it, its row gone

// A shop's history as the booths window writes it: sessions opened, then closed with
// their calls in one transaction (or made at the stop when the start stored none),
// some left open; among them one over midnight, one stopped in a day's last second,
// sessions of an operator whose row is gone, booths and destinations without a name.
class KeptSummariesTest : public ::testing::Test
{
protected:
    // Builds the history afresh for each test, in three steps: operators, 80 sessions, then
    // changes to sessions already stored. The changes come last because they must find rows that
    // have already been counted.
    void SetUp() override
    {
        database = files.openDatabase();
        // Only operators 1 and 2 get a row. DeletedOperator never has one, which leaves its
        // sessions in the same state as if the row had been deleted.
        Run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', 'x', 1)");
        Run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (2, 'ann', 'x', 0)");
        // The fixed seed gives the same history on each run of a build, so a failing row can be
        // found again. Adding, dropping or moving a pick() changes all the values drawn after it.
        std::mt19937 random(21);
        auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        // The empty QVariant is stored as null: a booth or destination without a name.
        const QVariant booths[] = {QStringLiteral("booth01"), QStringLiteral("booth02"), QVariant()};
        const QVariant routes[] = {QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Morocco"),
                                   QVariant()};
        const int operators[] = {1, 2, DeletedOperator};
        for (int n = 0; n < 80; ++n) {
            QDateTime start(FirstDay.addDays(pick(Days)), QTime(pick(24), pick(60), pick(60)));
            if (n == 0)
                start = QDateTime(FirstDay.addDays(1), QTime(23, 50));
            if (n == 1)
                start = QDateTime(FirstDay.addDays(2), QTime(23, 29, 59, 500));   // stopped at 23:59:59.5
            // The two sessions with set times get two calls each, so they surely bring figures;
            // the others get 0 to 3. Session 1 starts at 23:50 on 2 March, connects its calls at
            // 23:51:00 and 23:57:40, and stops at 00:20 on the 3rd, so its calls and its stop lie
            // on different days.
            const int calls = n < 2 ? 2 : pick(4);
            QList<QVariantList> callRows;
            for (int call = 0; call < calls; ++call) {
                // Price runs from 0.00 to 1.99 and fee is 0, 0.1 or 0.2. A price of 1.00 gives a
                // cost of 0.60 euro and 1.80 local, a selling price of 1.00 and 3.00, and VAT of
                // 0.19 and 0.57. The order of the values must match :P1 to :P11 of the insert in
                // Session().
                const double price = pick(200) / 100.0;
                const double fee = pick(3) / 10.0;
                // euro, then local at an exchange rate of 3
                callRows.append({routes[pick(4)], start.addSecs(60 + call * 400), pick(600), price * 0.6,
                                 price * 1.8, price, price * 3, fee, fee * 3, price * 0.19, price * 0.57});
            }
            // The first three sessions are never left open, so the two with set times do get their
            // stop. About one in eight of the others stays open.
            const bool open = n > 2 && pick(8) == 0;
            const bool startStored = pick(4) != 0;
            Session(n + 1, operators[pick(3)], booths[pick(3)], start, callRows, open, startStored);
        }
        // Changes after the stop: a session and a call deleted, a session moved to another operator and day.
        Run("delete from SESSIONS where SESSION_ID = (select min(SESSION_ID) from SESSIONS"
            " where STOP_DATE is not null and NUM_CALLS > 1 and SESSION_ID > 2)");
        // The highest CALL_ID is the call inserted last, so one session loses a call while its
        // NUM_CALLS stays as it was.
        Run("delete from CALLS where CALL_ID = (select max(CALL_ID) from CALLS)");
        // Both dates move together, so the session keeps its half hour. Its figures have to leave
        // the old day and operator and turn up under the new ones.
        Run("update SESSIONS set OPERATOR_ID = 2, START_DATE = dateadd(-1 day to START_DATE),"
            " STOP_DATE = dateadd(-1 day to STOP_DATE)"
            " where SESSION_ID = (select max(SESSION_ID) from SESSIONS where STOP_DATE is not null)");
    }

    // Closes the connection while files, which opened it, still exists.
    void TearDown() override { database.reset(); }

    // Runs one statement in a transaction of its own and commits it, so the statements and reads
    // that follow see its result.
    void Run(const QString& sql)
    {
        db::Transaction transaction(*database, db::Transaction::WriteSnapshot);
        db::Query query(*database, transaction);
        query.setSql(sql);
        query.exec();
        transaction.commit();
    }

    // Stores one session. An open one is stored at its start whatever startStored says, and its
    // calls are dropped. With startStored false the insert joins the stop's transaction, so the
    // session first becomes visible already stopped and with its calls.
    void Session(int id, int op, const QVariant& booth, const QDateTime& start, const QList<QVariantList>& calls,
                 bool open, bool startStored)
    {
        // Binds the values by position to :P0, :P1 and so on; a list in another order than the
        // SQL's numbers would fill the wrong columns.
        auto exec = [this](db::Transaction& transaction, const QString& sql, const QVariantList& values) {
            db::Query query(*database, transaction);
            query.setSql(sql);
            for (int n = 0; n < values.size(); ++n)
                query.setParam(QStringLiteral("P%1").arg(n), values[n]);
            query.exec();
        };
        const QString insertSession = QStringLiteral(
            "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (:P0, :P1, 1, 0, :P2, :P3)");
        if (startStored || open) {
            db::Transaction started(*database, db::Transaction::WriteSnapshot);
            exec(started, insertSession, {id, op, start, booth});
            started.commit();
        }
        if (open)
            return;
        db::Transaction stop(*database, db::Transaction::WriteSnapshot);
        if (!startStored)
            exec(stop, insertSession, {id, op, start, booth});
        // The stop is written before the calls, so the kept figures must also take in calls added
        // to a session that already has its STOP_DATE. :P3 is used twice: the billed length equals
        // the call's length.
        exec(stop, QStringLiteral("update SESSIONS set STOP_DATE = :P0, NUM_CALLS = :P1 where SESSION_ID = :P2"),
             {start.addSecs(1800), int(calls.size()), id});
        for (const QVariantList& call : calls)
            exec(stop,
                 QStringLiteral("insert into CALLS (CALL_ID, SESSION_ID, ROUTE_NAME, CONNECT_TIME, CALL_LENGTH_S,"
                                " BILL_LENGTH_S, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
                                " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                                " values (next value for GEN_CALL_ID, :P0, :P1, :P2, :P3, :P3, :P4, :P5, :P6,"
                                " :P7, :P8, :P9, :P10, :P11)"),
                 QVariantList{id} + call);
        stop.commit();
    }

    // Returns each row as a map from field name to value. The range is bound only when given, and
    // the operator only when the SQL names :AOperatorID, so op is ignored for a query over all
    // operators.
    Rows Read(const QString& sql, const TSummaryRange* range = nullptr, int op = 0)
    {
        db::DataSet rows(*database);
        rows.setSelectSql(sql);
        if (range)
            range->Bind(rows);
        if (sql.contains(":AOperatorID"))
            rows.setParam("AOperatorID", op);
        rows.open();
        Rows result;
        for (int row = 0; row < rows.rowCount(); ++row) {
            QVariantMap fields;
            for (const QString& field : rows.fieldNames())
                fields.insert(field, rows.value(row, field));
            result.append(fields);
        }
        return result;
    }

    // The summaries' tables, the destination by its name.
    Rows Kept()
    {
        // Column 1 is the constant table name, so the sort starts at column 2. The order matters
        // because ExpectSame pairs rows by position.
        Rows rows = Read("select 'booths' as T, b.* from REPORT_DAY_BOOTHS b order by 2, 3, 4");
        rows += Read("select 'routes' as T, d.WORK_DAY, d.OPERATOR_ID, n.ROUTE_NAME, d.CALLS_COUNT, d.BILLED_SECONDS,"
                     " d.TAKINGS_EURO, d.TAKINGS_LOCAL from REPORT_DAY_ROUTES d"
                     " join REPORT_ROUTES n on n.ROUTE_ID = d.ROUTE_ID order by 2, 3, 4");
        rows += Read("select 'hours' as T, h.* from REPORT_DAY_HOURS h order by 2, 3, 4");
        return rows;
    }

    TempDatabase files;
    std::unique_ptr<db::Database> database;
};

// Equal to the cent and finer: the sums differ only in the order they were added.
void ExpectSame(const Rows& AActual, const Rows& AExpected, const std::string& ACase)
{
    // A failed ASSERT leaves only this function, so the caller goes on with its next case. It also
    // keeps the loop from indexing past the shorter list.
    ASSERT_EQ(AActual.size(), AExpected.size()) << ACase;
    for (qsizetype row = 0; row < AActual.size(); ++row) {
        ASSERT_EQ(AActual[row].keys(), AExpected[row].keys()) << ACase;
        for (const QString& field : AExpected[row].keys()) {
            const QVariant actual = AActual[row][field];
            const QVariant expected = AExpected[row][field];
            // Only a double that holds a value gets the tolerance; text, whole numbers, dates and
            // nulls are compared as they are.
            if (expected.typeId() == QMetaType::Double && !expected.isNull())
                EXPECT_NEAR(actual.toDouble(), expected.toDouble(), 1e-6)
                    << ACase << " row " << row << " " << field.toStdString();
            else
                EXPECT_EQ(actual, expected) << ACase << " row " << row << " " << field.toStdString();
        }
    }
}

} // namespace

// The expected rows come from a range whose whole-day part is empty, the actual ones from the
// range TSummaryRange::Of makes, with the same SQL for both. The check for empty rows keeps two
// empty results from passing as equal.
TEST_F(KeptSummariesTest, EverySummaryFromTheKeptDaysEqualsTheOneFromTheCalls)
{
    // "All days" runs from 28 February to 6 March, wide enough for the session moved back a day
    // and for a stop after midnight on the 6th.
    const struct
    {
        const char* name;
        QDateTime start, stop;
    } periods[] = {
        {"all days", QDateTime(FirstDay.addDays(-1), QTime(0, 0)), QDateTime(FirstDay.addDays(Days), QTime(23, 59, 59))},
        {"two days", QDateTime(FirstDay.addDays(1), QTime(0, 0)), QDateTime(FirstDay.addDays(2), QTime(23, 59, 59))},
        {"one day", QDateTime(FirstDay.addDays(2), QTime(0, 0)), QDateTime(FirstDay.addDays(2), QTime(23, 59, 59))},
        {"from noon to a midnight", QDateTime(FirstDay.addDays(1), QTime(12, 0)), QDateTime(FirstDay.addDays(4), QTime(0, 0))},
    };
    const struct
    {
        const char* name;
        TSummaryScope scope;
        int op;
    } scopes[] = {{"administrator", {false, true}, 0}, {"deleted operator", {true, false}, DeletedOperator}};
    ASSERT_GT(Read("select * from REPORT_DAY_BOOTHS").size(), 5) << "the history reaches the kept summaries";
    for (const auto& period : periods)
        for (const auto& scope : scopes)
            for (TSummaryKind kind : AllSummaries) {
                if (kind == TSummaryKind::Cash)
                    continue;   // the counter's payments, kept in no summary
                const TSummaryRange range = TSummaryRange::Of(period.start, period.stop);
                // No whole day: every figure read from the calls.
                const TSummaryRange fromCalls{period.start, period.stop, period.start, period.start};
                const QString sql = SummarySql(kind, scope.scope);
                const std::string name = std::string(period.name) + ", " + scope.name + ", summary "
                                         + std::to_string(int(kind));
                const Rows expected = Read(sql, &fromCalls, scope.op);
                EXPECT_FALSE(expected.isEmpty()) << name;
                ExpectSame(Read(sql, &range, scope.op), expected, name);
            }
}

TEST_F(KeptSummariesTest, TheSummariesKeptStopByStopEqualTheOnesRebuiltFromTheCalls)
{
    // Read before the rebuild, which replaces what the stops and later changes left in the tables.
    const Rows kept = Kept();
    RebuildReportSummaries(*database);
    ExpectSame(Kept(), kept, "rebuilt");
}

// AWholeTo is the midnight after the last whole day. From 1 December 00:00 to the 15th 23:59:59
// the whole days are the 1st to the 14th, as the stop falls short of the 15th's end; from noon on
// the 1st to the 3rd 23:59:59 only the 2nd is whole.
TEST(SummaryRange, WholeDaysAreTheOnesThePeriodCoversToTheirEnd)
{
    const QDate day(2026, 12, 1);
    const struct
    {
        const char* name;
        QDateTime start, stop;
        QDate firstWhole, afterWhole;
    } cases[] = {
        {"days to 23:59:59: the last one from its calls", QDateTime(day, QTime(0, 0)),
         QDateTime(day.addDays(14), QTime(23, 59, 59)), day, day.addDays(14)},
        {"from noon", QDateTime(day, QTime(12, 0)), QDateTime(day.addDays(2), QTime(23, 59, 59)), day.addDays(1),
         day.addDays(2)},
        {"one day", QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)), QDate(), QDate()},
    };
    for (const auto& c : cases) {
        const TSummaryRange range = TSummaryRange::Of(c.start, c.stop);
        if (c.firstWhole.isValid()) {
            EXPECT_EQ(range.AWholeFrom, QDateTime(c.firstWhole, QTime(0, 0))) << c.name;
            EXPECT_EQ(range.AWholeTo, QDateTime(c.afterWhole, QTime(0, 0))) << c.name;
        } else {
            // An invalid firstWhole marks a period without a whole day. Only the equality of the
            // two ends counts then, not which moment they hold.
            EXPECT_EQ(range.AWholeFrom, range.AWholeTo) << c.name;
        }
    }
}
