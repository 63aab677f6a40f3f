/*
 * Checks the arithmetic of a bill, from single calls to the change handed back. CallsAmount sums
 * the calls, CheckoutTotals adds extras, takes off a discount, rounds up to the shop's step and
 * sets the result against a deposit, and ChangeFor compares that bill with the money paid. Several
 * tests compare printed text as well as numbers, because the lines must add up exactly as the
 * customer reads them.
 */
#include "shop/checkoutTotals.h"

#include <gtest/gtest.h>

namespace {

// A step of 0 leaves the amount alone, and an amount already on a step stays there. Binary noise
// must not cost a step: 3.1500000001 by 0.05 stays 3.15, while a real excess such as 3.151 goes up
// to 3.20.
TEST(CheckoutTotals, RoundsUpToTheShopsStep)
{
    const struct
    {
        double amount, step, rounded;
    } cases[] = {
        {3.12, 0, 3.12},   {3.12, 0.05, 3.15}, {3.15, 0.05, 3.15}, {3.1500000001, 0.05, 3.15},
        {3.151, 0.05, 3.20}, {0.30000000000000004, 0.10, 0.30}, {3.01, 0.10, 3.10}, {3.01, 0.50, 3.50},
        {3.50, 0.50, 3.50}, {3.01, 1, 4},       {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundUpToStep(c.amount, c.step), c.rounded) << c.amount << " by " << c.step;
    // Not every number is accepted as a step: 0.1 is one, 0.2 is not.
    EXPECT_TRUE(IsRoundingStep(0.1));
    EXPECT_FALSE(IsRoundingStep(0.2));
}

TEST(CheckoutTotals, ExtrasWithVatDepositAndChange)
{
    // A coffee at 1.00 with 20 % VAT, a page at 0.25 without.
    const QList<TExtraLine> extras = {{"Coffee", 1.00, 20}, {"Page", 0.25, 0}};
    // The coffee comes to 1.20 and the page to 0.25, together 1.45. With the calls that is 4.57,
    // which goes up to 4.60 and leaves a rounding of 0.03.
    const TCheckoutTotals bill = CheckoutTotals(3.12, extras, 0, 0.10);
    EXPECT_DOUBLE_EQ(bill.ExtrasLocal, 1.45);
    EXPECT_DOUBLE_EQ(bill.DueLocal, 4.60);
    EXPECT_NEAR(bill.RoundingLocal, 0.03, 1e-9);
    EXPECT_DOUBLE_EQ(bill.ToPayLocal, 4.60);
    EXPECT_DOUBLE_EQ(bill.RefundLocal, 0);
    EXPECT_NEAR(ChangeFor(bill, 10), 5.40, 1e-9);
    EXPECT_DOUBLE_EQ(ChangeFor(bill, 4.60), 0);
    // A negative result is how ChangeFor reports that too little was paid.
    EXPECT_LT(ChangeFor(bill, 4.50), 0) << "paid below what is due";

    // Rounding comes before the deposit: 3.12 becomes 3.15, and 10 less 3.15 gives back 6.85, not
    // 6.88. What is left to pay stops at 0 instead of going negative.
    const TCheckoutTotals prepaid = CheckoutTotals(3.12, {}, 10, 0.05);
    EXPECT_DOUBLE_EQ(prepaid.ToPayLocal, 0) << "a deposit larger than the bill";
    EXPECT_NEAR(prepaid.RefundLocal, 6.85, 1e-9);
    EXPECT_DOUBLE_EQ(ChangeFor(prepaid, 0), 0);

    // 12.34 goes up to 12.50, and the deposit of 10 leaves 2.50 to pay and nothing to refund.
    const TCheckoutTotals partly = CheckoutTotals(12.34, {}, 10, 0.50);
    EXPECT_DOUBLE_EQ(partly.ToPayLocal, 2.50);
    EXPECT_DOUBLE_EQ(partly.RefundLocal, 0);
}

// What the customer reads are cents: each line rounded once on its decimal value, and each
// total the sum of the lines above it as printed.
TEST(CheckoutTotals, EveryFigureIsInCentsAndTotalsAddUpTheirPrintedLines)
{
    const auto printed = [](double AValue) { return QString::number(AValue, 'f', 2); };
    // Rounding line by line matters: three calls of 0.125 give 0.12 each and 0.36 together, while
    // their sum 0.375 would print as 0.38. Ties go to the even cent of the decimal value, so 1.005
    // gives 1.00 and 2.675 gives 2.68, although the double nearest to 2.675 lies just below it.
    // With 0.17 for the third call that makes 3.85.
    const struct
    {
        const char* name;
        QList<double> calls;
        QList<TExtraLine> extras;
        double deposit, step;
        const char *callsAmount, *extrasAmount, *rounding, *due, *toPay, *refund;
    } cases[] = {
        {"three calls of 0.125 print 0.12 each", {0.125, 0.125, 0.125}, {}, 0, 0, "0.36", "0.00", "0.00", "0.36", "0.36", "0.00"},
        {"ties of the decimal value", {1.005, 2.675, 0.1545 * 1.1}, {}, 0, 0, "3.85", "0.00", "0.00", "3.85", "3.85", "0.00"},
        {"a tea of 0.84 with 19 % VAT is 1.00", {0.333, 0.333}, {{"Tea", 0.84, 19}, {"Tea", 0.84, 19}}, 0, 0.05,
         "0.66", "2.00", "0.04", "2.70", "2.70", "0.00"},
        {"a deposit of 5 against the printed due", {0.1, 0.2, 0.3333}, {}, 5, 0, "0.63", "0.00", "0.00", "0.63", "0.00", "4.37"},
    };
    for (const auto& c : cases) {
        const TCheckoutTotals bill = CheckoutTotals(CallsAmount(c.calls), c.extras, c.deposit, c.step);
        EXPECT_EQ(printed(bill.CallsLocal), c.callsAmount) << c.name;
        EXPECT_EQ(printed(bill.ExtrasLocal), c.extrasAmount) << c.name;
        EXPECT_EQ(printed(bill.RoundingLocal), c.rounding) << c.name;
        EXPECT_EQ(printed(bill.DueLocal), c.due) << c.name;
        EXPECT_EQ(printed(bill.ToPayLocal), c.toPay) << c.name;
        EXPECT_EQ(printed(bill.RefundLocal), c.refund) << c.name;
        // Exact comparison is meant here. A sum such as 0.30000000000000004 prints as 0.30 and
        // would pass the text checks, but it differs from its value in cents.
        for (const double figure : {bill.CallsLocal, bill.ExtrasLocal, bill.RoundingLocal, bill.DueLocal, bill.ToPayLocal,
                                    bill.RefundLocal})
            EXPECT_EQ(figure, Cents(figure)) << c.name << ": " << figure << " is not in cents";
    }
}

// A discount is its own line: the calls, the extras, the discount and the rounding as
// printed add up to the total due, and the shop's limit is a percentage of calls and extras.
TEST(CheckoutTotals, ADiscountIsALineOfItsOwnRoundedOnceAndWithinTheLimit)
{
    using K = TDiscount::TKind;
    const auto printed = [](double AValue) { return QString::number(AValue, 'f', 2); };
    const struct
    {
        const char* name;
        // Already the sum of the calls, unlike the list in the test above.
        double calls;
        QList<TExtraLine> extras;
        // Left empty, as in the last case, it takes nothing off.
        TDiscount discount;
        double step;
        // The percentage is taken from calls and extras with VAT: 10 % of 3.12 + 1.20 is 0.432, so
        // 0.43. The step applies after the discount: 3.12 less 0.16 is 2.96, which goes up to
        // 3.00. A discount of 5 on 3.12 is cut to 3.12, and the 0 that remains is not rounded up.
        const char *discountAmount, *rounding, *due;
    } cases[] = {
        {"an amount", 3.12, {}, {K::Amount, 1}, 0, "1.00", "0.00", "2.12"},
        {"10 % of calls and extras", 3.12, {{"Coffee", 1.00, 20}}, {K::Percent, 10}, 0, "0.43", "0.00", "3.89"},
        // 2.25 x 10 % is 0.225: a tie, to the even cent.
        {"a percentage's tie to even", 2.25, {}, {K::Percent, 10}, 0, "0.22", "0.00", "2.03"},
        {"the rounding goes up from what is left", 3.12, {}, {K::Percent, 5}, 0.10, "0.16", "0.04", "3.00"},
        {"never more than the bill", 3.12, {}, {K::Amount, 5}, 0.50, "3.12", "0.00", "0.00"},
        {"none", 3.12, {}, {}, 0, "0.00", "0.00", "3.12"},
    };
    for (const auto& c : cases) {
        const TCheckoutTotals bill = CheckoutTotals(c.calls, c.extras, 0, c.step, c.discount);
        EXPECT_EQ(printed(bill.DiscountLocal), c.discountAmount) << c.name;
        EXPECT_EQ(printed(bill.RoundingLocal), c.rounding) << c.name;
        EXPECT_EQ(printed(bill.DueLocal), c.due) << c.name;
        // The discount is held as a positive figure and so is subtracted. Cents removes the binary
        // noise of the sum before the exact comparison.
        EXPECT_EQ(Cents(bill.CallsLocal + bill.ExtrasLocal - bill.DiscountLocal + bill.RoundingLocal), bill.DueLocal)
            << c.name << ": the printed lines do not add up";
    }
    EXPECT_DOUBLE_EQ(DiscountLimitAmount(10, 4.45), 0.44) << "0.445 to the even cent";
    EXPECT_DOUBLE_EQ(DiscountLimitAmount(0, 4.45), 0) << "a limit of 0 allows none";
}

} // namespace
