/*
 * Tests how StoreStop writes the stop of a booth: which session receives the calls, when one is
 * closed, created or deleted, and how calls already stored are left out. The fixture starts with
 * three sessions, Stop builds the input, and Sessions turns the table into short strings to
 * compare. Calls are told apart by CALL_KEY, so a test sends the same call again by reusing its
 * index, and a new one by moving firstCall on.
 */
#include "booths/callKey.h"
#include "booths/pendingStop.h"
#include "booths/stopStore.h"
#include "platform/db/DatabaseError.h"
#include "schema/SchemaFixture.h"
#include "support/QtPrinters.h"

namespace {

// A stored stop of booth 101 with session 5 open, and an earlier customer's closed
// session 4 of the same booth and an open session 6 of booth 102.
class StopStore : public SchemaFixture
{
protected:
    StopStore()
    {
        run("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) values (1, 'ann', '0123456789abcdef0123456789abcdef', 'Ann', 'Lee', 0)");
        // The total of 9 matches no stop stored in these tests, so a write to this session would
        // show in Sessions().
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,"
              " TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (4, 1, 101, 3, '2024-03-05 13:00:00', '2024-03-05 13:30:00', 1, 'booth01', 9, 18)");
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (5, 1, 101, 7, '2024-03-05 14:00:00', 'booth01')");
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (6, 1, 102, 7, '2024-03-05 14:00:00', 'booth02')");
        // The highest ID used above, so the first session the store creates is number 7. Several
        // tests count on that.
        run("set generator GEN_SESSION_ID to 6");
    }

    // Calls at 14:10, 14:11, ... from firstCall on: the same index is the same call at the service.
    static TPendingStop Stop(int sessionID, int calls, int firstCall = 0)
    {
        // Index i fixes the number (4989000 + i), the connect time (14:10 plus i minutes) and the
        // length (60 + i seconds), which together with the booth make up the call's key. Indexes
        // must stay below 50, or the minute passes 59 and the time is invalid.
        TPendingStop stop;
        stop.SessionID = sessionID;
        stop.BoothID = 101;
        stop.BoothNum = "booth01";
        stop.OperatorID = 1;
        // A session that the store has to create takes this mark as its LAST_CDR_ID.
        stop.LastCDRID = TCallMark::Of(7);
        stop.StartDate = QDateTime(QDate(2024, 3, 5), QTime(14, 0));
        stop.StopDate = QDateTime(QDate(2024, 3, 5), QTime(14, 45));
        for (int i = firstCall; i < firstCall + calls; ++i) {
            TCallItem call;
            call.CalledNum = QString::number(4989000 + i);
            call.ConnectTime = QDateTime(QDate(2024, 3, 5), QTime(14, 10 + i));
            call.SessionLength = 60 + i;
            stop.Calls.append(call);
            // Rows runs parallel to Calls: entry n of both lists is the same call. A test that
            // adds a call or moves its time must change both.
            TCallRow row;
            row.CalledNum = call.CalledNum;
            row.ConnectTime = call.ConnectTime;
            row.CallLengthS = call.SessionLength;
            // Call 1 lasts 61 s and is billed 120 s, so a mix-up of the two lengths would show.
            row.BillLengthS = 60 * (i + 1);
            row.SellingPriceEuro = 1;
            row.SellingPriceLocal = 2;
            stop.Rows.append(row);
        }
        stop.Priced = true;
        // Each row costs 1 euro and 2 local, without fee or VAT. A test that changes a row's price
        // leaves these totals as they were.
        stop.TotalEuro = calls;
        stop.TotalLocal = 2 * calls;
        return stop;
    }

    QStringList Sessions()
    {
        // The form is session:booth:calls:euro total:state, with -1 for a null, so an untouched
        // open session reads "5:101:-1:-1:open" and the same one closed with two calls
        // "5:101:2:2:closed".
        QStringList out;
        for (const QVariantMap& row : rows("select SESSION_ID, BOOTH_ID, coalesce(NUM_CALLS, -1) as N,"
                                           " coalesce(TOTAL_COST_EURO, -1) as T, STOP_DATE from SESSIONS order by SESSION_ID"))
            out << QStringLiteral("%1:%2:%3:%4:%5").arg(row["SESSION_ID"].toInt()).arg(row["BOOTH_ID"].toInt())
                       .arg(row["N"].toInt()).arg(row["T"].toDouble()).arg(row["STOP_DATE"].isNull() ? "open" : "closed");
        return out;
    }
};

} // namespace

