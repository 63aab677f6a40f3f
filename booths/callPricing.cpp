#include "booths/callPricing.h"

#include "booths/rateLookup.h"
#include "shop/optionsContainer.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// The special mode's figures are used on the side: the configured ones stay as the
// administrator set them, in memory and in CONFIG.
constexpr int SpecialGraceTime = 13;
constexpr int SpecialStep = 60;

} // namespace

TBillingSettings BillingSettingsOf(const TOptionsContainer& AOptions)
{
    if (AOptions.AfricaMode == 1)
        return {SpecialGraceTime, SpecialStep, SpecialStep, true};
    return {AOptions.GraceTime, AOptions.BillingStep1, AOptions.BillingStep2, false};
}

int BilledLength(const TBillingSettings& ASettings, int ASeconds)
{
    const qint64 grace = ASettings.SpecialMode ? SpecialGraceTime : ASettings.GraceTime;
    // A step of 0 would divide by zero and a negative one bill backwards: the options
    // dialog does not stop either, so they bill by the second.
    const qint64 step1 = ASettings.SpecialMode ? SpecialStep : std::max(ASettings.BillingStep1, 1);
    const qint64 step2 = ASettings.SpecialMode ? SpecialStep : std::max(ASettings.BillingStep2, 1);
    const qint64 t = ASeconds;
    if (t <= grace)
        return 0;
    qint64 billed = step1;
    if (t > step1) {
        billed += (t - step1) / step2 * step2;
        if ((t - step1) % step2 > 0)
            billed += step2;
    }
    if (ASettings.SpecialMode) {
        if (t % 60 > 50)
            billed += 60;
        if (t >= 60 && t % 60 == 0)
            billed += 60;
    }
    return int(std::min<qint64>(billed, std::numeric_limits<int>::max()));
}

double TCallRow::TotalEuro() const
{
    return SellingPriceEuro + ConnectionFeeEuro + VatEuro;
}

double TCallRow::TotalLocal() const
{
    return SellingPriceLocal + ConnectionFeeLocal + VatLocal;
}

TCallRow CallRow(const TCallItem& ACall, const TRateValues& ARate, const TBillingSettings& ASettings,
                 double AExchangeRate)
{
    TCallRow row;
    row.CalledNum = ACall.CalledNum;
    row.ConnectTime = ACall.ConnectTime;
    row.CallLengthS = ACall.SessionLength;
    row.BillLengthS = BilledLength(ASettings, ACall.SessionLength);
    row.RouteName = ACall.RouteName;
    row.Occurrence = ACall.Occurrence;
    // Prices are per minute; the local amounts come from the rate's own local prices, never
    // converted, so a shop's rounded local price list is what its customers pay.
    row.SellingPriceEuro = row.BillLengthS * ARate.SellingPriceEuro / 60;
    row.SellingPriceLocal = row.BillLengthS * ARate.SellingPriceLocal / 60;
    row.ConnectionFeeEuro = ARate.ConnectionFeeEuro;
    row.ConnectionFeeLocal = ARate.ConnectionFeeLocal;
    row.VatEuro = (row.SellingPriceEuro + row.ConnectionFeeEuro) * ARate.Vat / 100;
    row.VatLocal = (row.SellingPriceLocal + row.ConnectionFeeLocal) * ARate.Vat / 100;
    row.PurchasingPriceEuro = ACall.CallCost;
    row.PurchasingPriceLocal = ACall.CallCost * AExchangeRate;
    return row;
}

void AddToTotals(const TCallRow& ARow, double& ATotalEuro, double& ATotalLocal)
{
    ATotalEuro = ATotalEuro + ARow.SellingPriceEuro + ARow.ConnectionFeeEuro + ARow.VatEuro;
    ATotalLocal = ATotalLocal + ARow.SellingPriceLocal + ARow.ConnectionFeeLocal + ARow.VatLocal;
}

TCallRow PriceCall(const TCallItem& ACall, TRateLookup& ALookup, const TBillingSettings& ASettings,
                   double AExchangeRate, double& ATotalEuro, double& ATotalLocal,
                   const std::function<void(const QString&)>& AWarn)
{
    const std::optional<TRateValues> rate = ALookup.Find(QStringLiteral("00") + ACall.CalledNum);
    if (!rate && AWarn)
        AWarn(QCoreApplication::translate("TfBooths", "Unable to find rate for number: ") + ACall.CalledNum);
    const TCallRow row = CallRow(ACall, rate.value_or(TRateValues{}), ASettings, AExchangeRate);
    AddToTotals(row, ATotalEuro, ATotalLocal);
    return row;
}
