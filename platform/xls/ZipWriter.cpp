/*
 * Streams a zip archive to disk one entry at a time: beginEntry(), the write() calls, endEntry(),
 * and close() after the last entry. Body bytes gather in input, pass through the deflater into
 * output and from there to the file, while their CRC and size are counted. As these are known only
 * at the end, endEntry() goes back and patches them into the entry's header, along with an
 * uncompressed head whose room was kept. close() appends the central directory and commits; a
 * failure after opening, or destruction before close(), cancels the file instead.
 */
#include "platform/xls/ZipWriter.h"

#include <QDateTime>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace xls {

namespace {

constexpr qsizetype kChunk = 64 * 1024;
constexpr int kLocalHeaderSize = 30;
constexpr int kCrcOffset = 14;
constexpr int kStoredBlockHeaderSize = 5;
// Sizes and offsets past this need the zip64 extensions, which nothing here writes.
constexpr qint64 kLargest = 0xFFFFFFFE;

void Put16(QByteArray& bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

void Put32(QByteArray& bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

} // namespace

void ZipWriter::EndDeflate::operator()(z_stream_s* stream) const
{
    deflateEnd(stream);   // harmless on a stream that never started
    delete stream;
}

ZipWriter::ZipWriter(const QString& path) : file(path), stream(new z_stream_s()), output(new char[kChunk])
{
    // Our own buffers are as large as QFile's would be useful.
    file.setDirectWriteFallback(true);   // a folder where no file can be made beside it
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        done = true;   // nothing of ours to remove: the file may be someone else's
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()).toStdString());
    }
    // Negative window bits give raw deflate data without the zlib header and trailer, as zip
    // entries need.
    if (deflateInit2(stream.get(), Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail(QStringLiteral("out of memory"));
    input.reserve(kChunk);
    const QDateTime now = QDateTime::currentDateTime();
    // DOS time has five bits for seconds, so it counts in steps of two: 13:45:30 becomes 13 << 11
    // | 45 << 5 | 15 = 28079.
    dosTime = quint16(now.time().hour() << 11 | now.time().minute() << 5 | now.time().second() / 2);
    dosDate = quint16((now.date().year() - 1980) << 9 | now.date().month() << 5 | now.date().day());
}

ZipWriter::~ZipWriter()
{
    if (!done)
        discard();
}

// Reserves head bytes in front of the body for content known only at endEntry(). They go in as a
// stored block, so overwriting them later changes neither the length nor the deflated blocks
// behind them.
void ZipWriter::beginEntry(const QByteArray& name, int head)
{
    Q_ASSERT(head >= 0 && head <= kMaxHeadSize);
    Entry entry;
    entry.name = name;
    entry.offset = quint32(position());
    entries.append(entry);
    headSize = head;
    bodyCrc = crc32(0, nullptr, 0);
    bodySize = 0;

    // Sizes and CRC are written over once the entry is complete.
    QByteArray header;
    Put32(header, 0x04034b50);
    Put16(header, 20);   // version needed: deflate
    Put16(header, 0);    // flags
    Put16(header, Z_DEFLATED);
    Put16(header, dosTime);
    Put16(header, dosDate);
    Put32(header, 0);
    Put32(header, 0);
    Put32(header, 0);
    Put16(header, quint16(name.size()));
    Put16(header, 0);    // no extra field
    header.append(name);
    if (head > 0) {
        // A stored block that is not the last; the deflater's own blocks follow it.
        header.append('\0');
        // A stored block gives its length and then the complement: 100 is written as 0x0064 and
        // 0xFF9B. With the byte before them they make up kStoredBlockHeaderSize.
        Put16(header, quint16(head));
        Put16(header, quint16(~head));
        header.append(head, ' ');
    }
    put(header.constData(), header.size());
}

void ZipWriter::write(std::string_view data)
{
    // Held bytes go to the deflater before the new ones, which keeps their order. With 60,000 held
    // and 10,000 arriving, the sum passes 65,536, so the 60,000 are deflated and the 10,000 start
    // the buffer afresh. A piece of kChunk or more skips the buffer, which is empty by then.
    if (qsizetype(input.size() + data.size()) > kChunk) {
        deflateData(input.data(), qsizetype(input.size()), Z_NO_FLUSH);
        input.clear();
    }
    if (qsizetype(data.size()) >= kChunk)
        deflateData(data.data(), qsizetype(data.size()), Z_NO_FLUSH);
    else
        input.append(data);
}

void ZipWriter::endEntry(const QByteArray& head)
{
    Q_ASSERT(head.size() == headSize);
    deflateData(input.data(), qsizetype(input.size()), Z_FINISH);
    input.clear();

    Entry& entry = entries.last();
    const qint64 size = headSize + bodySize;
    const qint64 compressed = (headSize > 0 ? kStoredBlockHeaderSize + headSize : 0) + qint64(stream->total_out);
    if (size > kLargest || compressed > kLargest)
        fail(QStringLiteral("larger than 4 GB"));
    // The head comes first in the entry but is known last, so its CRC is joined in front of the
    // body's without reading the body again.
    entry.crc = headSize > 0 ? quint32(crc32_combine(crc32(0, reinterpret_cast<const Bytef*>(head.constData()), uInt(headSize)),
                                                     bodyCrc, z_off_t(bodySize)))
                             : bodyCrc;
    entry.size = quint32(size);
    entry.compressedSize = quint32(compressed);
    // Readies the deflater for the next entry. It also zeroes total_out, so the compressed size
    // has to be taken before.
    deflateReset(stream.get());

    QByteArray sums;
    Put32(sums, entry.crc);
    Put32(sums, entry.compressedSize);
    Put32(sums, entry.size);
    // The header may still be in output, and patch() can only overwrite what the file already
    // holds.
    flushOutput();
    patch(entry.offset + kCrcOffset, sums);
    // The head lies behind the fixed header, the name and the block header: for a 24-character
    // name, 30 + 24 + 5 = 59 bytes after the entry's start.
    if (headSize > 0)
        patch(entry.offset + kLocalHeaderSize + entry.name.size() + kStoredBlockHeaderSize, head);
}

void ZipWriter::close()
{
    // The directory starts behind every entry, so this check also covers the offsets beginEntry()
    // narrowed to 32 bits.
    const qint64 directoryStart = position();
    if (directoryStart > kLargest)
        fail(QStringLiteral("larger than 4 GB"));
    QByteArray directory;
    for (const Entry& entry : std::as_const(entries)) {
        Put32(directory, 0x02014b50);
        Put16(directory, 20);   // made by: MS-DOS attributes, version 2.0
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, Z_DEFLATED);
        Put16(directory, dosTime);
        Put16(directory, dosDate);
        Put32(directory, entry.crc);
        Put32(directory, entry.compressedSize);
        Put32(directory, entry.size);
        Put16(directory, quint16(entry.name.size()));
        Put16(directory, 0);    // extra field
        Put16(directory, 0);    // comment
        Put16(directory, 0);    // disk
        Put16(directory, 0);    // internal attributes
        Put32(directory, 0);    // external attributes
        Put32(directory, entry.offset);
        directory.append(entry.name);
    }
    // Taken before the end record is appended to the same buffer, since that record states the
    // size of the directory alone.
    const qsizetype directorySize = directory.size();
    Put32(directory, 0x06054b50);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, quint16(entries.size()));
    Put16(directory, quint16(entries.size()));
    Put32(directory, quint32(directorySize));
    Put32(directory, quint32(directoryStart));
    Put16(directory, 0);    // comment
    put(directory.constData(), directory.size());
    flushOutput();
    if (!file.commit())
        fail(file.errorString());
    done = true;
}

