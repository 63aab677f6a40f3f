/*
 * Wraps one stream in a compound file, which is laid out like a small disk of numbered sectors.
 * All sizes are settled first, because the allocation table must describe itself as well as the
 * data. Then the header, directory, allocation table and its overflow list are built in memory.
 * They are written in the order header, stream, directory, table, list; the sector numbers
 * computed from that order are stored throughout, so neither can change alone.
 */
#include "platform/xls/CompoundFile.h"

#include "platform/xls/BiffRecords.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>
#include <vector>

namespace xls {

namespace {

constexpr int kSector = 512;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kDifSect = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kEntriesPerSector = kSector / 4;
// The header has room for the places of this many table sectors; those of further ones go to DIFAT
// sectors.
constexpr int kHeaderDifat = 109;
// Smaller streams would belong in the mini stream; a workbook padded to this size
// reads the same and needs none.
constexpr int kMiniStreamCutoff = 4096;

// Rounds up: 512 bytes take one sector, 513 take two.
int sectorsFor(qsizetype bytes)
{
    return int((bytes + kSector - 1) / kSector);
}

QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry;
    for (const QChar c : name)
        putU16(entry, c.unicode());
    // The name field is always 64 bytes, so a name can have at most 31 characters and the closing
    // zero.
    entry.append(QByteArray(64 - entry.size(), '\0'));
    // The length is in bytes and counts the closing zero: "Root Entry" gives 22. An unused entry
    // has 0.
    putU16(entry, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
    putU8(entry, type);
    putU8(entry, 1);   // black: a tree of one node per level needs no balancing
    putU32(entry, kNoStream);
    putU32(entry, kNoStream);
    putU32(entry, child);
    entry.append(QByteArray(16 + 4 + 8 + 8, '\0'));   // class id, state bits, creation and change times
    putU32(entry, start);
    putU32(entry, size);
    putU32(entry, 0);
    return entry;
}

} // namespace

void writeCompoundFile(const QString& path, const QString& streamName, QByteArray stream)
{
    if (stream.size() < kMiniStreamCutoff)
        stream.append(QByteArray(kMiniStreamCutoff - stream.size(), '\0'));
    const int streamSectors = sectorsFor(stream.size());
    // Four directory entries of 128 bytes fill exactly one sector, which is why two unused ones
    // are written below.
    const int dirSectors = 1;
    // The allocation table maps every sector, its own and the DIFAT's included.
    int fatSectors = 0;
    int difatSectors = 0;
    // Adding table sectors can itself call for another, so the count is repeated until it settles.
    // With 127 stream sectors and the directory, 128 entries need one table sector; that makes
    // 129, which need two; 130 still need two, and the loop ends.
    for (;;) {
        const int total = streamSectors + dirSectors + fatSectors + difatSectors;
        const int fat = (total + kEntriesPerSector - 1) / kEntriesPerSector;
        // A DIFAT sector lists 127 table sectors and keeps its last entry for the link to the next
        // one. Thus 110 table sectors need one DIFAT sector, 236 still one, and 237 two.
        const int difat = fat > kHeaderDifat ? (fat - kHeaderDifat + kEntriesPerSector - 2) / (kEntriesPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    // Sector numbers start after the header, so the stream begins at sector 0 and the directory's
    // number equals the count of stream sectors.
    const quint32 dirStart = quint32(streamSectors);
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + quint32(fatSectors);

    // Entries past the file's last sector keep the free mark, which fills the table up to a whole
    // sector.
    std::vector<quint32> fat(std::size_t(fatSectors) * kEntriesPerSector, kFreeSect);
    // Each stream sector's entry names the next one, and the last ends the chain.
    for (int i = 0; i < streamSectors; ++i)
        fat[std::size_t(i)] = i + 1 < streamSectors ? quint32(i + 1) : kEndOfChain;
    fat[dirStart] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[fatStart + quint32(i)] = kFatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[difatStart + quint32(i)] = kDifSect;

    QByteArray header;
    header.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    header.append(QByteArray(16, '\0'));
    putU16(header, 0x003E);
    putU16(header, 0x0003);
    putU16(header, 0xFFFE);
    putU16(header, 9);   // 512-byte sectors
    putU16(header, 6);   // 64-byte mini sectors
    header.append(QByteArray(6, '\0'));
    putU32(header, 0);   // directory sectors are not counted in version 3
    putU32(header, quint32(fatSectors));
    putU32(header, dirStart);
    putU32(header, 0);
    putU32(header, kMiniStreamCutoff);
    putU32(header, kEndOfChain);
    putU32(header, 0);
    putU32(header, difatSectors > 0 ? difatStart : kEndOfChain);
    putU32(header, quint32(difatSectors));
    for (int i = 0; i < kHeaderDifat; ++i)
        putU32(header, i < fatSectors ? fatStart + quint32(i) : kFreeSect);

    QByteArray directory;
    directory.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0));
    // The size is recorded before the stream is filled up to a whole sector below, so that last
    // filling does not count as data.
    directory.append(directoryEntry(streamName, 2, kNoStream, 0, quint32(stream.size())));
    directory.append(directoryEntry(QString(), 0, kNoStream, 0, 0));
    directory.append(directoryEntry(QString(), 0, kNoStream, 0, 0));

    QByteArray fatBytes;
    fatBytes.reserve(qsizetype(fat.size()) * 4);
    for (const quint32 entry : fat)
        putU32(fatBytes, entry);

    QByteArray difat;
    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < kEntriesPerSector - 1; ++i) {
            // Continues where the header's list stops: the first DIFAT sector starts with table
            // sector 109, the second with 236.
            const int fatIndex = kHeaderDifat + d * (kEntriesPerSector - 1) + i;
            putU32(difat, fatIndex < fatSectors ? fatStart + quint32(fatIndex) : kFreeSect);
        }
        putU32(difat, d + 1 < difatSectors ? difatStart + quint32(d + 1) : kEndOfChain);
    }

    // Without this filling the directory would not begin on a sector boundary.
    stream.append(QByteArray(qsizetype(streamSectors) * kSector - stream.size(), '\0'));
    QSaveFile file(path);
    // The parts go out in sector order, and the first failure stops the rest. QSaveFile replaces
    // the target only on commit, so a failed export leaves an earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || file.write(stream) != stream.size()
        || file.write(directory) != directory.size() || file.write(fatBytes) != fatBytes.size()
        || file.write(difat) != difat.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()).toStdString());
}

} // namespace xls
