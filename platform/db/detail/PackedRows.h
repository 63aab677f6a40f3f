#pragma once

#include "platform/db/detail/FieldCodec.h"

#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace db::detail {

// The rows of a data set, each one block of bytes: a bitmap of NULLs, the
// fixed-size fields in Firebird's own representation, the end offsets of the
// text fields and their UTF-8 bytes. Values are decoded on access, so a row
// costs little more than its data.
class PackedRows
{
public:
    // The fields of the select; each field's type, scale and character set
    // decide how its values are kept.
    void setFields(const QVector<FieldInfo>& fields);
    const QVector<FieldInfo>& fields() const { return m_fields; }

    int size() const { return int(m_rows.size()); }
    void clear() { m_rows.clear(); }

    // Appends the row held in a fetched output message laid out as fields().
    void appendMessage(const unsigned char* message);
    // Takes the rows of another set of the same fields, after these.
    void append(PackedRows&& more);
    void insert(int row, const QVector<QVariant>& values);
    void replace(int row, const QVector<QVariant>& values);
    void remove(int row);
    // Orders the rows by one field as Firebird's binary collations order it: NULL first,
    // texts by their bytes with the shorter padded by blanks, other values by value;
    // rows of equal value keep their order.
    void sortBy(int field);

    bool isNull(int row, int field) const;
    QVariant value(int row, int field) const;
    QVector<QVariant> values(int row) const;

private:
    struct Slot
    {
        bool text = false;
        unsigned offset = 0;    // fixed fields: within the fixed part; text: index among texts
        unsigned size = 0;      // fixed fields: bytes
    };

    template <class FixedBytes>
    std::unique_ptr<unsigned char[]> build(const std::vector<QByteArrayView>& texts, const std::vector<bool>& nulls,
                                           FixedBytes&& writeFixed) const;
    std::unique_ptr<unsigned char[]> pack(const QVector<QVariant>& values) const;
    const unsigned char* textArea(const unsigned char* row) const;
    QByteArrayView text(const unsigned char* row, const Slot& slot) const;
    bool less(const unsigned char* a, const unsigned char* b, int field) const;

    QVector<FieldInfo> m_fields;
    QVector<Slot> m_slots;
    unsigned m_nullBytes = 0;
    unsigned m_fixedBytes = 0;
    unsigned m_textCount = 0;
    std::vector<std::unique_ptr<unsigned char[]>> m_rows;
    std::vector<QByteArrayView> m_texts;   // scratch of appendMessage, kept to spare allocations
    std::vector<bool> m_nulls;
};

} // namespace db::detail