TEST_F(StopStore, ClosesTheBoothsOwnOpenSessionWithItsCalls)
{
    const TStoredStop stored = StoreStop(*database, Stop(5, 2));
    EXPECT_EQ(stored.SessionID, 5);
    EXPECT_FALSE(stored.NewSession);
    EXPECT_EQ(Sessions(), QStringList({"4:101:1:9:closed", "5:101:2:2:closed", "6:102:-1:-1:open"}));
    EXPECT_EQ(value("select count(*) from CALLS where SESSION_ID = 5").toInt(), 2);
    // The billed 120 s of call 1, read back as a time of day.
    EXPECT_EQ(value("select BILL_LENGTH_R from CALLS where CALLED_NUM = '4989001'").toTime(), QTime(0, 2));
}

// A booth that ran without a session of ours gets one whose start is a guess: the calls
// billed to it move the rental's bounds out to them, never in.
TEST_F(StopStore, TheRentalCoversEveryCallBilledToIt)
{
    struct Case
    {
        const char* name;
        QTime firstCall;
        QTime lastCall;
        QTime start;
        QTime stop;
    };
    // Stop() gives a rental from 14:00 to 14:45. A call 30 s before it moves only the start, and
    // one 40 s after it moves only the stop.
    const Case cases[] = {
        {"calls inside", QTime(14, 10), QTime(14, 20), QTime(14, 0), QTime(14, 45)},
        // Within the minute a bound may be off by; further out a call is held instead.
        {"a call before the guessed start", QTime(13, 59, 30), QTime(14, 20), QTime(13, 59, 30), QTime(14, 45)},
        {"a call after the stop", QTime(14, 10), QTime(14, 45, 40), QTime(14, 0), QTime(14, 45, 40)},
    };
    for (const Case& c : cases) {
        for (int session : {5, 0}) {   // the booth's own open session, and one the store makes
            // Every round sends calls with the same numbers, and some with the same times too.
            // Rows left from the round before would make the store skip those as already billed.
            run("delete from CALLS");
            // The round before may have closed session 5 and moved its bounds; a closed session
            // would not be used again.
            run("update SESSIONS set START_DATE = '2024-03-05 14:00:00', STOP_DATE = null where SESSION_ID = 5");
            TPendingStop stop = Stop(session, 2);
            stop.Rows[0].ConnectTime = stop.Calls[0].ConnectTime = QDateTime(QDate(2024, 3, 5), c.firstCall);
            stop.Rows[1].ConnectTime = stop.Calls[1].ConnectTime = QDateTime(QDate(2024, 3, 5), c.lastCall);
            const TStoredStop stored = StoreStop(*database, stop);
            // The returned ID is needed here because with session 0 the store picks the number
            // itself.
            const QVariantMap row = rows(QString("select START_DATE, STOP_DATE from SESSIONS where SESSION_ID = %1")
                                             .arg(stored.SessionID)).value(0);
            EXPECT_EQ(row["START_DATE"].toDateTime().time(), c.start) << c.name << ", session " << session;
            EXPECT_EQ(row["STOP_DATE"].toDateTime().time(), c.stop) << c.name << ", session " << session;
        }
    }
}

