/*
 * Pins down how a phone call becomes money on an invoice row. The tests go from the inside out:
 * BilledLength turns talked seconds into billed seconds, BillingSettingsOf takes its settings from
 * the shop's options, CallRow applies a known rate, and PriceCall looks the rate up first and adds
 * the row to running totals. The two totals are passed by reference, so one call's pricing carries
 * over to the next, and a call without a rate or with a failed lookup must leave them as they
 * were.
 */
#include "booths/callPricing.h"

#include "RatesFixture.h"
#include "booths/rateLookup.h"
#include "platform/db/DatabaseError.h"
#include "shop/optionsContainer.h"

#include <QStringList>

namespace {

TEST(BilledLength, FollowsGraceAndSteps)
{
    // The figures are grace time, first step, following step and special mode, in that order. With
    // 5, 30, 6 a call of 37 s passes the grace time, pays the first 30 s in full and has 7 s left,
    // which start two steps of 6, so 42 s are billed.
    const TBillingSettings defaults{0, 1, 1, false};
    const TBillingSettings shop{5, 30, 6, false};
    // Special mode bills nothing up to 13 s, then adds 10 s and rounds up to whole minutes: 50 s
    // gives 60, while 51 s gives 61 and so 120. The configured grace time and steps play no part.
    const TBillingSettings special{0, 1, 1, true};
    const struct
    {
        const char* name;
        TBillingSettings settings;
        int seconds;
        // A step of 0 or less counts as one second instead of dividing by zero. With steps 0 and
        // 10, 5 s bill 1 s plus one started step of 10, hence 11.
        int billed;
    } cases[] = {
        {"defaults, 0 s", defaults, 0, 0},
        {"defaults, 47 s", defaults, 47, 47},
        {"within grace", shop, 5, 0},
        {"first step in full", shop, 6, 30},
        {"first step exactly", shop, 30, 30},
        {"one started step", shop, 31, 36},
        {"steps exactly", shop, 36, 36},
        {"two started steps", shop, 37, 42},
        {"grace longer than step 1", {40, 30, 6, false}, 41, 42},
        {"step 2 of 0 bills by the second", {0, 30, 0, false}, 47, 47},
        {"negative step 2 bills by the second", {0, 30, -6, false}, 47, 47},
        {"step 1 of 0 bills by the second", {0, 0, 10, false}, 5, 11},
        {"a day less a second", defaults, 86399, 86399},
        {"special, 13 s", special, 13, 0},
        {"special, 14 s", special, 14, 60},
        {"special, 50 s", special, 50, 60},
        {"special, 51 s", special, 51, 120},
        {"special, 60 s", special, 60, 120},
        {"special, 61 s", special, 61, 120},
        {"special, 110 s", special, 110, 120},
        {"special, 111 s", special, 111, 180},
        {"special, 120 s", special, 120, 180},
        {"special ignores configured figures", {100, 7, 7, true}, 14, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BilledLength(c.settings, c.seconds), c.billed) << c.name;
}

// Gives the options figures that differ from the special mode's, so a mix-up of the two shows in
// the results.
class BillingSettingsTest : public RatesFixture
{
protected:
    BillingSettingsTest()
        : options(*database, temp.path() + ".key")
    {
        options.GraceTime = 5;
        options.BillingStep1 = 30;
        options.BillingStep2 = 6;
    }
    TOptionsContainer options;
};

TEST_F(BillingSettingsTest, SpecialModeOnlyForOneAndNeverWritten)
{
    // Values other than 1 must leave the mode off, so the option cannot be read as a plain true or
    // false, where 2 and -1 would switch it on.
    for (int africaMode : {0, 2, -1}) {
        options.AfricaMode = africaMode;
        const TBillingSettings settings = BillingSettingsOf(options);
        EXPECT_FALSE(settings.SpecialMode) << africaMode;
        EXPECT_EQ(settings.GraceTime, 5) << africaMode;
        EXPECT_EQ(settings.BillingStep1, 30) << africaMode;
        EXPECT_EQ(settings.BillingStep2, 6) << africaMode;
    }

    options.AfricaMode = 1;
    const TBillingSettings special = BillingSettingsOf(options);
    EXPECT_TRUE(special.SpecialMode);
    // With the configured 5, 30, 6 the same 51 s would bill 30 + 24 = 54, so 120 proves that the
    // special rule was used.
    EXPECT_EQ(BilledLength(special, 51), 120);
    // Reading the settings must not change the options, or switching the mode off again would lose
    // the shop's own steps.
    EXPECT_EQ(options.GraceTime, 5);
    EXPECT_EQ(options.BillingStep1, 30);
    EXPECT_EQ(options.BillingStep2, 6);
}

TCallItem Call(const QString& number, int seconds, double cost = 0)
{
    TCallItem call;
    call.CalledNum = number;
    call.ConnectTime = QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5));
    call.SessionLength = seconds;
    call.CallCost = cost;
    call.RouteName = QStringLiteral("United Kingdom - London");
    return call;
}

