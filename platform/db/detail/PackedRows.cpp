/*
 * Keeps each row as one separately allocated block and finds values in it by offsets worked out
 * once for the whole set. setFields has to run before rows are added, because each read and write
 * relies on the field and slot tables it fills. Fetched messages and lists of QVariant both end in
 * build, the one place that writes the row layout. Readers test the null bit first, since a null
 * field's space holds only zeros or an empty text. Sorting, inserting and removing move pointers,
 * not row bytes.
 */
#include "platform/db/detail/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace db::detail {

namespace {

using TextEnd = quint32;

bool messageFieldIsNull(const unsigned char* message, const FieldInfo& f)
{
    // The flag is a 16-bit number beside the data in the message, and anything but zero counts as
    // null.
    short flag;
    std::memcpy(&flag, message + f.nullOffset, sizeof flag);
    return flag != 0;
}

} // namespace

void PackedRows::setFields(const QVector<FieldInfo>& fields)
{
    // Rows laid out for the old fields cannot be read with the new offsets, so they go first.
    m_rows.clear();
    m_fields = fields;
    m_slots.clear();
    // Rounds up to whole bytes: 8 fields need 1 byte, 9 fields need 2.
    m_nullBytes = unsigned(fields.size() + 7) / 8;
    m_fixedBytes = 0;
    m_textCount = 0;
    for (const FieldInfo& f : fields) {
        Slot slot;
        slot.text = f.isText();
        if (slot.text) {
            // A text slot holds an ordinal, not a byte position. For a 4-byte integer, a VARCHAR
            // and an 8-byte integer the offsets are 0, 0 and 4, with 12 fixed bytes and one text.
            slot.offset = m_textCount++;
        } else {
            slot.offset = m_fixedBytes;
            slot.size = f.length;
            m_fixedBytes += f.length;
        }
        m_slots.append(slot);
    }
}

const unsigned char* PackedRows::textArea(const unsigned char* row) const
{
    return row + m_nullBytes + m_fixedBytes;
}

QByteArrayView PackedRows::text(const unsigned char* row, const Slot& slot) const
{
    const unsigned char* area = textArea(row);
    TextEnd begin = 0;
    TextEnd end;
    // Only ends are stored, so a text begins where the one before it ends and the first begins at
    // 0. With ends 3, 3 and 8 the second text is empty and the third has 5 bytes.
    if (slot.offset > 0)
        std::memcpy(&begin, area + (slot.offset - 1) * sizeof(TextEnd), sizeof begin);
    std::memcpy(&end, area + slot.offset * sizeof(TextEnd), sizeof end);
    const auto* bytes = reinterpret_cast<const char*>(area + m_textCount * sizeof(TextEnd));
    return QByteArrayView(bytes + begin, end - begin);
}

// Lays a row out from its null flags, fixed-size bytes and texts.
template <class FixedBytes>
std::unique_ptr<unsigned char[]> PackedRows::build(const std::vector<QByteArrayView>& texts, const std::vector<bool>& nulls,
                                                   FixedBytes&& writeFixed) const
{
    std::size_t totalText = 0;
    for (const QByteArrayView& t : texts)
        totalText += std::size_t(t.size());
    const std::size_t size = m_nullBytes + m_fixedBytes + m_textCount * sizeof(TextEnd) + totalText;
    auto row = std::make_unique_for_overwrite<unsigned char[]>(size);
    unsigned char* nullBits = row.get();
    // The null bits are only ever set below, so they must start at zero. The end offsets and texts
    // are written in full and need no clearing.
    std::memset(nullBits, 0, m_nullBytes + m_fixedBytes);
    unsigned char* fixed = nullBits + m_nullBytes;
    for (int i = 0; i < m_fields.size(); ++i) {
        if (nulls[i])
            nullBits[i / 8] |= (1u << (i % 8));
        else if (!m_slots[i].text)
            writeFixed(i, fixed + m_slots[i].offset);
    }
    unsigned char* ends = fixed + m_fixedBytes;
    unsigned char* bytes = ends + m_textCount * sizeof(TextEnd);
    TextEnd end = 0;
    for (unsigned t = 0; t < m_textCount; ++t) {
        // An empty view may have a null data pointer, which memcpy must not get. A null text still
        // writes its end offset, which keeps the ordinals of later texts right.
        if (!texts[t].isEmpty())
            std::memcpy(bytes + end, texts[t].data(), std::size_t(texts[t].size()));
        end += TextEnd(texts[t].size());
        std::memcpy(ends + t * sizeof(TextEnd), &end, sizeof end);
    }
    return row;
}

