/*
 * Converts single fields between the bytes of a database message and QVariant. Decoding and
 * encoding switch on the field's SQL type and share the scale, date and time helpers, so a change
 * in one direction usually needs its mirror in the other. Text takes another way: textBytes finds
 * it in a message and textOf makes it from a value, while encodeFixed rejects text types. Null
 * flags are not looked at here, so a caller has to test them before it asks for a conversion.
 */
#include "platform/db/detail/FieldCodec.h"

#include "platform/db/DatabaseError.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <ibase.h>
#include <limits>

namespace db::detail {

namespace {

constexpr qint64 kJulianDayOfDateZero = 2400001;   // ISC dates count days from 1858-11-17
constexpr int kTimeUnitsPerMs = 10;                 // ISC times count 1/10000 s

template <class T>
T load(const unsigned char* data)
{
    // Copied rather than read through a cast pointer, because packed rows put fields back to back
    // and the address need not be aligned for T.
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <class T>
void store(unsigned char* data, T value)
{
    std::memcpy(data, &value, sizeof value);
}

double powerOfTen(int exponent)
{
    static const double table[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    // The table covers the usual scales without calling pow; a negative exponent, which
    // scaledInteger passes for a positive scale, takes the pow branch.
    return exponent >= 0 && exponent <= 18 ? table[exponent] : std::pow(10.0, exponent);
}

QVariant scaled(qint64 raw, const FieldInfo& field, QMetaType unscaled)
{
    // A raw 1234 at scale -2 becomes 12.34.
    if (field.scale < 0)
        return double(raw) / powerOfTen(-field.scale);
    // A field typed Int held 16 or 32 bits, so narrowing the widened raw value back loses nothing.
    if (unscaled.id() == QMetaType::Int)
        return int(raw);
    return raw;
}

QDate dateOf(ISC_DATE date)
{
    // Date 1 gives Julian day 2400002, which is 1858-11-18; earlier dates are negative and work
    // the same way.
    return QDate::fromJulianDay(qint64(date) + kJulianDayOfDateZero);
}

QTime timeOf(ISC_TIME time)
{
    // The division drops what is finer than a millisecond: 123456 units become 12345 ms.
    return QTime::fromMSecsSinceStartOfDay(int(time / kTimeUnitsPerMs));
}

ISC_DATE iscDate(const QDate& date)
{
    return ISC_DATE(date.toJulianDay() - kJulianDayOfDateZero);
}

ISC_TIME iscTime(const QTime& time)
{
    return ISC_TIME(time.msecsSinceStartOfDay()) * kTimeUnitsPerMs;
}

[[noreturn]] void conversionError(const QVariant& value)
{
    throw DatabaseError(QStringLiteral("conversion error from string \"%1\"").arg(value.toString()),
                        isc_convert_error);
}

[[noreturn]] void overflow()
{
    throw DatabaseError(QStringLiteral("arithmetic exception, numeric overflow, or string truncation"),
                        isc_arith_except);
}

bool isFloating(const QVariant& value)
{
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

double toDouble(const QVariant& value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        conversionError(value);
    return d;
}

// The exact integer a value stands for at the field's scale, rounded half away
// from zero as the server rounds.
qint64 scaledInteger(const QVariant& value, int scale)
{
    // Integers skip the double below, which cannot hold every 64-bit value above 2^53. Strings
    // take the double path even at scale 0, so that "2.5" is rounded to 3 instead of failing as an
    // integer.
    if (scale == 0 && !isFloating(value) && value.metaType().id() != QMetaType::QString) {
        bool ok = false;
        const qint64 v = value.toLongLong(&ok);
        if (!ok)
            conversionError(value);
        return v;
    }
    // Rounding also repairs the binary error of the product: 19.99 at scale -2 may land just under
    // 1999 and still has to be stored as 1999.
    const double d = std::round(toDouble(value) * powerOfTen(-scale));
    // Written as a negated "less than" so that NaN fails too. The limit lies just below 2^63,
    // which keeps the cast to qint64 defined.
    if (!(std::fabs(d) < 9.2e18))
        overflow();
    return qint64(d);
}

template <class T>
void storeInteger(unsigned char* data, qint64 v)
{
    // The check is on the scaled number, before it is narrowed: 400 in a SHORT of scale -2 is
    // 40000 and overflows, as the largest value there is 327.67.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        overflow();
    store<T>(data, T(v));
}

QDateTime dateTimeOf(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QDateTime dt = value.toDateTime();
    if (!dt.isValid())
        conversionError(value);
    return dt;
}

} // namespace

bool FieldInfo::isText() const
{
    return type == SQL_TEXT || type == SQL_VARYING;
}

QMetaType FieldInfo::metaType() const
{
    // Must agree with the types decodeField returns, since PackedRows::value uses this one for the
    // typed null it gives in place of a decoded value.
    switch (type) {
    case SQL_SHORT:
    case SQL_LONG:
        return QMetaType(scale < 0 ? QMetaType::Double : QMetaType::Int);
    case SQL_INT64:
        return QMetaType(scale < 0 ? QMetaType::Double : QMetaType::LongLong);
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType(QMetaType::Double);
    case SQL_TIMESTAMP:
        return QMetaType(QMetaType::QDateTime);
    case SQL_TYPE_DATE:
        return QMetaType(QMetaType::QDate);
    case SQL_TYPE_TIME:
        return QMetaType(QMetaType::QTime);
    case SQL_BOOLEAN:
        return QMetaType(QMetaType::Bool);
    case SQL_BLOB:
        return QMetaType(QMetaType::QByteArray);
    case SQL_TEXT:
    case SQL_VARYING:
        return QMetaType(charSet == FieldInfo::kOctets ? QMetaType::QByteArray : QMetaType::QString);
    default:
        return QMetaType();
    }
}

QByteArrayView textBytes(const FieldInfo& field, const unsigned char* data)
{
    // The view points into data and is valid only as long as those bytes are.
    const auto* chars = reinterpret_cast<const char*>(data);
    if (field.type == SQL_VARYING)
        return QByteArrayView(chars + sizeof(ISC_USHORT), load<ISC_USHORT>(data));
    // The CHAR field "AB" of length 4 gives 2 bytes, and one of blanks alone gives none. Binary
    // fields keep their full length, because there a 0x20 byte may be data.
    qsizetype size = field.length;
    if (field.charSet != FieldInfo::kOctets)
        while (size > 0 && chars[size - 1] == ' ')
            --size;
    return QByteArrayView(chars, size);
}

QVariant decodeField(const FieldInfo& field, const unsigned char* data)
{
    switch (field.type) {
    case SQL_SHORT:
        return scaled(load<ISC_SHORT>(data), field, field.metaType());
    case SQL_LONG:
        return scaled(load<ISC_LONG>(data), field, field.metaType());
    case SQL_INT64:
        return scaled(load<ISC_INT64>(data), field, field.metaType());
    case SQL_FLOAT:
        return double(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data);
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(data);
        return QDateTime(dateOf(ts.timestamp_date), timeOf(ts.timestamp_time));
    }
    case SQL_TYPE_DATE:
        return dateOf(load<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return timeOf(load<ISC_TIME>(data));
    case SQL_BOOLEAN:
        return bool(*data);
    case SQL_TEXT:
    case SQL_VARYING: {
        const QByteArrayView bytes = textBytes(field, data);
        if (field.charSet == FieldInfo::kOctets)
            return bytes.toByteArray();
        return QString::fromUtf8(bytes);
    }
    default:
        return QVariant();
    }
}

void encodeFixed(const FieldInfo& field, const QVariant& value, unsigned char* data)
{
    switch (field.type) {
    case SQL_SHORT:
        storeInteger<ISC_SHORT>(data, scaledInteger(value, field.scale));
        break;
    case SQL_LONG:
        storeInteger<ISC_LONG>(data, scaledInteger(value, field.scale));
        break;
    case SQL_INT64:
        store<ISC_INT64>(data, scaledInteger(value, field.scale));
        break;
    case SQL_FLOAT:
        store<float>(data, float(toDouble(value)));
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        store<double>(data, toDouble(value));
        break;
    case SQL_TIMESTAMP: {
        // Date and time are stored as the value shows them, with no change of time zone; decoding
        // builds a local QDateTime from the same two parts.
        const QDateTime dt = dateTimeOf(value);
        store<ISC_TIMESTAMP>(data, ISC_TIMESTAMP{iscDate(dt.date()), iscTime(dt.time())});
        break;
    }
    case SQL_TYPE_DATE:
        store<ISC_DATE>(data, iscDate(dateTimeOf(value).date()));
        break;
    case SQL_TYPE_TIME: {
        // A QTime has no date and would be refused by dateTimeOf, so it is taken directly.
        const QTime time = value.metaType().id() == QMetaType::QTime ? value.toTime() : dateTimeOf(value).time();
        // An invalid QTime reports 0 ms and would otherwise be stored as midnight.
        if (!time.isValid())
            conversionError(value);
        store<ISC_TIME>(data, iscTime(time));
        break;
    }
    case SQL_BOOLEAN:
        *data = value.toBool() ? 1 : 0;
        break;
    default:
        throw DatabaseError(QStringLiteral("Data type %1 of \"%2\" is not supported").arg(field.type).arg(field.name));
    }
}

QByteArray textOf(const QVariant& value)
{
    // Bytes pass unchanged, since going through QString would damage any that are not valid UTF-8.
    if (value.metaType().id() == QMetaType::QByteArray)
        return value.toByteArray();
    return value.toString().toUtf8();
}

} // namespace db::detail
