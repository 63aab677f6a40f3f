/*
 * Appends _LOCAL or _EURO to an amount's base column name.
 */
#include "reports/AmountField.h"

QString CurrencyField(const QString& AAmount, bool ALocal)
{
    return AAmount + (ALocal ? QStringLiteral("_LOCAL") : QStringLiteral("_EURO"));
}