void PackedRows::appendMessage(const unsigned char* message)
{
    // Resetting every entry keeps a null text from showing the view left by the previous message,
    // while the vectors keep their capacity.
    m_texts.assign(m_textCount, QByteArrayView());
    m_nulls.assign(m_fields.size(), false);
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldInfo& f = m_fields[i];
        m_nulls[i] = messageFieldIsNull(message, f);
        if (m_slots[i].text && !m_nulls[i])
            m_texts[m_slots[i].offset] = textBytes(f, message + f.offset);
    }
    // Fixed fields are copied as raw bytes without decoding. Once build returns, the row owns
    // copies of everything and the message buffer can be used again.
    m_rows.push_back(build(m_texts, m_nulls, [&](int i, unsigned char* to) {
        std::memcpy(to, message + m_fields[i].offset, m_slots[i].size);
    }));
}

std::unique_ptr<unsigned char[]> PackedRows::pack(const QVector<QVariant>& values) const
{
    // Holds the encoded texts alive until build has copied them, as texts has only views of them.
    std::vector<QByteArray> owned(m_textCount);
    std::vector<QByteArrayView> texts(m_textCount);
    std::vector<bool> nulls(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        // value(i) gives an invalid QVariant past the end, so a list that is too short fills the
        // remaining fields with null. The writer passed to build is not called for those, so
        // values[i] stays in range.
        const QVariant& v = values.value(i);
        nulls[i] = v.isNull();
        if (m_slots[i].text && !nulls[i]) {
            owned[m_slots[i].offset] = textOf(v);
            texts[m_slots[i].offset] = owned[m_slots[i].offset];
        }
    }
    return build(texts, nulls, [&](int i, unsigned char* to) { encodeFixed(m_fields[i], values[i], to); });
}

void PackedRows::append(PackedRows&& more)
{
    m_rows.reserve(m_rows.size() + more.m_rows.size());
    for (auto& row : more.m_rows)
        m_rows.push_back(std::move(row));
    // The moved entries are null pointers by now and must not remain as rows.
    more.m_rows.clear();
}

void PackedRows::insert(int row, const QVector<QVariant>& values)
{
    // The row is packed before the vector changes, so a conversion that throws leaves the rows as
    // they were. A row equal to size() appends.
    m_rows.insert(m_rows.begin() + row, pack(values));
}

void PackedRows::replace(int row, const QVector<QVariant>& values)
{
    m_rows[std::size_t(row)] = pack(values);
}

void PackedRows::remove(int row)
{
    m_rows.erase(m_rows.begin() + row);
}

bool PackedRows::less(const unsigned char* a, const unsigned char* b, int field) const
{
    const auto nullIn = [field](const unsigned char* row) { return (row[field / 8] >> (field % 8)) & 1u; };
    // Two nulls compare as equal, neither less than the other, which the sort needs for a
    // consistent order.
    if (nullIn(a) || nullIn(b))
        return nullIn(a) && !nullIn(b);
    const Slot& slot = m_slots[field];
    const FieldInfo& f = m_fields[field];
    if (!slot.text) {
        const QVariant x = decodeField(f, a + m_nullBytes + slot.offset);
        const QVariant y = decodeField(f, b + m_nullBytes + slot.offset);
        return QVariant::compare(x, y) == QPartialOrdering::Less;
    }
    const QByteArrayView x = text(a, slot);
    const QByteArrayView y = text(b, slot);
    const qsizetype common = std::min(x.size(), y.size());
    if (const int order = common > 0 ? std::memcmp(x.data(), y.data(), std::size_t(common)) : 0)
        return order < 0;
    // Equal so far: the longer one's rest against the pad the shorter one gets.
    const unsigned char pad = f.charSet == FieldInfo::kOctets ? 0 : ' ';
    // "AB" against "AB" plus a tab: the tab (9) is below the blank (32), so the longer text sorts
    // first. Trailing pad characters alone make no difference.
    for (qsizetype i = common; i < std::max(x.size(), y.size()); ++i) {
        const auto c = static_cast<unsigned char>(i < x.size() ? x[i] : y[i]);
        if (c != pad)
            return (c < pad) == (i < x.size());
    }
    return false;
}

void PackedRows::sortBy(int field)
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [this, field](const auto& a, const auto& b) {
        return less(a.get(), b.get(), field);
    });
}

bool PackedRows::isNull(int row, int field) const
{
    return (m_rows[std::size_t(row)][field / 8] >> (field % 8)) & 1u;
}

QVariant PackedRows::value(int row, int field) const
{
    const FieldInfo& f = m_fields[field];
    // The null still carries the field's type, so a caller can tell a null date from a null
    // number.
    if (isNull(row, field))
        return QVariant(f.metaType());
    const unsigned char* data = m_rows[std::size_t(row)].get();
    const Slot& slot = m_slots[field];
    if (!slot.text)
        return decodeField(f, data + m_nullBytes + slot.offset);
    const QByteArrayView bytes = text(data, slot);
    if (f.charSet == FieldInfo::kOctets)
        return bytes.toByteArray();
    return QString::fromUtf8(bytes);
}

QVector<QVariant> PackedRows::values(int row) const
{
    // Length and order are those pack expects, so a row can be read, changed and handed to
    // replace.
    QVector<QVariant> result(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        result[i] = value(row, i);
    return result;
}

} // namespace db::detail