TEST_F(StopStore, NeverStoresUnderASessionThatIsClosedOrAnotherBooths)
{
    const struct
    {
        const char* name;
        int sessionID;
    } cases[] = {{"no session of its own", 0}, {"the earlier customer's closed session", 4},
                 {"another booth's open session", 6}, {"a session that is not there", 99}};
    // Serves twice: as the ID the generator gives next, and as the index of the call sent. A fresh
    // index in each round keeps the call new; a repeated one would be found already stored, and no
    // session would be created.
    int next = 7;
    for (const auto& c : cases) {
        const TStoredStop stored = StoreStop(*database, Stop(c.sessionID, 1, next));
        EXPECT_TRUE(stored.NewSession) << c.name;
        EXPECT_EQ(stored.SessionID, next) << c.name;
        EXPECT_EQ(value("select count(*) from CALLS where SESSION_ID = :S", {{"S", next}}).toInt(), 1) << c.name;
        EXPECT_EQ(value("select LAST_CDR_ID from SESSIONS where SESSION_ID = :S", {{"S", next}}).toInt(), 7) << c.name;
        ++next;
    }
    // The sessions created here have the IDs 7 to 10 and sort last, so the first three are the
    // fixture's own, all unchanged.
    EXPECT_EQ(Sessions().mid(0, 3), QStringList({"4:101:1:9:closed", "5:101:-1:-1:open", "6:102:-1:-1:open"}));
    EXPECT_EQ(value("select count(*) from CALLS where SESSION_ID in (4, 5, 6)").toInt(), 0);
}

TEST_F(StopStore, WithoutCallsDeletesOnlyTheBoothsOwnOpenSession)
{
    // Stop() sets booth 101 whatever session it is given, so session 6 does not match the booth.
    TStoredStop stored = StoreStop(*database, Stop(6, 0));
    EXPECT_TRUE(stored.SessionUnknown) << "booth 102's session is not booth 101's to delete";
    stored = StoreStop(*database, Stop(4, 0));
    EXPECT_TRUE(stored.SessionUnknown) << "a closed session is never deleted";
    stored = StoreStop(*database, Stop(5, 0));
    EXPECT_FALSE(stored.SessionUnknown);
    // No session 7 either: these stops without calls create none when theirs cannot be used.
    EXPECT_EQ(Sessions(), QStringList({"4:101:1:9:closed", "6:102:-1:-1:open"}));
}

TEST_F(StopStore, AFailedWriteStoresNothing)
{
    run("create exception E_REFUSED 'refused'");
    // Refuses one chosen number, so the failure comes at the insert of a particular call and not
    // at the start of the store.
    run("create trigger CALLS_REFUSE for CALLS before insert as begin"
        " if (new.CALLED_NUM = 'refused') then exception E_REFUSED; end");
    TPendingStop stop = Stop(5, 3);
    // The last of three, so work done before it has to be rolled back: calls 0 and 1 must not
    // remain and session 5 must still be open. The number is changed in Rows because that is where
    // the stored one comes from.
    stop.Rows[2].CalledNum = "refused";
    EXPECT_THROW(StoreStop(*database, stop), db::DatabaseError);
    EXPECT_EQ(value("select count(*) from CALLS").toInt(), 0);
    EXPECT_EQ(Sessions()[1], "5:101:-1:-1:open");
}

TEST_F(StopStore, TextLongerThanItsColumnIsStoredCutRatherThanFailingTheStop)
{
    TPendingStop stop = Stop(0, 1);   // a new session, so BOOTH_NUM is written too
    stop.Rows[0].CalledNum = QString(40, '4') + "56789";
    // 149 letters and one é make exactly 150 characters but 151 bytes in UTF-8, so this shows that
    // the cut counts characters and does not split or drop the é.
    stop.Rows[0].RouteName = QString(149, 'r') + QString::fromUtf8("\u00e9xyz");
    stop.BoothNum = QString(50, 'b') + "-far-too-long";
    const TStoredStop stored = StoreStop(*database, stop);
    EXPECT_EQ(value("select CALLED_NUM from CALLS").toString(), QString(40, '4'));
    EXPECT_EQ(value("select ROUTE_NAME from CALLS").toString(), QString(149, 'r') + QString::fromUtf8("\u00e9"));
    EXPECT_EQ(value("select BOOTH_NUM from SESSIONS where SESSION_ID = :S", {{"S", stored.SessionID}}).toString(),
              QString(50, 'b'));
    // The parts are booth, connect time, number and length in seconds. With the uncut number the
    // key would not match the CALLED_NUM beside it.
    EXPECT_EQ(value("select CALL_KEY from CALLS").toString(), "101|2024-03-05 14:10:00|" + QString(40, '4') + "|60")
        << "the key names the number as stored";
}