TEST(CallRow, AmountsFromTheRateAndTheBilledLength)
{
    // 90 s at 0.20 a minute, fee 0.05, VAT 20: selling 0.30, VAT 0.07, 0.42 in all. The local
    // prices are deliberately not euro x 27 (a shop rounds its local list).
    const TRateValues rate{0.20, 0.05, 5.5, 1.5, 20};
    // Local amounts come from the rate's local list: 1.5 minutes at 5.5 is 8.25, plus the fee of
    // 1.5, and 20 % VAT on 9.75 is 1.95. Converting the euro price would give 0.30 x 27 = 8.10
    // instead.
    const TCallRow row = CallRow(Call("442071234567", 90, 0.1234), rate, {0, 1, 1, false}, 27.0);

    EXPECT_EQ(row.CalledNum, "442071234567");
    EXPECT_EQ(row.ConnectTime, QDateTime(QDate(2026, 12, 15), QTime(10, 30, 5)));
    EXPECT_EQ(row.RouteName, "United Kingdom - London");
    EXPECT_EQ(row.CallLengthS, 90);
    EXPECT_EQ(row.BillLengthS, 90);
    EXPECT_DOUBLE_EQ(row.SellingPriceEuro, 0.30);
    EXPECT_DOUBLE_EQ(row.ConnectionFeeEuro, 0.05);
    EXPECT_DOUBLE_EQ(row.VatEuro, 0.07);
    EXPECT_DOUBLE_EQ(row.TotalEuro(), 0.42);
    EXPECT_DOUBLE_EQ(row.SellingPriceLocal, 8.25);
    EXPECT_DOUBLE_EQ(row.ConnectionFeeLocal, 1.5);
    EXPECT_DOUBLE_EQ(row.VatLocal, 1.95);
    EXPECT_DOUBLE_EQ(row.TotalLocal(), 11.7);
    // The purchasing price is the call's own cost, unrounded, and it is the one amount here that
    // is converted with the exchange rate.
    EXPECT_EQ(row.PurchasingPriceEuro, 0.1234);
    EXPECT_DOUBLE_EQ(row.PurchasingPriceLocal, 0.1234 * 27.0);
}

// Grace time waives the minutes but not the connection fee: 4 s bill nothing, yet 0.05 and its 20
// % VAT of 0.01 make 0.06.
TEST(CallRow, WithinGraceStillPaysTheFeeAndItsVat)
{
    const TCallRow row = CallRow(Call("4420", 4), {0.20, 0.05, 5.5, 1.5, 20}, {5, 30, 6, false}, 27.0);
    EXPECT_EQ(row.BillLengthS, 0);
    EXPECT_EQ(row.SellingPriceEuro, 0);
    EXPECT_EQ(row.SellingPriceLocal, 0);
    EXPECT_DOUBLE_EQ(row.VatEuro, 0.01);
    EXPECT_DOUBLE_EQ(row.VatLocal, 0.3);
    EXPECT_DOUBLE_EQ(row.TotalEuro(), 0.06);
}

class PriceCallTest : public RatesFixture
{
protected:
    PriceCallTest()
    {
        addGroup(1, 20.0);
        addGroup(2, 0.0);
        // The two routes of group 1 overlap on purpose, so a London number matches both and must
        // get the longer one's price.
        addRate(1, "0044", 0.10, 0.02, 2.0, 0.5);
        addRate(1, "004420", 0.20, 0.05, 5.5, 1.5);
        addRate(2, "0033", 0.30, 0.0, 8.0, 0.0);
        commit();
    }