void ZipWriter::deflateData(const char* data, qsizetype size, int flush)
{
    bodyCrc = quint32(crc32_z(bodyCrc, reinterpret_cast<const Bytef*>(data), z_size_t(size)));
    bodySize += size;
    stream->next_in = reinterpret_cast<const Bytef*>(data);
    stream->avail_in = uInt(size);
    for (;;) {
        if (outputUsed == kChunk)
            flushOutput();
        stream->next_out = reinterpret_cast<Bytef*>(output.get() + outputUsed);
        stream->avail_out = uInt(kChunk - outputUsed);
        const int result = deflate(stream.get(), flush);
        outputUsed = kChunk - stream->avail_out;
        // Finishing goes on until the deflater reports the stream's end. Otherwise the input must
        // be used up with room left in output, because a full buffer can mean that more compressed
        // bytes are waiting.
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream->avail_in == 0 && stream->avail_out > 0)
            break;
    }
}

void ZipWriter::put(const char* data, qsizetype size)
{
    while (size > 0) {
        if (outputUsed == kChunk)
            flushOutput();
        const qsizetype part = std::min(size, kChunk - outputUsed);
        std::memcpy(output.get() + outputUsed, data, size_t(part));
        outputUsed += part;
        data += part;
        size -= part;
    }
}

// fileSize counts appended bytes only, so it remains the place to go on writing after a patch.
void ZipWriter::flushOutput()
{
    writeFile(output.get(), outputUsed);
    fileSize += outputUsed;
    outputUsed = 0;
}

// A short write is retried: the disk that filled up says so on the next one.
void ZipWriter::writeFile(const char* data, qsizetype size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            fail(file.errorString());
        data += written;
        size -= written;
    }
}

void ZipWriter::patch(qint64 at, const QByteArray& bytes)
{
    if (!file.seek(at))
        fail(file.errorString());
    writeFile(bytes.constData(), bytes.size());
    if (!file.seek(fileSize))
        fail(file.errorString());
}

// Does not return. Discarding first sets done, so the destructor does not discard a second time.
void ZipWriter::fail(const QString& cause)
{
    discard();
    throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2").arg(file.fileName(), cause).toStdString());
}

void ZipWriter::discard()
{
    done = true;
    // The target stays as it was; only what was written beside it goes.
    file.cancelWriting();
    file.commit();
}

} // namespace xls
