#include "booths/rateLookup.h"

#include "RatesFixture.h"
#include "platform/db/DatabaseError.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

namespace {

class RateLookupTest : public RatesFixture
{
};

TEST_F(RateLookupTest, LongestRouteOfTheWorkingGroupWins)
{
    addGroup(1, 20.0);
    addGroup(2, 20.0);
    addRate(1, "0044", 0.10);
    addRate(1, "004420", 0.05);
    addRate(1, "0049", 0.08);
    addRate(2, "0033", 0.30);      // another group's only route for France
    addRate(2, "0044207", 0.01);   // and a longer London route
    commit();
    TRateLookup lookup(*database, database->defaultTransaction(), 1);

    const struct
    {
        const char* number;
        std::optional<double> sellingEuro;
    } cases[] = {
        {"00442071234567", 0.05},   // London area beats the country; group 2's 0044207 is not seen
        {"00441612345678", 0.10},   // elsewhere in the country
        {"004420", 0.05},           // the whole number is the route
        {"0044", 0.10},
        {"004", std::nullopt},      // shorter than every route
        {"0033123456789", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TRateValues> rate = lookup.Find(c.number);
        ASSERT_EQ(rate.has_value(), c.sellingEuro.has_value()) << c.number;
        if (rate) {
            EXPECT_EQ(rate->SellingPriceEuro, *c.sellingEuro) << c.number;
        }
    }
}

TEST_F(RateLookupTest, ReadsEveryValueAndCountsAnEmptyVatAsZero)
{
    addGroup(1, 18.5);
    addGroup(2, QVariant(QMetaType::fromType<double>()));
    addRate(1, "0044", 0.10, 0.05, 2.7, 0.9);
    addRate(2, "0044", 0.10, 0.05, 2.7, 0.9);
    commit();

    const std::optional<TRateValues> withVat = TRateLookup(*database, database->defaultTransaction(), 1).Find("00441");
    ASSERT_TRUE(withVat);
    EXPECT_EQ(withVat->SellingPriceEuro, 0.10);
    EXPECT_EQ(withVat->ConnectionFeeEuro, 0.05);
    EXPECT_EQ(withVat->SellingPriceLocal, 2.7);
    EXPECT_EQ(withVat->ConnectionFeeLocal, 0.9);
    EXPECT_EQ(withVat->Vat, 18.5);

    const std::optional<TRateValues> noVat = TRateLookup(*database, database->defaultTransaction(), 2).Find("00441");
    ASSERT_TRUE(noVat);
    EXPECT_EQ(noVat->Vat, 0);
}

TEST_F(RateLookupTest, NumbersLongerThanAnyRouteAndOddRoutes)
{
    addGroup(1, 0.0);
    addRate(1, "0044 ", 0.99);   // a trailing blank: equal to "0044" for "=", yet no prefix of a number
    addRate(1, "004", 0.04);
    addRate(1, "0044777777777777777777777777777777777777", 0.40);   // the longest a route can be
    commit();
    TRateLookup lookup(*database, database->defaultTransaction(), 1);

    EXPECT_EQ(lookup.Find("00441234")->SellingPriceEuro, 0.04);
    EXPECT_EQ(lookup.Find("0044" + QString(60, '7'))->SellingPriceEuro, 0.40);
    EXPECT_EQ(lookup.Find("0044" + QString(60, '1'))->SellingPriceEuro, 0.04);
}

TEST_F(RateLookupTest, DatabaseFailureThrows)
{
    TRateLookup lookup(*database, database->defaultTransaction(), 1);
    database->close();
    EXPECT_THROW(lookup.Find("0044"), db::DatabaseError);
}

// The lookup must answer what the booths window's original statement answers, on the
// simulator's real numbering plan, for numbers inside and outside it.
TEST_F(RateLookupTest, AnswersAsTheStartingWithStatementDoes)
{
    QFile csv(TempDatabase::sourceDir() + "/tools/service-sim/routes.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList routes;
    while (!csv.atEnd()) {
        const QString line = QString::fromUtf8(csv.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            routes << line.section(';', 0, 0);
    }
    ASSERT_GT(routes.size(), 5000);

    addGroup(1, 20.0);
    addGroup(2, 20.0);
    for (int i = 0; i < routes.size(); ++i) {
        // Distinct values per route, so any wrong row shows.
        addRate(1, routes[i], 0.001 * i, 0.0001 * i, 0.01 * i, 0.001 * i);
        // Group 2 holds every tenth route made one digit longer: it must never answer for group 1.
        if (i % 10 == 0)
            addRate(2, routes[i] + "5", 9, 9, 9, 9);
    }
    commit();

    db::Query literal(*database, database->defaultTransaction());
    literal.setSql(QStringLiteral(
        "SELECT FIRST 1 RATE_ID, RATES.RATES_GROUP_ID, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
        " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
        " CONNECTION_FEE_LOCAL, MARGIN_PERCENT, ROUTE, RATES_GROUPS.VAT"
        " FROM RATES JOIN RATES_GROUPS ON (RATES.RATES_GROUP_ID = RATES_GROUPS.RATES_GROUP_ID)"
        " WHERE :ACalledNumber starting with ROUTE and RATES.RATES_GROUP_ID = :ARatesGroupID"
        " ORDER BY ROUTE DESC"));
    literal.setParam("ARatesGroupID", 1);
    TRateLookup lookup(*database, database->defaultTransaction(), 1);

    QRandomGenerator random(20261215);
    auto digits = [&](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar('0' + random.bounded(10));
        return text;
    };
    int found = 0;
    int missing = 0;
    for (int i = 0; i < 2000; ++i) {
        // Mostly numbers inside the plan; every fourth is any digits at all after the "00".
        const QString number = i % 4 ? routes[random.bounded(int(routes.size()))] + digits(random.bounded(13))
                                     : "00" + digits(random.bounded(1, 16));
        literal.setParam("ACalledNumber", number);
        literal.exec();
        const std::optional<TRateValues> fast = lookup.Find(number);
        if (!literal.next()) {
            EXPECT_FALSE(fast) << qPrintable(number);
            ++missing;
            continue;
        }
        ++found;
        ASSERT_TRUE(fast) << qPrintable(number);
        EXPECT_EQ(fast->SellingPriceEuro, literal.value("SELLING_PRICE_EURO").toDouble()) << qPrintable(number);
        EXPECT_EQ(fast->ConnectionFeeEuro, literal.value("CONNECTION_FEE_EURO").toDouble()) << qPrintable(number);
        EXPECT_EQ(fast->SellingPriceLocal, literal.value("SELLING_PRICE_LOCAL").toDouble()) << qPrintable(number);
        EXPECT_EQ(fast->ConnectionFeeLocal, literal.value("CONNECTION_FEE_LOCAL").toDouble()) << qPrintable(number);
        EXPECT_EQ(fast->Vat, literal.value("VAT").toDouble()) << qPrintable(number);
    }
    // Both kinds of answer were compared, not only one.
    EXPECT_GT(found, 1300);
    EXPECT_GT(missing, 10);
}

} // namespace
