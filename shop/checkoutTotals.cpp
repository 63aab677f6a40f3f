/*
 * Works out the money of a checkout, rounding to cents between steps so that the printed figures
 * add up. The order matters: calls and extras are summed, the discount comes off, the rest is
 * rounded up to the shop's step, and only then is the deposit set against it. The change is
 * reckoned from the resulting amount to pay.
 */
#include "shop/checkoutTotals.h"

#include "service/rounding.h"

#include <cmath>

namespace {

// Far below a cent, far above the error of summing a session's calls.
constexpr double Tolerance = 1e-6;

} // namespace

double Cents(double AAmount)
{
    return VarRoundTo(AAmount, -2).toDouble();
}

double CallsAmount(const QList<double>& ACallTotals)
{
    double sum = 0;
    // Each call is rounded before adding: three calls of 0.004 make 0.00, not 0.01.
    for (const double total : ACallTotals)
        sum += Cents(total);
    return Cents(sum);   // 0.10 + 0.20 is 0.30000000000000004 in doubles
}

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
    // Without the tolerance, 0.30000000000000004 / 0.10 would be taken up to 4 steps instead of 3.
    // A real excess still goes up: 1.21 by 0.05 is 24.2 steps, so 25, or 1.25.
    const double steps = std::ceil(AAmount / AStep - Tolerance);
    // Whole cents: 3 x 0.10 is 0.30000000000000004 in doubles.
    return std::round(steps * AStep * 100) / 100;
}

double DiscountAmount(const TDiscount& ADiscount, double ASumLocal)
{
    if (ADiscount.Value <= 0 || ASumLocal <= 0)
        return 0;
    const double amount = ADiscount.Kind == TDiscount::TKind::Percent ? ASumLocal * ADiscount.Value / 100
                                                                      : ADiscount.Value;
    // A fixed discount of 5.00 on 3.20 is cut to 3.20, so the amount due cannot turn negative.
    return std::min(Cents(amount), Cents(ASumLocal));
}

double DiscountLimitAmount(double ALimitPercent, double ASumLocal)
{
    return DiscountAmount({TDiscount::TKind::Percent, ALimitPercent}, ASumLocal);
}

TCheckoutTotals CheckoutTotals(double ACallsLocal, const QList<TExtraLine>& AExtras, double ADepositLocal,
                               double ARoundingStep, const TDiscount& ADiscount)
{
    TCheckoutTotals totals;
    totals.CallsLocal = Cents(ACallsLocal);
    for (const TExtraLine& extra : AExtras)
        totals.ExtrasLocal += extra.TotalLocal();
    totals.ExtrasLocal = Cents(totals.ExtrasLocal);
    const double sum = Cents(totals.CallsLocal + totals.ExtrasLocal);
    totals.DiscountLocal = DiscountAmount(ADiscount, sum);
    // The rounding goes up from what is left after the discount: it never takes back part of it.
    const double discounted = Cents(sum - totals.DiscountLocal);
    // For example 12.34 less 10 percent (1.23) leaves 11.11; a step of 0.50 makes 11.50 due, with
    // 0.39 of rounding.
    totals.DueLocal = Cents(RoundUpToStep(discounted, ARoundingStep));
    totals.RoundingLocal = Cents(totals.DueLocal - discounted);
    totals.DepositLocal = Cents(ADepositLocal);
    // At most one of these two is above zero: 4.50 due against a deposit of 10.00 leaves 0 to pay
    // and 5.50 to refund.
    totals.ToPayLocal = Cents(std::max(0.0, totals.DueLocal - totals.DepositLocal));
    totals.RefundLocal = Cents(std::max(0.0, totals.DepositLocal - totals.DueLocal));
    return totals;
}

double ChangeFor(const TCheckoutTotals& ATotals, double APaidLocal)
{
    const double change = Cents(APaidLocal - ATotals.ToPayLocal);
    return change > -Tolerance ? std::max(0.0, change) : change;
}
