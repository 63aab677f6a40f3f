#include "shop/displayCurrency.h"

bool LocalCurrencyOffered(double AExchangeRate)
{
    return AExchangeRate != 1.0;   // exactly 1: a rate stored as 1.0000001 still offers the choice
}

bool ShowLocalAmounts(double AExchangeRate, bool ALocalChosen)
{
    return ALocalChosen && LocalCurrencyOffered(AExchangeRate);
}
