/*
 * Joins the four parts with bars, fitting the number first so that a key made again from the
 * stored, already cut number comes out the same.
 */
#include "booths/callKey.h"

#include "booths/columnWidths.h"

QString CallKey(qint32 ABoothID, const QDateTime& AConnectTime, const QString& ACalledNum, qint32 ASeconds)
{
    const QLatin1Char bar('|');
    return QString::number(ABoothID) + bar + AConnectTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + bar +
           ColumnWidth::Fit(ACalledNum, ColumnWidth::CalledNum) + bar + QString::number(ASeconds);
}
