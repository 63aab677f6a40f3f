/*
 * Works out what a checkout comes to, in plain functions without state. CheckoutTotals adds calls
 * and extras, rounds the sum up and sets the deposit against it; ChangeFor then compares the money
 * handed over with the result.
 */
#include "shop/checkoutTotals.h"

#include <cmath>

namespace {

// Far below a cent, far above the error of summing a session's calls.
constexpr double Tolerance = 1e-6;

} // namespace

bool IsRoundingStep(double AStep)
{
    for (const double step : RoundingSteps)
        if (std::abs(step - AStep) < Tolerance)
            return true;
    return false;
}

double RoundUpToStep(double AAmount, double AStep)
{
    if (AStep <= 0)
        return AAmount;
    // 12.31 in steps of 0.05 is 246.2 steps, so 247 and 12.35.
    const double steps = std::ceil(AAmount / AStep - Tolerance);
    // Whole cents: 3 x 0.10 is 0.30000000000000004 in doubles.
    return std::round(steps * AStep * 100) / 100;
}

TCheckoutTotals CheckoutTotals(double ACallsLocal, const QList<TExtraLine>& AExtras, double ADepositLocal,
                               double ARoundingStep)
{
    TCheckoutTotals totals;
    totals.CallsLocal = ACallsLocal;
    for (const TExtraLine& extra : AExtras)
        totals.ExtrasLocal += extra.TotalLocal();
    const double sum = totals.CallsLocal + totals.ExtrasLocal;
    totals.DueLocal = RoundUpToStep(sum, ARoundingStep);
    totals.RoundingLocal = totals.DueLocal - sum;
    totals.DepositLocal = ADepositLocal;
    // At most one of the two is above zero: 12.35 due against a deposit of 20 leaves 0 to pay and
    // 7.65 to refund.
    totals.ToPayLocal = std::max(0.0, totals.DueLocal - ADepositLocal);
    totals.RefundLocal = std::max(0.0, ADepositLocal - totals.DueLocal);
    return totals;
}

double ChangeFor(const TCheckoutTotals& ATotals, double APaidLocal)
{
    const double change = APaidLocal - ATotals.ToPayLocal;
    // A shortfall within the tolerance counts as paid exactly.
    return change > -Tolerance ? std::max(0.0, change) : change;
}
