/*
 * Formats a booth's live figures as text for display, sending prices per minute and plain amounts
 * through one rounding.
 */
#include "booths/boothLive.h"

#include "shop/checkoutTotals.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

QString ElapsedText(qint64 ASeconds)
{
    // Negative lengths show as 0:00:00; 3725 seconds give 1:02:05.
    const qint64 seconds = std::max<qint64>(ASeconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString PerMinuteText(double APrice, const QString& AUnit)
{
    return QCoreApplication::translate("TBoothLive", "%1 %2/min").arg(CustomerAmount(APrice), AUnit);
}

QString CustomerAmount(double AValue)
{
    return QLocale().toString(Cents(AValue), 'f', 2);
}
