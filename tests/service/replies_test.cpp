/*
 * Feeds canned replies to a signed-in client and checks what it makes of them: the converted
 * values when a reply is well formed, the exact failure when it is not. A reply must be enqueued
 * before the client call that consumes it, and one client serves a whole test, so a failed reply
 * must not spoil the calls after it. The last test needs no server and covers the result lists
 * themselves, whose items are shared with whoever keeps them.
 */
#include "support/Fixtures.h"
#include "tests/service/ClientFixture.h"

#include <QLocale>
#include <QTimeZone>
#include <map>

namespace {

// Adds only the root element, so the caller supplies the status too; a reply without one has to be
// written that way on purpose.
QByteArray Reply(const char* inner)
{
    return QByteArray("<response>") + inner + "</response>";
}

} // namespace

// Each reply of tests/fixtures/service/replies, named <operation>.<case>.xml, is answered to
// its operation and raises the failure its .txt names (none without a .txt).
TEST_F(ClientFixture, RepliesAreCheckedAndConvertedStrictly)
{
    // The lambdas below capture these by reference and refill the same objects for case after
    // case, so they have to outlive the map.
    TRatesList rates;
    TBoothsItemsList booths;
    TBoothsStatesList states;
    double credit = 0, limit = 0;
    const std::map<QString, std::function<void()>> operations = {
        {"rates", [&] { client.GetRates(rates); }},
        {"booths", [&] { client.GetBooths(booths); }},
        {"states", [&] { client.BoothsStates(states); }},
        {"credit", [&] { client.Credit(credit, limit); }},
    };
    for (const QString& name : FixtureCases("service/replies", "xml")) {
        // Only the part before the first dot picks the operation:
        // "states.other-states-need-no-call-fields" runs BoothsStates. An unknown prefix ends the
        // test here, before the end iterator could be dereferenced.
        const auto operation = operations.find(name.section('.', 0, 0));
        ASSERT_NE(operation, operations.end()) << name.toStdString() << ": no such operation";
        const QString expected = "service/replies/" + name + ".txt";
        server.enqueue(FixtureBytes("service/replies/" + name + ".xml"));
        // An empty string stands for "no failure" on both sides, so a case without a .txt passes
        // only if the operation raises nothing.
        EXPECT_EQ(FailureOf(operation->second), FixtureExists(expected) ? FixtureText(expected) : QString()) << name.toStdString();
    }
    // The loop looks at failures only. This reply is sent once more to check its values: the
    // second booth, in state 10, is accepted with an empty called station.
    server.enqueue(FixtureBytes("service/replies/states.other-states-need-no-call-fields.xml"));
    client.BoothsStates(states);
    EXPECT_EQ(states.Count(), 2);
    EXPECT_EQ(states.Items(1)->State, 10);
    EXPECT_TRUE(states.Items(1)->CalledStation.isEmpty());
}

TEST_F(ClientFixture, ListEntriesMayHaveAnyNameAndDecimalsIgnoreTheLocale)
{
    // A default-constructed QLocale is the current default, kept here so it can be put back.
    // German writes the decimal separator as a comma, so a conversion that followed the locale
    // would not read "0.125" as an eighth.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    server.enqueue(Reply("<status>0</status><rates>"
                         "<rate><route>0044</route><name>United Kingdom</name><price>0.125</price></rate>"
                         "<!-- a comment is no entry --><x><route>00447</route><name>UK &amp; Mobile</name><price>12</price></x>"
                         "</rates>"));
    TRatesList rates;
    client.GetRates(rates);
    // Put back before the ASSERT, which leaves the test when it fails and would otherwise pass the
    // German default on to later tests.
    QLocale::setDefault(previous);
    ASSERT_EQ(rates.Count(), 2);
    EXPECT_EQ(rates.Items(0)->Route, QStringLiteral("0044"));
    EXPECT_DOUBLE_EQ(rates.Items(0)->Price, 0.125);
    EXPECT_EQ(rates.Items(1)->Name, QStringLiteral("UK & Mobile"));
    EXPECT_DOUBLE_EQ(rates.Items(1)->Price, 12.0);
}

// A flag is true only when its text is "1": here "true" and "-1" both read as false. The second
// booth shows that a negative id, type 0 and empty account elements are accepted.
TEST_F(ClientFixture, BoothsAreReadWithStrictFlagsAndAsNeverStarted)
{
    server.enqueue(Reply("<status>0</status><booths>"
                         "<booth><id>7</id><type>2</type><username>cab7</username><password>pw</password>"
                         "<cancall>1</cancall><canregister>true</canregister><disabled>-1</disabled></booth>"
                         "<booth><id>-9</id><type>0</type><username/><password/>"
                         "<cancall>0</cancall><canregister>1</canregister><disabled>1</disabled></booth></booths>"));
    TBoothsItemsList booths;
    client.GetBooths(booths);
    ASSERT_EQ(booths.Count(), 2);
    const TBoothItem& first = *booths.Items(0);
    EXPECT_EQ(first.ID, 7);
    EXPECT_EQ(first.BoothType, 2);
    EXPECT_EQ(first.Username, QStringLiteral("cab7"));
    EXPECT_EQ(first.Password, QStringLiteral("pw"));
    EXPECT_TRUE(first.CanCall);
    EXPECT_FALSE(first.CanRegister);
    EXPECT_FALSE(first.Disabled);
    // The booth list carries neither a call mark nor a start time, so both must be recognisably
    // unset and not zero.
    EXPECT_FALSE(first.LastCDRID.Known());
    EXPECT_FALSE(first.StartDate.isValid());
    EXPECT_EQ(booths.Items(1)->ID, -9);
    EXPECT_TRUE(booths.Items(1)->Disabled);
}

