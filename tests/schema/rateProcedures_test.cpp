/*
 * Tests the stored procedures that reprice call rates, and the database's rounding function,
 * against the shipped schema. setRates fills two groups with known amounts, a wrapper runs one
 * procedure, and rate reads a row back for comparison with amounts worked out by hand. The
 * procedures change rows in place, so the rates are set anew before each case. After each
 * successful change the relations between purchasing price, selling price and margin are checked
 * on the three routes, whatever the figures.
 */
#include "service/rounding.h"
#include "support/QtPrinters.h"
#include "tests/schema/SchemaFixture.h"

#include "platform/db/DatabaseError.h"

#include <functional>

namespace {

// The initializers below and rate() fill this by position, so the order of the fields must not
// change without them.
struct Amounts
{
    double purchasingEuro, purchasingLocal, sellingEuro, sellingLocal, marginEuro, marginLocal, feeEuro, feeLocal,
        marginPercent;
};

// Exchange rate 2; the same rate in groups 1 and 2.
constexpr Amounts fetched{0.25, 0.5, 0.25, 0.5, 0, 0, 0.01, 0.02, 0};
// The margin is 0.3 - 0.25 = 0.05, which is 20 percent of the purchasing price. The local amounts
// are twice the euro ones.
constexpr Amounts priced{0.25, 0.5, 0.3, 0.6, 0.05, 0.1, 0.01, 0.02, 20};
// A route the service gives away: no margin percent can be computed.
constexpr Amounts free{0, 0, 0.1, 0.2, 0.1, 0.2, 0, 0, 0};

class RateProcedures : public SchemaFixture
{
protected:
    // Empties both tables first, so it can be called for each case. Each route appears in one
    // group only, which lets rate() find a row by its route alone: 0049 and 0800 are in group 1,
    // 0044 in group 2.
    void setRates(const Amounts& sample)
    {
        run("DELETE FROM RATES");
        run("DELETE FROM RATES_GROUPS");
        run("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (1, 'Standard', 20)");
        run("INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (2, 'Night', 20)");
        addRate(1, "0049", sample);
        addRate(1, "0800", free);
        addRate(2, "0044", sample);
    }

    void addRate(int group, const QString& route, const Amounts& a)
    {
        // RATE_ID is left out, and the database fills in the key.
        run("INSERT INTO RATES (RATES_GROUP_ID, ROUTE, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
            " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) VALUES (:G, :R, :PE, :PL, :SE, :SL, :ME, :ML, :FE, :FL, :Q)",
            {{"G", group}, {"R", route}, {"PE", a.purchasingEuro}, {"PL", a.purchasingLocal},
             {"SE", a.sellingEuro}, {"SL", a.sellingLocal}, {"ME", a.marginEuro}, {"ML", a.marginLocal},
             {"FE", a.feeEuro}, {"FL", a.feeLocal}, {"Q", a.marginPercent}});
    }

    Amounts rate(const QString& route)
    {
        // When no row matches, value(0) gives an empty map and the amounts read as 0, so a missing
        // rate shows up as wrong figures.
        const QVariantMap r = rows("SELECT * FROM RATES WHERE ROUTE = '" + route + "'").value(0);
        return {r["PURCHASING_PRICE_EURO"].toDouble(), r["PURCHASING_PRICE_LOCAL"].toDouble(),
                r["SELLING_PRICE_EURO"].toDouble(),    r["SELLING_PRICE_LOCAL"].toDouble(),
                r["MARGIN_EURO"].toDouble(),           r["MARGIN_LOCAL"].toDouble(),
                r["CONNECTION_FEE_EURO"].toDouble(),   r["CONNECTION_FEE_LOCAL"].toDouble(),
                r["MARGIN_PERCENT"].toDouble()};
    }

