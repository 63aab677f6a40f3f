#include "booths/pendingStop.h"
#include "booths/stopStore.h"
#include "booths/unknownMarkCalls.h"
#include "schema/SchemaFixture.h"

#include <QTimeZone>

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

TEST_F(UnknownMarkCalls, WithoutAPreviousSessionBillFromTheClickInTheServicesTime)
{
    EXPECT_FALSE(PreviousStopDate(*database, 102).isValid());
    // The counter's clock says 14:00 UTC; the service's times are kept one hour east.
    const QDateTime click(QDate(2024, 3, 5), QTime(14, 0), QTimeZone::utc());
    const int bias = -3600;
    EXPECT_EQ(UnknownMarkBilledFrom(*database, 102, click, bias), At(15, 0));
    const QList<TCallItem> history = {Call("4930666", At(14, 59, 59), 60), Call("4930777", At(15, 0), 60),
                                      Call("4930888", At(15, 20), 60)};
    EXPECT_EQ(Numbers(UnknownMarkBilledCalls(*database, 102, click, bias, history)), QStringList({"4930777", "4930888"}));
}
