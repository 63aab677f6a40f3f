#include "shop/roundedCents.h"

#include <QLocale>
#include <cmath>

qint64 RoundedCents(double AValue)
{
    // Twelve significant digits are the double's decimal value without its binary tail.
    return qint64(std::llround(QString::number(AValue * 100, 'g', 12).toDouble()));
}

QString CentsText(qint64 ACents)
{
    return QLocale().toString(double(ACents) / 100, 'f', 2);
}
