#pragma once

#include <QDateTime>
#include <QString>

// The value forms of the service's replies. Each conversion throws EConvertError
// (service/tools.h) with the offending text when the text is not of its form.
namespace ReplyValues {

qint32 ToInt32(const QString& AText);
bool ToFlag(const QString& AText);   // exactly "1" is true
// Whole seconds since 1970-01-01 UTC to a local date-time, with the bias the caller took.
QDateTime ToLocalTime(const QString& AText, int ABias);
// The same rule for seconds already read: the wall time the program keeps the service's
// times in, so a time of the program's own (a click) compares with the service's ones.
QDateTime ToLocalTime(qint64 ASeconds, int ABias);

} // namespace ReplyValues