    // The tolerance absorbs the noise of doubles but is far below 0.0001, the last decimal the
    // prices are rounded to, so a wrongly rounded price still fails.
    static void expectAmounts(const Amounts& actual, const Amounts& expected, const std::string& name)
    {
        const double tolerance = 1e-9;
        EXPECT_NEAR(actual.purchasingEuro, expected.purchasingEuro, tolerance) << name;
        EXPECT_NEAR(actual.purchasingLocal, expected.purchasingLocal, tolerance) << name;
        EXPECT_NEAR(actual.sellingEuro, expected.sellingEuro, tolerance) << name;
        EXPECT_NEAR(actual.sellingLocal, expected.sellingLocal, tolerance) << name;
        EXPECT_NEAR(actual.marginEuro, expected.marginEuro, tolerance) << name;
        EXPECT_NEAR(actual.marginLocal, expected.marginLocal, tolerance) << name;
        EXPECT_NEAR(actual.feeEuro, expected.feeEuro, tolerance) << name;
        EXPECT_NEAR(actual.feeLocal, expected.feeLocal, tolerance) << name;
        EXPECT_NEAR(actual.marginPercent, expected.marginPercent, tolerance) << name;
    }

    // Whatever a procedure did, every row keeps margin = selling - purchasing
    // on both sides, and the free route keeps a margin percent of 0.
    void expectRelationsHold(const std::string& name)
    {
        for (const char* route : {"0049", "0800", "0044"}) {
            const Amounts a = rate(route);
            EXPECT_NEAR(a.marginEuro, a.sellingEuro - a.purchasingEuro, 1e-12) << name << ' ' << route;
            EXPECT_NEAR(a.marginLocal, a.sellingLocal - a.purchasingLocal, 1e-12) << name << ' ' << route;
        }
        // The purchasing price is 0 here, so computing a percent of it would divide by zero. The
        // value must be exactly 0.
        EXPECT_EQ(rate("0800").marginPercent, 0) << name;
    }

    // Always works on group 1. Method 1 sets the selling price, 2 the margin and 3 the margin
    // percent. For prices and margins the value is multiplied by each coefficient: 0.3 with 1 and
    // 2 gives 0.3 euro and 0.6 local. A fee of -1 leaves the fees alone, while 0 really sets them
    // to 0.
    void changeAllRates(double koefEuro, double koefLocal, int method, double value, double fee)
    {
        run("EXECUTE PROCEDURE CHANGE_ALL_RATES (?RATES_GROUP_ID, ?KOEF_EURO, ?KOEF_LOCAL, ?METHOD, ?AVALUE,"
            " ?CONNECTION_FEE)",
            {{"RATES_GROUP_ID", 1}, {"KOEF_EURO", koefEuro}, {"KOEF_LOCAL", koefLocal}, {"METHOD", method},
             {"AVALUE", value}, {"CONNECTION_FEE", fee}});
    }

    // Method 1 keeps the euro amounts and multiplies them by the exchange rate to get the local
    // ones. Method 2 keeps the local amounts and divides.
    void recalculateRates(double exchangeRate, int method)
    {
        run("EXECUTE PROCEDURE RECALCULATE_RATES (?EXCHANGE_RATE, ?METHOD)",
            {{"EXCHANGE_RATE", exchangeRate}, {"METHOD", method}});
    }

    // The call is passed as a function so that it runs inside the try. The message is looked for
    // as a part of the error, which may carry more text from the database.
    void expectError(const std::function<void()>& call, const char* message)
    {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const db::DatabaseError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(message)) << error.what();
        }
    }
};

