/*
 * Tests three steps of quoting a price: turning a typed number into the digits that are dialled,
 * rounding an amount to two decimals, and finding the rate and destination of a number. The first
 * two need no database. The last fills the rates tables and commits before it builds the lookup
 * for group 1, which QuoteNumber then takes along with the typed text.
 */
#include "booths/priceQuote.h"
#include "booths/rateLookup.h"

#include "RatesFixture.h"

#include <QLocale>

namespace {

TEST(PriceQuote, TheNumberAsACashierTypesIt)
{
    // A leading plus becomes "00" and bare digits get "00" in front, while a prefix with nothing
    // after it gives empty text.
    const struct
    {
        const char* typed;
        const char* dialled;
    } cases[] = {
        {"4930123456", "004930123456"},        // as the service reports numbers
        {"004930123456", "004930123456"},
        {"+49 (30) 123-456", "004930123456"},
        {" +44 20.7946/0000 ", "00442079460000"},
        {"+", ""},
        {"00", ""},
        {"49+30", ""},                          // a plus inside is a typing mistake
        {"49 30 abc", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialledNumber(QString::fromUtf8(c.typed)), QString::fromUtf8(c.dialled)) << c.typed;
}

TEST(PriceQuote, AmountsRoundAsTheCheckoutRoundsThem)
{
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    // 0.125 is exact in binary, so this is a true tie: 12.5 cents go to 12.
    EXPECT_EQ(QuoteAmount(0.125), "0.12") << "a tie goes to the even cent";
    EXPECT_EQ(QuoteAmount(0.135), "0.14");
    EXPECT_EQ(QuoteAmount(0.6 * 1.2), "0.72") << "0.7199999999999999 in doubles";
    EXPECT_EQ(QuoteAmount(0), "0.00");
    QLocale::setDefault(before);
}

class PriceQuoteRates : public RatesFixture
{
};

TEST_F(PriceQuoteRates, TheLongestRouteInTheLocalCurrencyWithItsVat)
{
    addGroup(1, 20.0);
    addGroup(2, 0.0);
    addRate(1, "0049", 0.60, 0.10, 1.20, 0.20);
    addRate(1, "004930", 1.20, 0.10, 2.40, 0.30);
    addRate(2, "0044", 0.01, 0, 0.02, 0);   // another group's route is never quoted
    commit();
    TRateLookup rates(*database, database->defaultTransaction(), 1);

    const TPriceQuote berlin = QuoteNumber(rates, "+49 30 123456");
    EXPECT_TRUE(berlin.Priced);
    EXPECT_EQ(berlin.Route, "004930");
    EXPECT_EQ(berlin.RouteName, "004930") << "the fixture names a route after itself";
    EXPECT_EQ(berlin.Destination.Place, "Berlin");
    // 2.40 plus 20 % VAT is 2.88; the fee below is 0.30 * 1.2.
    EXPECT_DOUBLE_EQ(berlin.PricePerMinute, 2.88) << "the local price, never the euro one converted";
    EXPECT_DOUBLE_EQ(berlin.ConnectionFee, 0.36);
    EXPECT_EQ(berlin.Vat, 20.0);

    // 004989... does not begin with 004930, so the country route answers: 1.20 * 1.2 = 1.44.
    const TPriceQuote munich = QuoteNumber(rates, "4989123456");
    EXPECT_EQ(munich.Route, "0049");
    EXPECT_DOUBLE_EQ(munich.PricePerMinute, 1.44);

    const TPriceQuote london = QuoteNumber(rates, "+44 20 7946 0000");
    EXPECT_FALSE(london.Priced);
    EXPECT_EQ(london.Destination.Country, "United Kingdom") << "a number without a rate still says where it goes";
    EXPECT_FALSE(QuoteNumber(rates, "49 30 abc").Priced);
}

} // namespace
