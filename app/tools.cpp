/*
 * Small helpers for the version text, numbers typed or stored with either decimal mark, the time
 * zone, rounding and password digests. They keep no state; the number helpers follow the default
 * locale.
 */
#include "app/tools.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <cmath>

QString GetFileVersionText()
{
    return QStringLiteral(DIALNOOK_VERSION);
}

QString LocalizeDecimalSeparator(const QString& text)
{
    const QString separator = QLocale().decimalPoint();
    QString result = text;
    // Only the first comma and the first point are replaced: "1,5" becomes "1.5" where the locale
    // uses a point, and "1.5" becomes "1,5" where it uses a comma.
    if (const auto comma = result.indexOf(QLatin1Char(',')); comma >= 0)
        result.replace(comma, 1, separator);
    if (const auto point = result.indexOf(QLatin1Char('.')); point >= 0)
        result.replace(point, 1, separator);
    return result;
}

double DotStrToFloat(const QString& text)
{
    QString localized = text;
    if (const auto point = localized.indexOf(QLatin1Char('.')); point >= 0)
        localized.replace(point, 1, QLocale().decimalPoint());
    bool ok = false;
    const double value = QLocale().toDouble(localized.trimmed(), &ok);
    // Empty text fails here too, and the message quotes the text as it was passed in, before
    // localizing.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return value;
}

int GetTimeZoneBias()
{
    // Seconds, with the sign turned round: two hours ahead of UTC gives -7200. Daylight saving in
    // force now is included.
    return -QDateTime::currentDateTime().offsetFromUtc();
}

QVariant VarRoundTo(const QVariant& value, int digit)
{
    if (value.isNull() || !value.isValid())
        return QVariant();
    // digit is a power of ten: -2 rounds to hundredths, 2 to hundreds. With digit 2, 250 becomes
    // 200 and 350 becomes 400, since ties go to the even neighbour.
    const double factor = std::pow(10.0, digit);
    // nearbyint honours the default rounding mode: to nearest, ties to even.
    return std::nearbyint(value.toDouble() / factor) * factor;
}

QString PasswordDigest(const QString& password)
{
    return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex());
}
