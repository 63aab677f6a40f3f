/*
 * Decides whether amounts appear in local currency, and names the column holding them accordingly.
 */
#include "reports/DisplayCurrency.h"

bool ShowsLocalCurrency(double AExchangeRate, bool ALocalChosen)
{
    return ALocalChosen && AExchangeRate != 1.0;
}

QString CurrencyField(const QString& AAmount, bool ALocal)
{
    return AAmount + (ALocal ? QStringLiteral("_LOCAL") : QStringLiteral("_EURO"));
}