// A start that fails at any point must leave neither the old mark nor half of the new values, or a
// later stop would list calls from the wrong place.
TEST_F(ClientFixture, AFailedStartLeavesTheBoothAsNeverStarted)
{
    TBoothItem booth;
    booth.LastCDRID = TCallMark::Of(5);
    server.enqueue(Reply("<status>0</status><startdate>1700000000</startdate><lastcdrid>77</lastcdrid>"));
    client.BoothStart(booth);
    EXPECT_EQ(booth.LastCDRID, TCallMark::Of(77));
    EXPECT_TRUE(booth.StartDate.isValid());

    const char* failures[] = {
        "<status>0</status><startdate>1700000000</startdate>",   // startdate read, lastcdrid missing
        "<status>1</status><startdate>1700000000</startdate><lastcdrid>78</lastcdrid>",
        "<status>0</status><startdate>soon</startdate><lastcdrid>78</lastcdrid>",
    };
    for (const char* reply : failures) {
        // Both values are set again before each reply; otherwise the clearing done by the previous
        // failure would hide one that is missing now.
        booth.LastCDRID = TCallMark::Of(77);
        booth.StartDate = QDateTime::currentDateTime();
        server.enqueue(Reply(reply));
        EXPECT_TRUE(FailureOf([&] { client.BoothStart(booth); }).startsWith(QStringLiteral("XMLRPC.BoothStart: "))) << reply;
        EXPECT_FALSE(booth.LastCDRID.Known()) << reply;
        EXPECT_FALSE(booth.StartDate.isValid()) << reply;
    }
}

TEST_F(ClientFixture, AStopConvertsEveryTimeWithOneBias)
{
    // The bias changes after its first reading, as at a daylight saving change.
    int readings = 0;
    // The first reading gives -3600 and later ones 0. A stop that asked again for each time would
    // put its calls an hour away from its stop date, so a single reading must serve the whole
    // reply.
    client.SetTimeZoneBiasSource([&] { return readings++ == 0 ? -3600 : 0; });
    server.enqueue(Reply("<status>0</status><stopdate>1700000600</stopdate><calls>"
                         "<call><callednum>447700900123</callednum><connecttime>1700000000</connecttime>"
                         "<sessionlength>61</sessionlength><callcost>0.0520</callcost><routename>UK Mobile</routename></call>"
                         "<call><callednum>4930123</callednum><connecttime>1700000300</connecttime>"
                         "<sessionlength>5</sessionlength><callcost>0</callcost><routename>Berlin</routename></call>"
                         "</calls>"));
    TBoothItem booth;
    TCallsList calls;
    client.BoothStop(booth, calls);
    EXPECT_EQ(readings, 1);
    // Takes the date and time as displayed and counts them as if they were UTC, which keeps the
    // machine's own time zone out of the comparison.
    const auto wall = [](const QDateTime& t) { return QDateTime(t.date(), t.time(), QTimeZone::utc()).toSecsSinceEpoch(); };
    // Local time is UTC minus the bias: 1700000600 - (-3600) = 1700004200.
    EXPECT_EQ(wall(booth.StopDate), 1700000600 + 3600);
    ASSERT_EQ(calls.Count(), 2);
    EXPECT_EQ(wall(calls.Items(0)->ConnectTime), 1700000000 + 3600);
    EXPECT_EQ(wall(calls.Items(1)->ConnectTime), 1700000300 + 3600);
    EXPECT_EQ(calls.Items(0)->CalledNum, QStringLiteral("447700900123"));
    EXPECT_EQ(calls.Items(0)->SessionLength, 61);
    EXPECT_DOUBLE_EQ(calls.Items(0)->CallCost, 0.052);
    EXPECT_EQ(calls.Items(1)->RouteName, QStringLiteral("Berlin"));

    // An empty calls element means no calls and empties the list still holding two from before; a
    // reply without the element is a failure, so lost records cannot pass for a booth that made no
    // calls.
    server.enqueue(Reply("<status>0</status><stopdate>1700000600</stopdate><calls/>"));
    client.BoothStop(booth, calls);
    EXPECT_EQ(calls.Count(), 0);
    server.enqueue(Reply("<status>0</status><stopdate>1700000600</stopdate>"));
    EXPECT_TRUE(FailureOf([&] { client.BoothStop(booth, calls); })
                    .startsWith(QStringLiteral("XMLRPC.BoothStop: XMLRPC.GetXPath('/response/calls'): ")));
}

TEST(ResultLists, IndexesOutsideTheListFailAndKeptItemsOutliveTheList)
{
    // Declared outside the block so that it outlives the list.
    std::shared_ptr<TBoothItem> kept;
    {
        TBoothsItemsList list;
        EXPECT_EQ(list.Add(), 0);
        EXPECT_EQ(list.Add(), 1);
        kept = list.Items(1);
        kept->ID = 12;
        // Just below and just above the valid indexes 0 and 1. The inner catch checks the message
        // and rethrows, because EXPECT_THROW has to see the exception as well.
        for (int index : {-1, 2}) {
            EXPECT_THROW(
                try { list.Items(index); } catch (const std::exception& e) {
                    EXPECT_STREQ(e.what(), "Index out of bounds");
                    throw;
                },
                std::exception);
        }
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
    }
    // The item is shared, so neither Clear nor the end of the list destroys it while a caller
    // holds it.
    EXPECT_EQ(kept->ID, 12);
}
