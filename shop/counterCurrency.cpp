/*
 * Gives the shop's currency code if LocalCurrencyOffered accepts the exchange rate and a code is
 * set, otherwise the euro sign.
 */
#include "shop/counterCurrency.h"

#include "shop/displayCurrency.h"
#include "shop/optionsContainer.h"

QString CounterCurrency(const TOptionsContainer& AOptions)
{
    if (LocalCurrencyOffered(AOptions.ExchangeRate) && !AOptions.CurrencyCode.isEmpty())
        return AOptions.CurrencyCode;
    return QStringLiteral("\u20AC");
}
