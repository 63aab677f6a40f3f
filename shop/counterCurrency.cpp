#include "shop/counterCurrency.h"

#include "shop/displayCurrency.h"
#include "shop/optionsContainer.h"

QString CounterCurrencyCode(const TOptionsContainer& AOptions)
{
    if (LocalCurrencyOffered(AOptions.ExchangeRate) && !AOptions.CurrencyCode.isEmpty())
        return AOptions.CurrencyCode;
    return QStringLiteral("EUR");
}

QString CounterCurrency(const TOptionsContainer& AOptions)
{
    return CurrencyShown(CounterCurrencyCode(AOptions));
}

QString CurrencyShown(const QString& ACode)
{
    return ACode == QLatin1String("EUR") ? QStringLiteral("\u20AC") : ACode;
}
