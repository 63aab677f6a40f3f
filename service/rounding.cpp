/*
 * Hands the value to the shared decimal rounding, negating the digit: -2 becomes 2 decimals.
 */
#include "service/rounding.h"

#include "platform/number/DecimalRound.h"

QVariant VarRoundTo(const QVariant& value, int digit)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    return number::roundHalfEven(value.toDouble(), -digit);
}
