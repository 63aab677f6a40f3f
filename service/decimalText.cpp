#include "service/decimalText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

QString LocalizeDecimalSeparator(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    QString result = text;
    if (const auto comma = result.indexOf(QLatin1Char(',')); comma >= 0)
        result.replace(comma, 1, separator);
    if (const auto point = result.indexOf(QLatin1Char('.')); point >= 0)
        result.replace(point, 1, separator);
    return result;
}

namespace {

// Digits with at most one separator and an optional leading minus, nothing else: no
// group separators, blanks, exponents, "nan" or "inf", whatever the locale would allow.
bool IsPlainDecimal(const QString& text, QStringView separators)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool separatorSeen = false;
    bool digitSeen = false;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitSeen = true;
        else if (separators.contains(c) && !separatorSeen)
            separatorSeen = true;
        else
            return false;
    }
    return digitSeen;
}

} // namespace

bool PlainDecimalToFloat(const QString& text, QStringView separators, double& value)
{
    if (!IsPlainDecimal(text, separators))
        return false;
    // Plain text is ASCII: digits, a minus and one separator, read as a point. from_chars
    // rounds as strtod does, with no locale, no copy of the text and no allocation for a
    // price (a 50,000-route price list reads every one of them).
    QVarLengthArray<char, 32> dotted(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = static_cast<char>(text[i].unicode());
        dotted[i] = (c >= '0' && c <= '9') || c == '-' ? c : '.';
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(dotted.cbegin(), dotted.cend(), parsed);
    if (error != std::errc() || end != dotted.cend() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double DotStrToFloat(const QString& text)
{
    double value = 0;
    if (!PlainDecimalToFloat(text, u".", value))
        throw EConvertError(QCoreApplication::translate("EConvertError", "'%1' is not a valid floating point value").arg(text).toStdString());
    return value;
}
