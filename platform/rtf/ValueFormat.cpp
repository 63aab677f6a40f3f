#include "platform/rtf/ValueFormat.h"

#include "platform/number/DecimalRound.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

// Used for floating-point values without a format: 1234.5 becomes "1,234.5000" in an English
// locale.
const QString moneyFormat = QStringLiteral("#,##0.0000");

bool isLengthPattern(const QString& format)
{
    // The lookahead asks for at least one h, m or s, so a format of separators alone is not taken
    // for a length.
    static const QRegularExpression pattern(QStringLiteral("^(?=.*[hms])[hms:. ]+$"));
    return pattern.match(format).hasMatch();
}

QString formatLength(double seconds, const QString& format)
{
    // Beyond any length a call can have (and for NaN) the number is shown as it is.
    constexpr double longest = 1e15;
    // Written as a negated "less than" because a comparison with NaN is false. The limit also
    // keeps llround within the range of long long.
    if (!(std::fabs(seconds) < longest))
        return QString::number(seconds);
    // Rounding comes before the split into units, so 59.6 with "m:ss" gives "1:00" and not "0:60".
    long long total = std::llround(seconds);
    const bool negative = total < 0;
    total = std::llabs(total);
    // The largest unit present takes the whole amount: 3725 seconds is "1:02:05" with "h:mm:ss",
    // but "62:05" with "m:ss".
    const bool hasHours = format.contains(QLatin1Char('h'));
    const bool hasMinutes = format.contains(QLatin1Char('m'));
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        // -1 marks a separator, which is copied as written; total is not negative here, so a real
        // part cannot be mistaken for it.
        long long part = -1;
        if (c == QLatin1Char('h'))
            part = total / 3600;
        else if (c == QLatin1Char('m'))
            part = hasHours ? total / 60 % 60 : total / 60;
        else if (c == QLatin1Char('s'))
            part = hasHours || hasMinutes ? total % 60 : total;
        if (part < 0)
            out += QString(run, c);
        else
            out += QString::number(part).rightJustified(run >= 2 ? 2 : 1, QLatin1Char('0'));
        i += run;
    }
    return negative ? QLatin1Char('-') + out : out;
}

// Expects bare digits without a sign. A separator goes in wherever the digits left are a multiple
// of three: "1234567" is split before indexes 1 and 4.
QString groupDigits(const QString& digits, const QString& separator)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QRegularExpressionMatch numberPartOf(const QString& format)
{
    static const QRegularExpression numberPart(QStringLiteral("[#0][#0,]*(\\.[#0]*)?|\\.[#0]+"));
    return numberPart.match(format);
}

int maxDecimalsOf(const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(pattern.size() - point - 1);
}

// "#,##0.00": thousands separators when the whole part holds a comma, at least as many
// decimals as zeros after the point and at most as many as zeros and hashes.
QString formatNumber(double value, const QString& format)
{
    const auto match = numberPartOf(format);
    if (!match.hasMatch())
        return format;
    const QString pattern = match.captured();
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? pattern : pattern.left(point);
    const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
    const int minDecimals = int(fraction.count(QLatin1Char('0')));
    const int maxDecimals = maxDecimalsOf(pattern);

    const QLocale locale;
    // Rounded here, on its decimal value; the printing of the rounded double only shows it.
    QString digits = QString::number(std::fabs(number::roundHalfEven(value, maxDecimals)), 'f', maxDecimals);
    QString decimals;
    if (const auto dot = digits.indexOf(QLatin1Char('.')); dot >= 0) {
        decimals = digits.mid(dot + 1);
        digits.truncate(dot);
    }
    while (decimals.size() > minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const auto nonZero = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    };
    const bool zero = !nonZero(digits) && !nonZero(decimals);
    if (whole.contains(QLatin1Char(',')))
        digits = groupDigits(digits, locale.groupSeparator());
    QString number = (value < 0 && !zero ? QStringLiteral("-") : QString()) + digits;
    if (!decimals.isEmpty())
        number += locale.decimalPoint() + decimals;
    return format.left(match.capturedStart()) + number + format.mid(match.capturedEnd());
}

// Whole numbers take the last branch and stay ungrouped: an int 1234 is "1234", while a double
// gets the money format.
QString formatDefault(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(value.toDouble(), moneyFormat);
    default:
        return value.toString();
    }
}

} // namespace

double asShown(double value, const QString& format)
{
    if (isLengthPattern(format))
        return value;
    const auto match = numberPartOf(format.isEmpty() ? moneyFormat : format);
    return match.hasMatch() ? number::roundHalfEven(value, maxDecimalsOf(match.captured())) : value;
}

QString formatValue(const QVariant& value, const QString& format)
{
    if (value.isNull())
        return {};
    // Must precede the numeric conversion, which would read a boolean as 1 or 0.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (format.isEmpty())
        return formatDefault(value);
    // Dates and times leave here, so "hh:mm:ss" means a time of day for them and a length for a
    // number.
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format);
    case QMetaType::QDate:
        return value.toDate().toString(format);
    case QMetaType::QTime:
        return value.toTime().toString(format);
    default:
        break;
    }
    bool numeric = false;
    const double number = value.toDouble(&numeric);   // numbers, and text that reads as one
    if (!numeric)
        return value.toString();
    return isLengthPattern(format) ? formatLength(number, format) : formatNumber(number, format);
}

} // namespace rtf
