#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QVector>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace xls {

// A zip archive written front to back into one file, each entry deflated as it comes
// through buffers of 64 KB, so an entry of any length never sits in memory. Entries are
// deflated at zlib's fastest level: a sheet of 65,535 calls (39 MB of XML) becomes
// 5.2 MB instead of 4.1 MB at the default level, in a quarter of the time.
//
// An entry may begin with a head of a fixed size that is filled in when the entry ends:
// a worksheet must name its extent and column widths before its rows, but they are
// known only after them. The head is kept as a stored deflate block and overwritten
// in place.
//
// Every failure throws std::runtime_error naming the file and the cause, and drops what
// was written: a half-written archive is of no use to anyone, and a file it was to
// replace stays as it was.
class ZipWriter
{
public:
    // The largest head an entry can keep (one stored deflate block).
    static constexpr int kMaxHeadSize = 65535;

    // Opens the file at once; throws when it cannot.
    explicit ZipWriter(const QString& path);
    // An archive that was not closed is dropped, the target left as it was.
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void beginEntry(const QByteArray& name, int headSize = 0);
    void write(std::string_view data);
    // head: exactly the headSize bytes given to beginEntry.
    void endEntry(const QByteArray& head = {});
    // Writes the central directory and closes the file.
    void close();

    QString path() const { return file.fileName(); }

private:
    struct Entry
    {
        QByteArray name;
        quint32 offset = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
    };

    void deflateData(const char* data, qsizetype size, int flush);
    void put(const char* data, qsizetype size);
    void flushOutput();
    void writeFile(const char* data, qsizetype size);
    qint64 position() const { return fileSize + outputUsed; }
    void patch(qint64 at, const QByteArray& bytes);
    [[noreturn]] void fail(const QString& cause);
    void discard();

    // Written beside the target and put in its place when complete, so a file written
    // over stays whole until the new one is.
    QSaveFile file;
    struct EndDeflate
    {
        void operator()(z_stream_s* stream) const;
    };

    std::unique_ptr<z_stream_s, EndDeflate> stream;
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    QVector<Entry> entries;
    // The entry being written: its head, the CRC and length of what followed it.
    int headSize = 0;
    quint32 bodyCrc = 0;
    qint64 bodySize = 0;
    // Bytes waiting for the deflater, and deflated bytes waiting for the file.
    std::string input;
    std::unique_ptr<char[]> output;
    qsizetype outputUsed = 0;
    qint64 fileSize = 0;   // written to the file so far
    bool done = false;
};

} // namespace xls
