#include "service/tools.h"

#include "platform/number/DecimalRound.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QStringEncoder>
#include <QTimeZone>
#include <QVarLengthArray>
#include <charconv>
#include <cmath>

QString GetFileVersionText()
{
    return QStringLiteral(DIALNOOK_VERSION);
}

QString LocalizeDecimalSeparator(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    QString result = text;
    if (const auto comma = result.indexOf(QLatin1Char(',')); comma >= 0)
        result.replace(comma, 1, separator);
    // Under a point locale this may find the point just put in for the comma and replace it by
    // itself, so "1,5" still gives "1.5".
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
    // Refuses the empty text, "-" and a lone separator, while ".5" and "5." pass.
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

int GetTimeZoneBias()
{
    // Qt counts the offset positive to the east: two hours ahead of UTC is 7200 and gives -7200.
    // Daylight saving counts as it stands now.
    return -QDateTime::currentDateTime().offsetFromUtc();
}

QDateTime WallTimeInstant(const QDateTime& AWall)
{
    if (!AWall.isValid())
        return AWall;
    const QDateTime asUtc(AWall.date(), AWall.time(), QTimeZone::utc());
    const QTimeZone zone = QTimeZone::systemTimeZone();
    constexpr int HalfDay = 12 * 3600;
    // The offsets in force half a day either side: a change of the clocks between them
    // gives the wall time two readings, or none.
    const int before = zone.offsetFromUtc(asUtc.addSecs(-HalfDay));
    const int after = zone.offsetFromUtc(asUtc.addSecs(HalfDay));
    QDateTime instant;
    for (const int offset : {before, after}) {
        const QDateTime reading = asUtc.addSecs(-offset);
        if (zone.offsetFromUtc(reading) == offset && (!instant.isValid() || reading < instant))
            instant = reading;
    }
    return instant.isValid() ? instant : asUtc.addSecs(-before);
}

QVariant VarRoundTo(const QVariant& value, int digit)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    return number::roundHalfEven(value.toDouble(), -digit);
}

namespace {

QString Md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

QString PasswordDigest(const QString& password)
{
    return Md5Hex(password.toUtf8());
}

bool PasswordMatches(const QString& password, const QString& digest)
{
    // Settles ASCII passwords, whose bytes are the same in both encodings.
    if (PasswordDigest(password) == digest)
        return true;
    QStringEncoder cp1251("windows-1251");
    // Qt may be built without this encoding; then only the UTF-8 digest counts.
    if (!cp1251.isValid())
        return false;
    const QByteArray bytes = cp1251.encode(password);
    // hasError tells something only once the conversion has run, which storing the bytes above
    // brings about. A password with characters outside Windows-1251 does not match.
    return !cp1251.hasError() && Md5Hex(bytes) == digest;
}
