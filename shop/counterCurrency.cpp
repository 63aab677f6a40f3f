/*
 * Picks the currency code that counter money is stored under and turns a code into the text shown,
 * where only the euro's is replaced.
 */
#include "shop/counterCurrency.h"

#include "shop/displayCurrency.h"
#include "shop/optionsContainer.h"

QString CounterCurrencyCode(double AExchangeRate, const QString& ACurrencyCode)
{
    // An empty code falls back to the euro even when the rate offers a local currency.
    if (LocalCurrencyOffered(AExchangeRate) && !ACurrencyCode.isEmpty())
        return ACurrencyCode;
    return QStringLiteral("EUR");
}

QString CounterCurrencyCode(const TOptionsContainer& AOptions)
{
    return CounterCurrencyCode(AOptions.ExchangeRate, AOptions.CurrencyCode);
}

QString CounterCurrency(const TOptionsContainer& AOptions)
{
    return CurrencyShown(CounterCurrencyCode(AOptions));
}

QString CurrencyShown(const QString& ACode)
{
    return ACode == QLatin1String("EUR") ? QStringLiteral("\u20AC") : ACode;
}