    TCallRow price(const TCallItem& call)
    {
        return PriceCall(call, lookup, {0, 1, 1, false}, 27.0, totalEuro, totalLocal,
                         [this](const QString& text) { warnings << text; });
    }

    // This member is built before the constructor's body adds the rates, so the lookup has to read
    // them when a call is priced, not when it is created.
    TRateLookup lookup{*database, database->defaultTransaction(), 1};
    double totalEuro = 0;
    double totalLocal = 0;
    QStringList warnings;
};

TEST_F(PriceCallTest, LongestRouteAndRunningTotals)
{
    const TCallRow london = price(Call("442071234567", 90, 0.15));
    const TCallRow leeds = price(Call("441132345678", 60, 0.08));
    const TCallRow instant = price(Call("442079999999", 0, 0));

    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_DOUBLE_EQ(london.SellingPriceEuro, 0.30);
    EXPECT_DOUBLE_EQ(london.SellingPriceLocal, 8.25);
    EXPECT_DOUBLE_EQ(leeds.SellingPriceEuro, 0.10);
    EXPECT_DOUBLE_EQ(leeds.SellingPriceLocal, 2.0);
    EXPECT_EQ(instant.BillLengthS, 0);
    EXPECT_EQ(instant.SellingPriceEuro, 0);
    EXPECT_DOUBLE_EQ(instant.TotalEuro(), 0.06);
    EXPECT_DOUBLE_EQ(instant.TotalLocal(), 1.8);

    // The session's totals are what the invoice's rows add up to.
    double euro = 0;
    double local = 0;
    // The amounts are added in the same order as the totals are expected to grow, because the
    // exact comparison below would notice a different order of floating-point additions.
    for (const TCallRow& row : {london, leeds, instant}) {
        euro = euro + row.SellingPriceEuro + row.ConnectionFeeEuro + row.VatEuro;
        local = local + row.SellingPriceLocal + row.ConnectionFeeLocal + row.VatLocal;
    }
    EXPECT_EQ(totalEuro, euro);
    EXPECT_EQ(totalLocal, local);
    // Leeds takes the shorter route: (0.10 + 0.02) x 1.2 = 0.144. The call of 0 s still costs its
    // fee with VAT, 0.06.
    EXPECT_DOUBLE_EQ(totalEuro, 0.42 + 0.144 + 0.06);
}

TEST_F(PriceCallTest, NoRateWarnsOnceAndKeepsOnlyTheServiceCost)
{
    // Starting from non-zero totals shows that a call without a rate neither adds to them nor
    // resets them.
    totalEuro = 1.0;
    totalLocal = 27.0;
    // France has a route only in group 2, which is not the working group.
    const TCallRow row = price(Call("33142345678", 125, 0.2468));

    EXPECT_EQ(warnings, QStringList{"Unable to find rate for number: 33142345678"});
    // The billed length is still worked out, so the row shows the call's duration even though its
    // prices are 0.
    EXPECT_EQ(row.BillLengthS, 125);
    EXPECT_EQ(row.SellingPriceEuro, 0);
    EXPECT_EQ(row.ConnectionFeeEuro, 0);
    EXPECT_EQ(row.VatEuro, 0);
    EXPECT_EQ(row.SellingPriceLocal, 0);
    EXPECT_EQ(row.ConnectionFeeLocal, 0);
    EXPECT_EQ(row.VatLocal, 0);
    EXPECT_EQ(row.PurchasingPriceEuro, 0.2468);
    EXPECT_DOUBLE_EQ(row.PurchasingPriceLocal, 0.2468 * 27.0);
    EXPECT_EQ(totalEuro, 1.0);
    EXPECT_EQ(totalLocal, 27.0);
}

TEST_F(PriceCallTest, DatabaseFailureLeavesTheTotals)
{
    totalEuro = 2.5;
    database->close();
    // A failed lookup must not pass for a missing rate: it throws before the totals change and
    // gives no warning, so the caller can tell the two cases apart.
    EXPECT_THROW(price(Call("442071234567", 90)), db::DatabaseError);
    EXPECT_EQ(totalEuro, 2.5);
    EXPECT_EQ(totalLocal, 0);
    EXPECT_TRUE(warnings.isEmpty());
}

} // namespace
