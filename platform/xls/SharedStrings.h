#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <vector>

namespace xls {

// The shared string table of a BIFF8 workbook (SST with its CONTINUE records, and the
// EXTSST index), built as cells are added: each distinct text is stored once and the
// cells refer to it by number.
class SharedStrings
{
public:
    SharedStrings();

    // The text's number in the table; counts one more reference to it.
    quint32 add(const QString& text);

    // The SST, CONTINUE and EXTSST records, for a table starting at streamOffset in the
    // workbook stream (the index records where each bucket of strings begins).
    QByteArray records(quint32 streamOffset) const;
    // Their size, which does not depend on where they are written.
    qsizetype recordsSize() const;

private:
    struct Place
    {
        int record;
        int offset;   // within the record's data
    };
    // An open-addressed table of the texts' hashes, at most half full: an export adds a
    // text for every cell, and QHash spent most of such an export hashing them again.
    struct Slot
    {
        quint64 hash = 0;
        quint32 number = 0;   // of the text plus one; 0: empty
    };
    static quint64 hashOf(QStringView text);
    void grow();

    void append(const QString& text);
    void startContinue();
    int extSstBuckets() const;

    std::vector<Slot> buckets;
    QVector<QString> texts;   // by number
    QVector<QByteArray> payloads;   // the SST record's data, then each CONTINUE's
    QVector<Place> everyEighth;     // where strings 0, 8, 16, ... begin
    quint32 references = 0;
};

} // namespace xls