TEST_F(StopStore, ARetriedStoreWhoseCommitWentThroughIsAlreadyStored)
{
    const TPendingStop stop = Stop(5, 2);
    StoreStop(*database, stop);
    // Session 5 is closed by now, which for new calls would mean a new session. The calls are
    // found by their keys first, so nothing is created and the first result stands.
    const TStoredStop again = StoreStop(*database, stop);
    EXPECT_TRUE(again.AlreadyStored);
    EXPECT_FALSE(again.NewSession);
    EXPECT_FALSE(again.SessionUnknown);
    EXPECT_EQ(again.SessionID, 5) << "the session that holds the calls, for the caller to report";
    EXPECT_EQ(again.CallsSkipped, 2);
    EXPECT_EQ(Sessions(), QStringList({"4:101:1:9:closed", "5:101:2:2:closed", "6:102:-1:-1:open"}));
    EXPECT_EQ(value("select count(*) from CALLS").toInt(), 2);
}

TEST_F(StopStore, ARepeatedStopStoresOnlyTheCallsNotStoredUnderTheTilesSession)
{
    StoreStop(*database, Stop(5, 2));   // calls 0 and 1
    // The booth's next rental, entered by hand with an ID above the fixture's three.
    run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
        " values (7, 1, 101, -1, '2024-03-05 15:00:00', 'booth01')");
    TPendingStop whole = Stop(7, 4);   // the service's whole history: calls 0 to 3
    // Unequal prices, so the total shows which calls were counted. The totals passed in the stop
    // still say 4 and 8; the stored ones must come from the rows that were really inserted.
    whole.Rows[2].SellingPriceEuro = 0.1;
    whole.Rows[3].SellingPriceEuro = 0.2;
    const TStoredStop stored = StoreStop(*database, whole);
    EXPECT_FALSE(stored.AlreadyStored);
    EXPECT_EQ(stored.SessionID, 7);
    EXPECT_EQ(stored.CallsStored, 2);
    EXPECT_EQ(stored.CallsSkipped, 2);
    const QVariantMap session = rows("select NUM_CALLS, TOTAL_COST_EURO, TOTAL_COST_LOCAL from SESSIONS where SESSION_ID = 7").value(0);
    EXPECT_EQ(session["NUM_CALLS"].toInt(), 2);
    // Compared without tolerance: in doubles 0.1 + 0.2 is 0.30000000000000004, and the stored
    // total must be that same value, as must the database's own sum below.
    EXPECT_EQ(session["TOTAL_COST_EURO"].toDouble(), 0.1 + 0.2) << "the totals are those of the calls stored under it";
    EXPECT_EQ(session["TOTAL_COST_EURO"].toDouble(),
              value("select sum(SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) from CALLS where SESSION_ID = 7").toDouble());
    // Two stored calls at 2 each; the local prices were not changed.
    EXPECT_EQ(session["TOTAL_COST_LOCAL"].toDouble(), 4);
    EXPECT_EQ(value("select count(*) from CALLS where SESSION_ID = 5").toInt(), 2);
}

TEST_F(StopStore, CallsAllBilledElsewhereLeaveTheTilesOpenSessionEmptyAndDeleted)
{
    StoreStop(*database, Stop(0, 2));   // stored by another counter, in a session of its own (7)
    // Both calls are found under session 7, so nothing is left to store in session 5. It is
    // deleted like that of a stop without calls, and the result names session 7, where the calls
    // are.
    const TStoredStop stored = StoreStop(*database, Stop(5, 2));
    EXPECT_TRUE(stored.AlreadyStored);
    EXPECT_EQ(stored.SessionID, 7);
    EXPECT_EQ(Sessions(), QStringList({"4:101:1:9:closed", "6:102:-1:-1:open", "7:101:2:2:closed"}));
}

