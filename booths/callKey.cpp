/*
 * Puts the call's values in a fixed order between bars; an invalid connect time leaves its part
 * empty.
 */
#include "booths/callKey.h"

#include "booths/columnWidths.h"

QString CallKey(qint32 ABoothID, const QDateTime& AConnectTime, const QString& ACalledNum, qint32 ASeconds,
                int AOccurrence)
{
    const QLatin1Char bar('|');
    const QString key = QString::number(ABoothID) + bar + AConnectTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                        bar + ColumnWidth::Fit(ACalledNum, ColumnWidth::CalledNum) + bar + QString::number(ASeconds);
    // Occurrence 1 ends in "|2", while 0 adds nothing.
    return AOccurrence == 0 ? key : key + bar + QString::number(AOccurrence + 1);
}
