#include "platform/xls/SharedStrings.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/Workbook.h"

namespace xls {

namespace {

constexpr int kMaxRecordData = 8224;
constexpr int kStringsPerBucketStep = 8;
constexpr int kMaxBuckets = 128;

// What a cell keeps of a text: no more than a cell holds, never cut inside a character, and
// a half of a surrogate pair without its other half as U+FFFD, since readers of the format
// (xlrd, LibreOffice's filters) refuse or mangle a file that holds one.
QString CellText(const QString& text)
{
    QString cell = text.size() <= kMaxCellText ? text
                   : text[kMaxCellText - 1].isHighSurrogate() ? text.left(kMaxCellText - 1)
                                                               : text.left(kMaxCellText);
    const qsizetype size = cell.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = cell.at(i);
        if (!unit.isSurrogate())
            continue;
        if (unit.isHighSurrogate() && i + 1 < size && cell.at(i + 1).isLowSurrogate())
            ++i;
        else
            cell[i] = QChar::ReplacementCharacter;
    }
    return cell;
}

} // namespace

// The bucket count must stay a power of two, because positions are taken with a mask of size minus
// one.
SharedStrings::SharedStrings() : buckets(1 << 12)
{
    payloads.append(QByteArray(8, '\0'));   // total and unique counts, filled in when written
}

// FNV-1a over the UTF-16 units: a few cycles a character for the short texts of cells.
quint64 SharedStrings::hashOf(QStringView text)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 0x100000001b3ULL;
    }
    // Buckets are chosen by the low bits, so the high half is mixed into them.
    return hash ^ (hash >> 32);
}

void SharedStrings::grow()
{
    std::vector<Slot> larger(buckets.size() * 2);
    const std::size_t mask = larger.size() - 1;
    for (const Slot& slot : buckets) {
        if (slot.number == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (larger[at].number != 0)
            at = (at + 1) & mask;
        // The stored hash places the slot again without reading its text; as all entries are
        // distinct, no comparison is needed.
        larger[at] = slot;
    }
    buckets.swap(larger);
}

quint32 SharedStrings::add(const QString& text)
{
    ++references;
    const QString cell = CellText(text);
    const quint64 hash = hashOf(cell);
    const std::size_t mask = buckets.size() - 1;
    std::size_t at = hash & mask;
    for (; buckets[at].number != 0; at = (at + 1) & mask) {
        if (buckets[at].hash == hash && texts[buckets[at].number - 1] == cell)
            return buckets[at].number - 1;
    }
    const quint32 number = quint32(texts.size());
    buckets[at] = {hash, number + 1};
    texts.append(cell);
    append(cell);
    if (texts.size() * 2 > qsizetype(buckets.size()))
        grow();
    return number;
}

void SharedStrings::startContinue()
{
    payloads.append(QByteArray());
    payloads.last().reserve(kMaxRecordData);
}

// A string's header (length and flags) stays in one record with at least its first
// character; the rest may run on into CONTINUE records, each starting with the flags
// again, and never splitting a character.
void SharedStrings::append(const QString& text)
{
    bool wide = false;
    for (const QChar c : text)
        if (c.unicode() > 0xFF) {
            wide = true;
            break;
        }
    const int charBytes = wide ? 2 : 1;
    if (payloads.last().size() + 3 + (text.isEmpty() ? 0 : charBytes) > kMaxRecordData)
        startContinue();
    // Noted after a possible move to a new record, so the place is where the header really lands.
    if (texts.size() % kStringsPerBucketStep == 1)   // the string just numbered is 0, 8, 16, ...
        everyEighth.append({int(payloads.size() - 1), int(payloads.last().size())});
    QByteArray* out = &payloads.last();
    putU16(*out, quint16(text.size()));
    putU8(*out, wide ? 1 : 0);
    qsizetype done = 0;
    while (done < text.size()) {
        // Whole characters only: with one byte left, a 16-bit character gives room 0 and starts a
        // new record.
        const qsizetype room = (kMaxRecordData - out->size()) / charBytes;
        if (room == 0) {
            startContinue();
            // Adding a payload can move the others in memory, so the pointer is taken again.
            out = &payloads.last();
            putU8(*out, wide ? 1 : 0);
            continue;
        }
        const qsizetype count = std::min(room, text.size() - done);
        for (qsizetype i = done; i < done + count; ++i) {
            if (wide)
                putU16(*out, text[i].unicode());
            else
                out->append(char(text[i].unicode()));
        }
        done += count;
    }
}

int SharedStrings::extSstBuckets() const
{
    // Widens the step until at most 128 entries remain: 128 noted places give step 1, while 129
    // give step 2 and 65 entries.
    const int step = (int(everyEighth.size()) + kMaxBuckets - 1) / kMaxBuckets;
    return step == 0 ? 0 : (int(everyEighth.size()) + step - 1) / step;
}

qsizetype SharedStrings::recordsSize() const
{
    qsizetype size = 0;
    for (const QByteArray& payload : payloads)
        size += 4 + payload.size();
    return size + 4 + 2 + 8 * extSstBuckets();
}

QByteArray SharedStrings::records(quint32 streamOffset) const
{
    QByteArray out;
    out.reserve(recordsSize());
    QVector<quint32> recordStarts;
    // Works on a copy, so the stored payload keeps its placeholder and records() can be called
    // again with another offset.
    QByteArray first = payloads.first();
    QByteArray counts;
    putU32(counts, references);
    putU32(counts, quint32(texts.size()));
    first.replace(0, 8, counts);
    for (int i = 0; i < payloads.size(); ++i) {
        recordStarts.append(streamOffset + quint32(out.size()));
        putRecord(out, i == 0 ? kSst : kContinue, i == 0 ? first : payloads[i]);
    }
    const int step = everyEighth.isEmpty() ? 1 : (int(everyEighth.size()) + kMaxBuckets - 1) / kMaxBuckets;
    QByteArray index;
    putU16(index, quint16(kStringsPerBucketStep * step));
    for (int i = 0; i < everyEighth.size(); i += step) {
        const Place& p = everyEighth[i];
        // Each entry holds the string's position in the whole stream and within its record, both
        // counting the 4-byte record header. With the table at 1000, the first string, at offset
        // 8, gives 1012 and 12.
        putU32(index, recordStarts[p.record] + 4 + quint32(p.offset));
        putU16(index, quint16(4 + p.offset));
        putU16(index, 0);
    }
    putRecord(out, kExtSst, index);
    return out;
}

} // namespace xls
