/*
 * Converts settings between their stored text and typed values; the boolean reader falls back on
 * the number reader, so a numeric text can also stand for true or false.
 */
#include "shop/configText.h"

#include "service/decimalText.h"

#include <QLocale>

bool ConfigTextToInteger(const QString& text, int& value)
{
    bool ok = false;
    const int parsed = text.toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

bool ConfigTextToBoolean(const QString& text, bool& value)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    // Neither word matched, so a number decides: "-1", which ConfigBooleanText writes, reads as
    // true and "0" as false.
    double number = 0;
    if (!ConfigTextToDouble(text, number))
        return false;
    value = number != 0;
    return true;
}

bool ConfigTextToDouble(const QString& text, double& value)
{
    // Stored under a point or a comma locale: either separator reads the same.
    return PlainDecimalToFloat(text.trimmed(), u",.", value);
}

QString ConfigIntegerText(int value)
{
    return QString::number(value);
}

QString ConfigBooleanText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString ConfigDoubleText(double value)
{
    // Fifteen significant digits, but never an exponent, which the reader refuses.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    // The rounding has dropped binary noise: 0.1 + 0.2 is held as 0.30000000000000004, becomes 0.3
    // and prints as "0.3", or "0,3" under a comma locale.
    QString text = QString::number(rounded, 'f', QLocale::FloatingPointShortest);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
