#pragma once

#include <QString>

// The currency settings as the options dialog found them and as it leaves them.
struct TCurrencySettings
{
    double ExchangeRate = 1.0;
    QString CurrencyCode;
    bool ShowCreditInEuro = true;
};

// What saving the options must set off. The comparisons are exact: any change of the
// rate, however small, rewrites the local prices.
struct TOptionsNotices
{
    bool Recalculate = false;            // the exchange rate changed
    bool AskRecalculate = false;         // ... for the same currency: the administrator picks the prices to keep
    bool SettingsChanged = false;        // WM_USER: the rate or the currency changed
    bool CreditCurrencyChanged = false;  // WM_USER+2

    static TOptionsNotices Of(const TCurrencySettings& ABefore, const TCurrencySettings& AAfter);
};
