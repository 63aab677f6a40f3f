/*
 * Turns fuzz bytes into spreadsheet cells and checks that a workbook writer's file reads back with
 * the same contents. SpreadsheetRows decodes the input through a bounds-aware cursor;
 * RequireReadBack writes those rows with the workbook it is given, reads the file, trims both
 * sides alike and compares them cell by cell. Any difference is printed to stderr and ends in
 * abort(), which a fuzzer records as a crash.
 */
#include "SpreadsheetCells.h"

#include "support/SpreadsheetReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Enough for every writer's paths (a second column's width, a long shared string) while an
// input stays quick to write and read.
constexpr int kMaxColumns = 12;
constexpr int kMaxRows = 40;

// Cursor over the input that it does not own. Byte and Unit do no checking of their own, so a
// caller must ask AtEnd or Has first; that also keeps FAt at or below FSize, without which the
// subtraction in Has would wrap round.
class Reader
{
public:
    Reader(const uint8_t* AData, size_t ASize) : FData(AData), FSize(ASize) {}
    bool AtEnd() const { return FAt >= FSize; }
    bool Has(size_t ABytes) const { return FSize - FAt >= ABytes; }
    uint8_t Byte() { return FData[FAt++]; }
    char16_t Unit()
    {
        // Low byte first: the bytes 0x41 0x04 give U+0441.
        const char16_t unit = char16_t(FData[FAt] | FData[FAt + 1] << 8);
        FAt += 2;
        return unit;
    }

private:
    const uint8_t* FData;
    size_t FSize;
    size_t FAt = 0;
};

void TrimEmpty(QList<QStringList>& ARows)
{
    // Only the tail of a row goes, as an empty cell in the middle holds the place of those after
    // it: {"a", "", "b", ""} becomes {"a", "", "b"}. Rows are trimmed first so that one of nothing
    // but empty cells counts as empty below.
    for (QStringList& row : ARows) {
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    }
    while (!ARows.isEmpty() && ARows.last().isEmpty())
        ARows.removeLast();
}

QString Printable(const QString& AText)
{
    return AText.size() > 80 ? AText.left(80) + QStringLiteral("... (%1 units)").arg(AText.size()) : AText;
}

} // namespace

QList<QVector<xls::Cell>> SpreadsheetRows(const uint8_t* AData, size_t ASize)
{
    // Starts with one empty row, so rows.last() is valid before any row marker has been read.
    QList<QVector<xls::Cell>> rows(1);
    Reader in(AData, ASize);
    while (!in.AtEnd()) {
        // Only the low two bits count, so any byte value is a valid kind: 7 means the next row,
        // just as 3 does.
        const uint8_t kind = in.Byte() & 3;
        QVariant value;
        if (kind == 0 && in.Has(1)) {
            const size_t units = in.Byte();
            QString text;
            // A text cut short by the end of the input keeps the units that were there.
            for (size_t i = 0; i < units && in.Has(2); ++i)
                text.append(QChar(in.Unit()));
            value = text;
        } else if (kind == 1 && in.Has(4)) {
            const char16_t unit = in.Unit();
            // Two bytes reach 65535 units, so a five-byte input is enough to go past a cell's
            // limit.
            const int count = in.Unit();
            value = QString(count, QChar(unit));
        } else if (kind == 2 && in.Has(8)) {
            double number;
            uint8_t bytes[8];
            for (uint8_t& b : bytes)
                b = in.Byte();
            std::memcpy(&number, bytes, sizeof number);
            value = number;
        } else if (kind == 3) {
            if (rows.size() == kMaxRows)
                break;
            rows.append(QVector<xls::Cell>());
            continue;
        } else {
            // A value whose bytes are not all there ends the decoding; the rows so far are kept.
            break;
        }
        // A cell beyond the column limit is dropped only after its bytes are consumed, so the next
        // byte is still read as a kind.
        if (rows.last().size() < kMaxColumns)
            rows.last().append(xls::Cell{value});
    }
    return rows;
}

bool SameCell(const QString& ARead, const QString& AExpected)
{
    if (ARead == AExpected)
        return true;
    // Readers may spell a number differently, so "1" matches "1.0". NaN never equals itself and
    // can match only through the text comparison above.
    bool readNumber = false, expectedNumber = false;
    const double read = ARead.toDouble(&readNumber);
    const double expected = AExpected.toDouble(&expectedNumber);
    return readNumber && expectedNumber && read == expected;
}

void RequireReadBack(const QList<QVector<xls::Cell>>& ARows, const QString& APath,
                     const std::function<std::unique_ptr<xls::Workbook>(const QString&)>& AOpen,
                     const std::function<QString(const xls::Cell&)>& AExpected)
{
    const QString caption = QStringLiteral("Cells");
    // The caption is the first expected row, so the row numbers in the messages count it as row 1.
    QList<QStringList> expected{{caption}};
    {
        // The block destroys the workbook before the file is read, so nothing the writer still
        // holds can affect the reading.
        const std::unique_ptr<xls::Workbook> book = AOpen(APath);
        book->setColumns({caption});
        for (const QVector<xls::Cell>& cells : ARows) {
            book->addCells(cells);
            QStringList texts;
            for (const xls::Cell& cell : cells)
                texts.append(AExpected(cell));
            expected.append(texts);
        }
        book->save();
    }
    QList<SpreadsheetSheet> sheets;
    try {
        sheets = readSpreadsheet(APath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the written file does not read: %s\n", e.what());
        std::abort();
    }
    if (sheets.size() != 1) {
        std::fprintf(stderr, "%d sheets read, one written\n", int(sheets.size()));
        std::abort();
    }
    QList<QStringList> read = sheets[0].rows;
    TrimEmpty(read);
    TrimEmpty(expected);
    for (qsizetype r = 0; r < std::max(read.size(), expected.size()); ++r) {
        // value() gives an empty row or text past the end, so a missing cell is compared as an
        // empty one and a surplus cell with text is reported.
        const QStringList readRow = read.value(r), expectedRow = expected.value(r);
        for (qsizetype c = 0; c < std::max(readRow.size(), expectedRow.size()); ++c) {
            if (SameCell(readRow.value(c), expectedRow.value(c)))
                continue;
            std::fprintf(stderr, "row %d, column %d: read \"%s\", wrote \"%s\"\n", int(r + 1), int(c + 1),
                         qPrintable(Printable(readRow.value(c))), qPrintable(Printable(expectedRow.value(c))));
            std::abort();
        }
    }
}
