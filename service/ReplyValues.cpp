/*
 * Converts reply texts to integers, flags and local date-times, with the strict digit and range
 * check of ToWhole behind the integers and the textual times.
 */
#include "service/ReplyValues.h"

#include "service/decimalText.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <limits>

namespace {

// Decimal digits with an optional minus sign and nothing else: no blanks, no "+".
qint64 ToWhole(const QString& text, qint64 low, qint64 high)
{
    // A lone "-" fails the size test. Eighteen digits fit a qint64, so toLongLong cannot overflow
    // before the range is checked.
    const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
    bool valid = text.size() > digits && text.size() - digits <= 18;
    for (qsizetype i = digits; valid && i < text.size(); ++i)
        valid = text[i] >= u'0' && text[i] <= u'9';
    const qint64 value = valid ? text.toLongLong() : 0;
    if (!valid || value < low || value > high)
        throw EConvertError(QCoreApplication::translate("EConvertError", "'%1' is not a valid integer value").arg(text).toStdString());
    return value;
}

} // namespace

namespace ReplyValues {

qint32 ToInt32(const QString& AText)
{
    return static_cast<qint32>(
        ToWhole(AText, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool ToFlag(const QString& AText)
{
    // Other text, even an empty one, is false and raises no error.
    return AText == QLatin1String("1");
}

QDateTime ToLocalTime(const QString& AText, int ABias)
{
    constexpr qint64 limit = 253402300799;   // 9999-12-31 23:59:59
    return ToLocalTime(ToWhole(AText, -limit, limit), ABias);
}

QDateTime ToLocalTime(qint64 ASeconds, int ABias)
{
    // The bias is in seconds and is subtracted from universal time, the opposite sign of an
    // offset: a bias of -3600 gives +3600, and second 0 reads 01:00.
    return QDateTime::fromSecsSinceEpoch(ASeconds, Qt::OffsetFromUTC, -ABias);
}

} // namespace ReplyValues
