#pragma once

#include "service/CallsList.h"   // TCallItem

#include <QDateTime>
#include <QString>
#include <functional>

class TOptionsContainer;
class TRateLookup;

// The figures one call is billed with.
struct TBillingSettings
{
    int GraceTime = 0;
    int BillingStep1 = 1;
    int BillingStep2 = 1;
    bool SpecialMode = false;
};

// The options' grace time and steps, special mode when AfricaMode is exactly 1; never writes
// the options.
TBillingSettings BillingSettingsOf(const TOptionsContainer& AOptions);

// Seconds billed for a call of ASeconds. A step of 0 or less counts as 1 s.
int BilledLength(const TBillingSettings& ASettings, int ASeconds);

// The per-minute selling prices, per-call fees and VAT percentage of one rate.
struct TRateValues
{
    double SellingPriceEuro = 0, ConnectionFeeEuro = 0, SellingPriceLocal = 0, ConnectionFeeLocal = 0, Vat = 0;
};

// One CALLS row, priced, not yet stored.
struct TCallRow
{
    QString CalledNum;
    QDateTime ConnectTime;
    int CallLengthS = 0;
    int BillLengthS = 0;
    QString RouteName;
    int Occurrence = 0;   // the call's among identical entries of its reply (TCallItem)
    double PurchasingPriceEuro = 0, SellingPriceEuro = 0, ConnectionFeeEuro = 0, VatEuro = 0;
    double PurchasingPriceLocal = 0, SellingPriceLocal = 0, ConnectionFeeLocal = 0, VatLocal = 0;

    // selling + fee + VAT
    double TotalEuro() const;
    double TotalLocal() const;
};

TCallRow CallRow(const TCallItem& ACall, const TRateValues& ARate, const TBillingSettings& ASettings,
                 double AExchangeRate);

// Selling, fee and VAT added in that order.
void AddToTotals(const TCallRow& ARow, double& ATotalEuro, double& ATotalLocal);

// Looks the rate up ("00" + number in the working group) and prices one reported call, adding
// it to both running totals; with no rate, AWarn gets "Unable to find rate for number: " +
// number and the call is priced with zeros. Fails (throws db::DatabaseError) only when the
// database fails.
TCallRow PriceCall(const TCallItem& ACall, TRateLookup& ALookup, const TBillingSettings& ASettings,
                   double AExchangeRate, double& ATotalEuro, double& ATotalLocal,
                   const std::function<void(const QString&)>& AWarn);
