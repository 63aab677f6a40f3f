#pragma once

#include <QList>
#include <QString>

// Money as a person reads it at the counter: whole cents, rounded once, a tie decided on
// the decimal value. Every figure of a checkout is one, so a printed total is the sum of
// its printed lines.
double Cents(double AAmount);

// One extra item sold (a coffee, a printed page), with a session or over the counter: its
// net price and VAT percentage as the administrator keeps them, and how many were sold.
// The price of one with VAT is in cents, and the line's total is that many of it, so the
// printed "2 x 1.20" is the printed 2.40.
struct TExtraLine
{
    QString Name;
    double PriceLocal = 0;
    double Vat = 0;
    int Quantity = 1;

    double UnitLocal() const { return Cents(PriceLocal * (1 + Vat / 100)); }
    double TotalLocal() const { return Cents(Quantity * UnitLocal()); }
};

// The rounding steps a shop may choose; 0 leaves the total as it is.
constexpr double RoundingSteps[] = {0, 0.05, 0.10, 0.50, 1};
bool IsRoundingStep(double AStep);

// AAmount rounded up to a whole number of ASteps. An amount a hair above a step (the sum
// of doubles) stays on that step.
double RoundUpToStep(double AAmount, double AStep);

// The calls' amount of a checkout: each call's total in cents, as its invoice line
// prints it, added up.
double CallsAmount(const QList<double>& ACallTotals);

// A discount the operator gives at the checkout: an amount of the counter's currency or a
// percentage of the calls and extras. None by default.
struct TDiscount
{
    enum class TKind { Amount, Percent };
    TKind Kind = TKind::Amount;
    double Value = 0;
};

// The discount in cents on ASumLocal (calls and extras): a percentage rounded once, half to
// even on the decimal; never more than the sum.
double DiscountAmount(const TDiscount& ADiscount, double ASumLocal);
// The largest discount ALimitPercent (the shop's limit, 0: none) allows on ASumLocal, in cents.
double DiscountLimitAmount(double ALimitPercent, double ASumLocal);

// What a checkout asks of the customer, in the local currency, in cents: the calls, the
// extras, the discount off their sum, the rounding up of what is left, what is due (the
// calls and extras less the discount plus the rounding), the deposit taken at the start,
// and what is left to pay or to give back of the deposit.
struct TCheckoutTotals
{
    double CallsLocal = 0;
    double ExtrasLocal = 0;
    double DiscountLocal = 0;
    double RoundingLocal = 0;
    double DueLocal = 0;
    double DepositLocal = 0;
    double ToPayLocal = 0;
    double RefundLocal = 0;
};

TCheckoutTotals CheckoutTotals(double ACallsLocal, const QList<TExtraLine>& AExtras, double ADepositLocal,
                               double ARoundingStep, const TDiscount& ADiscount = {});

// The change for APaidLocal, or a negative number when it does not cover what is to pay.
double ChangeFor(const TCheckoutTotals& ATotals, double APaidLocal);
