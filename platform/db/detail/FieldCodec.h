#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace db::detail {

// One field of a Firebird message, and the conversions between its bytes and
// QVariant. Text arrives as CHAR (fixed bytes, blank padded) or VARCHAR (a
// 16-bit length and the bytes), always UTF-8 on this connection.
struct FieldInfo
{
    static constexpr unsigned kOctets = 1;   // the binary character set

    QString name;
    unsigned type = 0;       // SQL_* without the nullable bit
    int scale = 0;
    unsigned length = 0;     // bytes in the message
    unsigned charSet = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;

    bool isText() const;
    bool operator==(const FieldInfo&) const = default;
    QMetaType metaType() const;
};

// The value of a non-null field whose bytes start at data. CHAR loses its
// trailing blanks.
QVariant decodeField(const FieldInfo& field, const unsigned char* data);

// Text bytes of a non-null CHAR or VARCHAR field (trailing blanks of CHAR
// dropped), without copying.
QByteArrayView textBytes(const FieldInfo& field, const unsigned char* data);

// Writes a non-null value of a non-text field into its bytes; a value that does
// not convert throws DatabaseError with the server's wording.
void encodeFixed(const FieldInfo& field, const QVariant& value, unsigned char* data);

// The text form a value takes in a CHAR or VARCHAR field.
QByteArray textOf(const QVariant& value);

} // namespace db::detail