TEST_F(StopStore, TheSameCallTwiceInOneReplyIsStoredOnce)
{
    TPendingStop stop = Stop(5, 2);
    // Copied into both lists, so they stay parallel. The store has to notice a repeat within its
    // own input as well as one in the table; counted twice, the total would be 3 where 2 is
    // expected.
    stop.Calls.append(stop.Calls[0]);
    stop.Rows.append(stop.Rows[0]);
    const TStoredStop stored = StoreStop(*database, stop);
    EXPECT_EQ(stored.CallsStored, 2);
    EXPECT_EQ(stored.CallsSkipped, 1);
    EXPECT_EQ(Sessions()[1], "5:101:2:2:closed");
}

TEST_F(StopStore, TheDatabaseRefusesASecondCopyOfACall)
{
    StoreStop(*database, Stop(5, 1));
    const QString key = value("select CALL_KEY from CALLS").toString();
    EXPECT_EQ(key, CallKey(101, QDateTime(QDate(2024, 3, 5), QTime(14, 10)), "4989000", 60));
    // A different CALL_ID and a different session, with only the key repeated: the table itself
    // must refuse it, whichever program inserts. This is the last guard when two counters store
    // the same call at once.
    EXPECT_THROW(run("insert into CALLS (CALL_ID, SESSION_ID, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
                     " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
                     " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, CALL_KEY)"
                     " values (99, 4, '2024-03-05 14:10:00', 60, 60, 0, 0, 0, 0, 0, 0, 0, 0, :K)", {{"K", key}}),
                 db::DatabaseError);
}

// Another counter commits the same call between this store's look-up and its insert: a
// trigger on the session's update stores it in an autonomous transaction, the first time.
TEST_F(StopStore, AnotherCountersConcurrentStoreOfTheSameCallIsSkippedOnTheRetry)
{
    // A closed session of the same booth for the other counter's call to belong to.
    run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS,"
        " BOOTH_NUM, TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (8, 1, 101, 7, '2024-03-05 14:00:00',"
        " '2024-03-05 14:45:00', 1, 'booth01', 1, 2)");
    // An autonomous transaction commits by itself, so its row outlives the rollback of the store
    // that fired the trigger. The first attempt then fails on the duplicate key, and the retry
    // finds the call and skips it. The "not exists" test keeps the trigger from inserting again
    // when the retry updates the session.
    run("create trigger SESSIONS_OTHER_COUNTER for SESSIONS before update as begin"
        " in autonomous transaction do"
        " if (not exists (select 1 from CALLS where CALL_KEY = '101|2024-03-05 14:10:00|4989000|60')) then"
        " insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S,"
        " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL,"
        " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL, CALL_KEY)"
        " values (100, 8, '4989000', '2024-03-05 14:10:00', 60, 60, 0, 0, 1, 2, 0, 0, 0, 0,"
        " '101|2024-03-05 14:10:00|4989000|60'); end");
    const TStoredStop stored = StoreStop(*database, Stop(5, 2));
    EXPECT_EQ(stored.SessionID, 5);
    EXPECT_EQ(stored.CallsSkipped, 1);
    EXPECT_EQ(stored.CallsStored, 1);
    // Call 0 in session 8 and call 1 in session 5. Session 5's count and total cover only its own
    // call, hence 1 and 1 below.
    EXPECT_EQ(value("select count(*) from CALLS").toInt(), 2);
    EXPECT_EQ(Sessions()[1], "5:101:1:1:closed");
}

TEST_F(StopStore, LengthsOfADayOrMoreKeepTheirSecondsWithoutATimeOfDay)
{
    TPendingStop stop = Stop(5, 1);
    stop.StartDate = stop.StartDate.addDays(-1);   // a rental long enough for such a call
    // 86399 s is 23:59:59, the last whole second a time of day can hold; 86400 s has no such form.
    // That column is left null, while the count of seconds keeps the full value.
    stop.Rows[0].CallLengthS = 86399;
    stop.Rows[0].BillLengthS = 86400;
    StoreStop(*database, stop);
    const QVariantMap row = rows("select CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S, BILL_LENGTH_R from CALLS").value(0);
    EXPECT_EQ(row["CALL_LENGTH_R"].toTime(), QTime(23, 59, 59));
    EXPECT_EQ(row["BILL_LENGTH_S"].toInt(), 86400);
    EXPECT_TRUE(row["BILL_LENGTH_R"].isNull());
}
