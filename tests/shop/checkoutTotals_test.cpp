/*
 * Checks the sums at checkout: rounding up to the shop's step, extras with VAT, a deposit paid
 * beforehand, and the change or refund.
 */
#include "shop/checkoutTotals.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckoutTotals, RoundsUpToTheShopsStep)
{
    const struct
    {
        // Step 0 leaves the amount alone. A tiny excess such as 3.1500000001 counts as 3.15, but
        // 3.151 goes up to 3.20.
        double amount, step, rounded;
    } cases[] = {
        {3.12, 0, 3.12},   {3.12, 0.05, 3.15}, {3.15, 0.05, 3.15}, {3.1500000001, 0.05, 3.15},
        {3.151, 0.05, 3.20}, {0.30000000000000004, 0.10, 0.30}, {3.01, 0.10, 3.10}, {3.01, 0.50, 3.50},
        {3.50, 0.50, 3.50}, {3.01, 1, 4},       {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundUpToStep(c.amount, c.step), c.rounded) << c.amount << " by " << c.step;
    EXPECT_TRUE(IsRoundingStep(0.1));
    EXPECT_FALSE(IsRoundingStep(0.2));
}

TEST(CheckoutTotals, ExtrasWithVatDepositAndChange)
{
    // A coffee at 1.00 with 20 % VAT, a page at 0.25 without.
    const QList<TExtraLine> extras = {{"Coffee", 1.00, 20}, {"Page", 0.25, 0}};
    // 1.00 with 20 % is 1.20, plus 0.25 makes 1.45; with 3.12 that is 4.57, rounded up to 4.60,
    // which leaves 0.03 as rounding.
    const TCheckoutTotals bill = CheckoutTotals(3.12, extras, 0, 0.10);
    EXPECT_DOUBLE_EQ(bill.ExtrasLocal, 1.45);
    EXPECT_DOUBLE_EQ(bill.DueLocal, 4.60);
    EXPECT_NEAR(bill.RoundingLocal, 0.03, 1e-9);
    EXPECT_DOUBLE_EQ(bill.ToPayLocal, 4.60);
    EXPECT_DOUBLE_EQ(bill.RefundLocal, 0);
    EXPECT_NEAR(ChangeFor(bill, 10), 5.40, 1e-9);
    EXPECT_DOUBLE_EQ(ChangeFor(bill, 4.60), 0);
    EXPECT_LT(ChangeFor(bill, 4.50), 0) << "paid below what is due";

    // The bill is rounded before the deposit is taken off: 3.12 becomes 3.15, and 10 - 3.15 gives
    // 6.85 back.
    const TCheckoutTotals prepaid = CheckoutTotals(3.12, {}, 10, 0.05);
    EXPECT_DOUBLE_EQ(prepaid.ToPayLocal, 0) << "a deposit larger than the bill";
    EXPECT_NEAR(prepaid.RefundLocal, 6.85, 1e-9);
    EXPECT_DOUBLE_EQ(ChangeFor(prepaid, 0), 0);

    // 12.34 rounds up to 12.50, of which 10 is already paid.
    const TCheckoutTotals partly = CheckoutTotals(12.34, {}, 10, 0.50);
    EXPECT_DOUBLE_EQ(partly.ToPayLocal, 2.50);
    EXPECT_DOUBLE_EQ(partly.RefundLocal, 0);
}

} // namespace
