/*
 * Checks how a stored call is explained to the operator: why its billed length differs from its
 * real one, which rate and VAT its amounts imply, and what total its page prints. The functions
 * under test work back from stored figures, so the cases include figures that the current settings
 * could not have produced and calls with nothing billed.
 */
#include "history/callDetail.h"

#include <gtest/gtest.h>

namespace {

TEST(CallDetail, TheBilledLengthIsExplainedFromTheSettingsItFollows)
{
    const struct
    {
        const char* name;
        // Grace time, first step and further step in seconds, then the special mode. With {5, 30,
        // 6}, a call of 5 s is still within the grace time, while 31 s takes the first 30 and one
        // started step of 6, making 36.
        TBillingRules rules;
        int length, billed;
        const char* starts;   // the explanation begins so
    } cases[] = {
        {"within the grace time", {5, 30, 6, false}, 5, 0, "Within the grace time: not billed by length"},
        {"first step only", {5, 30, 6, false}, 6, 30, "Past the grace time, the first step and every started further step in full: 30 s + 0 × 6 s"},
        {"first step and one more", {5, 30, 6, false}, 31, 36, "Past the grace time, the first step and every started further step in full: 30 s + 1 × 6 s"},
        {"per second", {0, 1, 1, false}, 47, 47, "Past the grace time, the first step and every started further step in full: 1 s + 46 × 1 s"},
        {"special mode ignores the options' steps", {0, 1, 1, true}, 51, 120, "Special billing, every started minute in full: 2 × 60 s"},
        {"steps changed since", {0, 60, 60, false}, 47, 47, "Billed with other settings than today's"},
        {"grace changed since", {10, 1, 1, false}, 8, 8, "Billed with other settings than today's"},
        {"a step of 0 counts as 1 s", {0, 0, 0, false}, 3, 3, "Past the grace time, the first step and every started further step in full: 1 s + 2 × 1 s"},
    };
    // Only the beginning is compared, so wording that follows it may change freely.
    for (const auto& c : cases)
        EXPECT_TRUE(BilledLengthExplained(c.rules, c.length, c.billed).startsWith(QString::fromUtf8(c.starts)))
            << c.name << ": " << BilledLengthExplained(c.rules, c.length, c.billed).toStdString();
}

TEST(CallDetail, RateAndVatComeBackFromTheStoredAmounts)
{
    // 1.0 over 120 billed seconds is 0.5 a minute; the real 61 s play no part. VAT of 0.22 on 1.0
    // plus 0.1 is 20 percent.
    const TCallDetail call{1, "booth01", "4930", "Berlin", {}, 61, 120, 1.0, 0.1, 0.22};
    EXPECT_DOUBLE_EQ(call.PricePerMinute(), 0.5);
    EXPECT_DOUBLE_EQ(call.VatPercent(), 20.0);
    // With no billed length and no net amount, both divisions would be by zero; the answer
    // expected is 0.
    const TCallDetail feeOnly{2, "booth01", "4930", "Berlin", {}, 3, 0, 0, 0, 0};
    EXPECT_EQ(feeOnly.PricePerMinute(), 0);
    EXPECT_EQ(feeOnly.VatPercent(), 0);
}

TEST(CallDetail, ThePrintedTotalIsTheSumOfThePrintedLines)
{
    // 0.126 three times: each line shows 0.13, so the total shows 0.39, not 0.38.
    const TCallDetail call{1, "booth01", "4930", "Berlin", {}, 60, 60, 0.126, 0.126, 0.126};
    // Rounding after adding would turn 0.378 into 0.38, which a customer adding up the printed
    // lines could not reproduce.
    const QString page = CallDetailPage(call, {}, "EUR", "Germany");
    EXPECT_TRUE(page.contains("0.39 EUR")) << page.toStdString();
}

} // namespace
