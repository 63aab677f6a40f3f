#include "options/optionsNotices.h"

TOptionsNotices TOptionsNotices::Of(const TCurrencySettings& ABefore, const TCurrencySettings& AAfter)
{
    TOptionsNotices notices;
    const bool rateChanged = AAfter.ExchangeRate != ABefore.ExchangeRate;
    const bool sameCurrency = AAfter.CurrencyCode == ABefore.CurrencyCode;
    notices.Recalculate = rateChanged;
    // A new currency keeps the euro prices: local prices of the old currency mean nothing in the new one.
    notices.AskRecalculate = rateChanged && sameCurrency;
    notices.SettingsChanged = rateChanged || !sameCurrency;
    notices.CreditCurrencyChanged = AAfter.ShowCreditInEuro != ABefore.ShowCreditInEuro;
    return notices;
}