TEST_F(RateProcedures, ChangeAllRatesSetsOneFigureOnEveryRateOfTheGroup)
{
    // In the second case 1 local is a third of a euro, so the selling price is 0.3333 and the
    // margin 0.3333 - 0.25 = 0.0833. That is 33.32 percent, stored with one decimal as 33.3. In
    // the percent case 10 percent of 0.25 is 0.025, which makes the selling price 0.275.
    const struct
    {
        const char* name;
        double koefEuro, koefLocal;
        int method;
        double value, fee;
        Amounts expected;
    } cases[] = {
        {"selling price in euro", 1, 2, 1, 0.3, -1, {0.25, 0.5, 0.3, 0.6, 0.05, 0.1, 0.01, 0.02, 20}},
        {"selling price and fee in local, euro rounded", 1.0 / 3, 1, 1, 1, 0.1,
         {0.25, 0.5, 0.3333, 1, 0.0833, 0.5, 0.0333, 0.1, 33.3}},
        {"margin and fee in euro", 1, 2, 2, 0.05, 0.03, {0.25, 0.5, 0.3, 0.6, 0.05, 0.1, 0.03, 0.06, 20}},
        {"margin in local", 0.5, 1, 2, 0.3, -1, {0.25, 0.5, 0.4, 0.8, 0.15, 0.3, 0.01, 0.02, 60}},
        {"margin percent", 1, 2, 3, 10, -1, {0.25, 0.5, 0.275, 0.55, 0.025, 0.05, 0.01, 0.02, 10}},
        {"fee of 0", 1, 2, 2, 0, 0, {0.25, 0.5, 0.25, 0.5, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        setRates(fetched);
        changeAllRates(c.koefEuro, c.koefLocal, c.method, c.value, c.fee);
        expectAmounts(rate("0049"), c.expected, c.name);
        // Route 0044 started with the same amounts in group 2, so a change that ignored the group
        // would show here.
        expectAmounts(rate("0044"), fetched, std::string(c.name) + ", other group");
        expectRelationsHold(c.name);
    }
}

TEST_F(RateProcedures, RecalculateRatesRewritesTheOtherCurrencyOfEveryGroup)
{
    // Margins come from the rounded prices and are not converted themselves. At 1.95583 the local
    // prices are 0.489 and 0.5867, so the margin is 0.0977, whereas 0.05 converted would round to
    // 0.0978. The percent stays at 20.
    const struct
    {
        const char* name;
        double exchangeRate;
        int method;
        Amounts expected;
    } cases[] = {
        {"keep euro", 3, 1, {0.25, 0.75, 0.3, 0.9, 0.05, 0.15, 0.01, 0.03, 20}},
        {"keep euro, local rounded", 1.95583, 1, {0.25, 0.489, 0.3, 0.5867, 0.05, 0.0977, 0.01, 0.0196, 20}},
        {"keep local", 4, 2, {0.125, 0.5, 0.15, 0.6, 0.025, 0.1, 0.005, 0.02, 20}},
        {"keep local, euro rounded", 3, 2, {0.1667, 0.5, 0.2, 0.6, 0.0333, 0.1, 0.0067, 0.02, 20}},
    };
    for (const auto& c : cases) {
        setRates(priced);
        recalculateRates(c.exchangeRate, c.method);
        expectAmounts(rate("0049"), c.expected, c.name);
        // This procedure takes no group, so the second group has to change in the same way.
        expectAmounts(rate("0044"), c.expected, std::string(c.name) + ", other group");
        expectRelationsHold(c.name);
    }
}

TEST_F(RateProcedures, RefuseArgumentsTheyCannotUseAndChangeNothing)
{
    // The rates are set once for the three refusals, so the comparison at the end would show a
    // change made by any of them.
    setRates(priced);
    expectError([&] { changeAllRates(1, 2, 4, 0.3, -1); }, "METHOD must be 1, 2 or 3");
    expectError([&] { recalculateRates(2, 3); }, "METHOD must be 1 or 2");
    // Method 1 would only multiply by the exchange rate, yet 0 is refused there too, as it would
    // wipe out the local prices.
    expectError([&] { recalculateRates(0, 1); }, "exchange rate must be above 0");
    expectAmounts(rate("0049"), priced, "after the refusals");
}

TEST_F(RateProcedures, RoundLikeTheRateEditor)
{
    // The digit is a power of ten: -4 rounds to four decimals and 1 to tens. Many values lie
    // half-way, some of them negative, because that is where two ways of rounding differ.
    const struct
    {
        double value;
        int digit;
    } cases[] = {{0.00005, -4}, {0.00015, -4}, {0.00025, -4}, {-0.00025, -4}, {0.138825, -4},
                 {1.23456789, -4}, {12.25, -1}, {12.35, -1},  {-12.25, -1},   {33.32, -1},
                 {0.1545 * 1.1, -4}, {0.16995, -4}, {-0.16995, -4}, {1.005, -2}, {2.675, -2}, {125, 1}};
    for (const auto& c : cases) {
        // RDB$DATABASE has exactly one row, which makes it the usual table for evaluating a bare
        // expression in Firebird.
        const QVariant rounded = value("SELECT VAR_ROUND_TO(:V, :D) FROM RDB$DATABASE", {{"V", c.value}, {"D", c.digit}});
        // The results must match to the last bit. The expected value comes from the program's own
        // rounding, so the database and the program cannot drift apart unnoticed.
        EXPECT_EQ(rounded.toDouble(), VarRoundTo(c.value, c.digit).toDouble()) << c.value << " at " << c.digit;
    }
}

} // namespace
