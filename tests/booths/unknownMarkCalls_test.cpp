#include "booths/pendingStop.h"
#include "booths/stopStore.h"
#include "booths/unknownMarkCalls.h"
#include "schema/SchemaFixture.h"

#include "service/ReplyValues.h"

#include <QScopeGuard>
#include <QTimeZone>
#include <ctime>

namespace {

// Booth 101's previous customer stopped at 13:30:00 (service time), with its calls stored; booth 102 never had a session.
class UnknownMarkCalls : public SchemaFixture
{
protected:
    UnknownMarkCalls()
    {
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, BOOTH_NUM)"
            " values (3, 1, 101, 1, '2024-03-05 11:00:00', '2024-03-05 11:30:00', 'booth01')");
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (4, 1, 101, 3, '2024-03-05 13:00:00', 'booth01')");
        run("set generator GEN_SESSION_ID to 4");
        TPendingStop earlier;
        earlier.SessionID = 4;
        earlier.BoothID = 101;
        earlier.StopDate = At(13, 30);
        earlier.Rows.append(Row(Call("4930111", At(13, 10), 120)));
        earlier.Rows.append(Row(Call("4930222", At(13, 29, 50), 5)));
        earlier.Rows.append(Row(Call("4930999", At(13, 30), 0)));   // connected as the booth stopped
        StoreStop(*database, earlier);
    }

    static QDateTime At(int h, int m, int s = 0) { return QDateTime(QDate(2024, 3, 5), QTime(h, m, s)); }

    static TCallItem Call(const char* number, const QDateTime& connect, int seconds)
    {
        TCallItem call;
        call.CalledNum = number;
        call.ConnectTime = connect;
        call.SessionLength = seconds;
        return call;
    }

    static TCallRow Row(const TCallItem& call)
    {
        TCallRow row;
        row.CalledNum = call.CalledNum;
        row.ConnectTime = call.ConnectTime;
        row.CallLengthS = call.SessionLength;
        return row;
    }

    static QStringList Numbers(const QList<TCallItem>& calls)
    {
        QStringList out;
        for (const TCallItem& call : calls)
            out << call.CalledNum;
        return out;
    }
};

} // namespace

TEST_F(UnknownMarkCalls, BillFromThePreviousStopOnlyCallsNotStored)
{
    const QList<TCallItem> history = {
        Call("4930111", At(13, 10), 120),        // the previous customer's, stored
        Call("4930333", At(13, 20), 60),         // before the previous stop: not this customer's
        Call("4930222", At(13, 29, 50), 5),      // the previous customer's, stored
        Call("4930999", At(13, 30), 0),          // the previous customer's in that second, stored
        Call("4930444", At(13, 30), 30),         // a new call in the very second of the previous stop
        Call("4930555", At(14, 5), 300),
    };
    // The click is later than the previous stop: only the stored stop time counts.
    const QDateTime click(QDate(2024, 3, 5), QTime(14, 0), QTimeZone::utc());
    EXPECT_EQ(PreviousStopDate(*database, 101), At(13, 30));
    EXPECT_EQ(Numbers(UnknownMarkBilledCalls(*database, 101, click, 0, history)), QStringList({"4930444", "4930555"}));
}

TEST_F(UnknownMarkCalls, CallsAreComparedWithThePreviousStopAsInstantsTheNightTheClocksGoBack)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // 02:45 summer time (00:45 UTC), stored as the stop then saw it; at 03:00 the clocks go
    // back to 02:00, and a call 20 minutes after the stop reads 02:05.
    const QDateTime stop(QDate(2026, 10, 25), QTime(0, 45), QTimeZone::utc());
    run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, BOOTH_NUM)"
        " values (7, 1, 103, 1, '2026-10-25 02:00:00', '2026-10-25 02:45:00', 'booth03')");
    const auto call = [](const char* number, const QDateTime& instant) {
        TCallItem item;
        item.CalledNum = number;
        item.ConnectTime = ReplyValues::ToLocalTime(instant.toSecsSinceEpoch(), -3600);   // winter time's bias
        return item;
    };
    const QList<TCallItem> history = {call("4930111", stop.addSecs(-60)), call("4930222", stop.addSecs(20 * 60))};
    EXPECT_EQ(history[1].ConnectTime.time(), QTime(2, 5));
    EXPECT_EQ(UnknownMarkBilledFrom(*database, 103, QDateTime(), 0), stop);
    EXPECT_EQ(Numbers(UnknownMarkBilledCalls(*database, 103, QDateTime(), 0, history)), QStringList({"4930222"}));
}

TEST_F(UnknownMarkCalls, WithoutAPreviousSessionBillFromTheClickInTheServicesClock)
{
    EXPECT_FALSE(PreviousStopDate(*database, 102).isValid());
    // The difference is measured to the service's whole second: a reply crossing one reads
    // it a second high, and a call in the very second of the click is still this customer's.
    struct Case
    {
        const char* name;
        qint64 measuredAhead;   // seconds, as the stop's reply showed the service's clock
        int connectedAfterClick;   // in the service's clock less the measured difference
        bool billed;
    };
    const Case cases[] = {
        {"service 2 min ahead, call 20 min on", 120, 1200, true},
        {"service 2 min ahead, call at the click", 120, 0, true},
        {"service 2 min ahead, call a second before the click", 120, -1, true},
        {"service 2 min ahead, call two seconds before the click", 120, -2, false},
        {"clocks together measured a second high, call in the second of the click", 1, -1, true},
        {"service 2 min behind, call at the click", -120, 0, true},
        {"service 2 min behind, call a minute before the click", -120, -60, false},
    };
    // The counter's clock said 14:00 at the click.
    const QDateTime click = At(14, 0);
    for (const Case& c : cases) {
        const QList<TCallItem> history = {Call("4930666", click.addSecs(c.measuredAhead + c.connectedAfterClick), 60)};
        EXPECT_EQ(UnknownMarkBilledCalls(*database, 102, click, c.measuredAhead, history).size(), c.billed ? 1 : 0)
            << c.name;
    }
}
