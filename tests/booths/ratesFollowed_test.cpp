/*
 * Tests that the booths window's rate lookup follows changes committed through another database
 * attachment. Each step commits one or more changes, then WaitFor runs the event loop and repeats
 * the lookup until the new answer shows or ten seconds pass. The steps build on one another, so
 * their order matters.
 */
#include "BoothsFixture.h"
#include "booths/rateLookup.h"
#include "platform/db/Database.h"

#include <QElapsedTimer>

namespace {

class RatesFollowed : public BoothsFixture
{
protected:
    std::optional<double> SellingPriceOf(const QString& ANumber)
    {
        const std::optional<TRateValues> rate = fBooths->RateLookup().Find(ANumber);
        return rate ? std::optional<double>(rate->SellingPriceEuro) : std::nullopt;
    }

    // Another counter's change: its own attachment, its own transaction.
    void ChangeFromAnotherCounter(const QString& ASql)
    {
        // The change must be committed before the attachment closes, or no other attachment would
        // ever see it.
        auto other = shop.database().openDatabase();
        db::Transaction transaction(*other, db::Transaction::WriteSnapshot);
        db::Query change(*other, transaction);
        change.setSql(ASql);
        change.exec();
        transaction.commit();
        other->close();
    }

    // The event reaches the window through the main window's listener and relay.
    bool WaitFor(const std::function<bool()>& ADone)
    {
        QElapsedTimer waited;
        waited.start();
        // Events are handled only while the loop runs, so a plain sleep would never let the notice
        // in. The condition is tested once more on return, for a change that arrives in the last
        // round.
        while (!ADone() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return ADone();
    }
};

} // namespace

TEST_F(RatesFollowed, TheNextLookupFollowsARateChangedOnAnotherCounter)
{
    OpenThroughCommand();
    ASSERT_EQ(SellingPriceOf("004930123"), 1.2);
    ASSERT_EQ(SellingPriceOf("0049891"), 0.6);

    ChangeFromAnotherCounter("update RATES set SELLING_PRICE_EURO = 1.5 where RATE_ID = 2");
    EXPECT_TRUE(WaitFor([&] { return SellingPriceOf("004930123") == 1.5; })) << "still " << *SellingPriceOf("004930123");

    // A route added to another group changes nothing here; one removed from the working group is gone.
    ChangeFromAnotherCounter("insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                             " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO,"
                             " MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
                             " values (3, 2, '0049301', 'Berlin centre', 1, 1, 9, 9, 8, 8, 0, 0, 800)");
    // Once this row is gone, 004930123 falls back to 0.6, the price 0049891 had at the start.
    // Group 2's longer route at 9 must not answer in its place.
    ChangeFromAnotherCounter("delete from RATES where RATE_ID = 2");
    EXPECT_TRUE(WaitFor([&] { return SellingPriceOf("004930123") == 0.6; })) << "still " << *SellingPriceOf("004930123");

    // VAT is kept in RATES_GROUPS, so a change to that table has to reach the lookup as well.
    ChangeFromAnotherCounter("update RATES_GROUPS set VAT = 7 where RATES_GROUP_ID = 1");
    EXPECT_TRUE(WaitFor([&] { return fBooths->RateLookup().Find("0049891")->Vat == 7; }));
}
