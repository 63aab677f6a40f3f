#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <stdexcept>

// A text that should have been a number; the message names the text as the user typed it.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The program's version, as shown in the status bar.
QString GetFileVersionText();

// Replaces the first "," and then the first "." by the regional decimal separator,
// so that numbers typed or stored either way convert under any locale.
QString LocalizeDecimalSeparator(const QString& text);

// The service writes decimals with a point whatever the locale; throws EConvertError.
double DotStrToFloat(const QString& text);

// A finite decimal written as digits with one of the given separators at most and an
// optional leading minus; false (value untouched) for anything else, under any locale.
bool PlainDecimalToFloat(const QString& text, QStringView separators, double& value);

// Seconds to add to local time to get universal time (positive west of Greenwich).
int GetTimeZoneBias();

// The instant a stored wall time of this PC's time zone names (its time spec is ignored).
// In the hour the clocks go back a wall time names two instants: this is the earlier, so a
// bound read from it lets in rather than drops what follows it; a wall time the clocks
// skipped is read with the offset in force before the change.
QDateTime WallTimeInstant(const QDateTime& AWall);

// Rounds to a power of ten (-4: four decimals), ties to even as decided on the decimal value
// (0.16995 gives 0.17 at four decimals, though its double lies a hair below); null stays null.
QVariant VarRoundTo(const QVariant& value, int digit);

// The 32 lowercase hexadecimal characters of the MD5 digest of the text's UTF-8 bytes.
QString PasswordDigest(const QString& password);

// Whether the typed password matches a stored digest: of its UTF-8 bytes, or of its
// Windows-1251 bytes, as the older program stored non-ASCII passwords.
bool PasswordMatches(const QString& password, const QString& digest);
