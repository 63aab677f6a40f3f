/*
 * Builds an .xls workbook in memory and writes it in one go at the end. Rows become finished cell
 * records at once, while their texts go to a string table shared by all sheets. finish() then lays
 * out one stream, the workbook-wide records first and the sheets after them, and passes it to the
 * compound file writer. A sheet must be begun before rows are written, and the workbook-wide
 * records can be made only after the last row, since they carry the string table and the position
 * of each sheet.
 */
#include "platform/xls/BiffWorkbook.h"

#include "platform/xls/BiffRecords.h"
#include "platform/xls/CompoundFile.h"

namespace xls {

namespace {

// Cells and columns refer to formats by position, so this must equal the number of style formats
// that globals() writes before the cell format.
constexpr quint16 kCellXf = 15;   // the first cell format after the fifteen style formats

QByteArray bof(quint16 kind)
{
    QByteArray data;
    putU16(data, 0x0600);   // BIFF8
    putU16(data, kind);
    putU16(data, 0x0DBB);
    putU16(data, 0x07CC);
    putU32(data, 0);
    putU32(data, 6);
    return data;
}

QByteArray font()
{
    QByteArray data;
    putU16(data, 200);      // 10 points, in twentieths
    putU16(data, 0);
    putU16(data, 0x7FFF);   // automatic colour
    putU16(data, 400);      // normal weight
    putU16(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    putU8(data, 0);
    putShortString(data, QStringLiteral("Arial"));
    return data;
}

// Makes either a style format or the cell format; the two differ only in the type field and in one
// byte of flags.
QByteArray xf(bool style)
{
    QByteArray data;
    putU16(data, 0);                      // font
    putU16(data, 0);                      // "General" number format
    putU16(data, style ? 0xFFF5 : 0x0001);
    putU8(data, 0x20);                    // bottom aligned
    putU8(data, 0);
    putU8(data, 0);
    putU8(data, style ? 0 : 0xF8);
    putU32(data, 0);
    putU32(data, 0);
    putU16(data, 0x20C0);
    return data;
}

// Pixels on screen to the column width unit, 1/256 of a digit's width in the default font.
quint16 columnWidth(int pixels)
{
    // A digit is taken as 7 pixels wide: 7 pixels give 1795 / 7 = 256, one digit, and 64 pixels
    // give 2341, a little over nine. The cap of 255 digits keeps the value within 16 bits.
    return quint16(std::min(255 * 256, (pixels * 256 + 3) / 7));
}

} // namespace

BiffWorkbook::BiffWorkbook(const QString& path) : Workbook(kMaxDataRows), path(path) {}

void BiffWorkbook::beginSheet(const QString& name, const QVector<int>& widths)
{
    Sheet sheet;
    sheet.name = name;
    sheet.widths = widths;
    sheets.append(sheet);
    // Each filled cell adds 14 bytes, so this megabyte takes about 74,000 cells before the buffer
    // has to grow.
    sheets.last().cells.reserve(1 << 20);
}

void BiffWorkbook::writeRow(int row, const QStringList& cells)
{
    Sheet& sheet = sheets.last();
    // The last row written sets the count, so rows have to come in ascending order, numbered from
    // 0.
    sheet.rows = row + 1;
    sheet.columns = std::max(sheet.columns, int(cells.size()));
    for (int column = 0; column < cells.size(); ++column) {
        // An empty cell gets no record, though it still counts towards the sheet's width above.
        if (cells[column].isEmpty())
            continue;
        putU16(sheet.cells, kLabelSst);
        // The data length: three 16-bit fields and one 32-bit string number. The record is written
        // straight into the buffer, which spares a temporary array for each cell.
        putU16(sheet.cells, 10);
        putU16(sheet.cells, quint16(row));
        putU16(sheet.cells, quint16(column));
        putU16(sheet.cells, kCellXf);
        putU32(sheet.cells, strings.add(cells[column]));
    }
}

QByteArray BiffWorkbook::globals(const QVector<quint32>& sheetOffsets) const
{
    QByteArray out;
    putRecord(out, kBof, bof(0x0005));
    QByteArray codePage;
    putU16(codePage, 1200);   // texts are UTF-16
    putRecord(out, kCodePage, codePage);
    QByteArray window;
    for (const quint16 v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
        putU16(window, v);
    putRecord(out, kWindow1, window);
    for (int i = 0; i < 5; ++i)   // the font numbered 4 is never used, but must exist
        putRecord(out, kFont, font());
    // Fifteen style formats take the numbers 0 to 14, which makes the single cell format after
    // them number 15, the value of kCellXf.
    for (int i = 0; i < kCellXf; ++i)
        putRecord(out, kXf, xf(true));
    putRecord(out, kXf, xf(false));
    QByteArray normal;
    putU16(normal, 0x8000);
    putU8(normal, 0);
    putU8(normal, 0xFF);
    putRecord(out, kStyle, normal);
    for (int i = 0; i < sheets.size(); ++i) {
        QByteArray bound;
        putU32(bound, sheetOffsets.value(i));
        putU8(bound, 0);
        putU8(bound, 0);
        putShortString(bound, sheets[i].name);
        putRecord(out, kBoundSheet, bound);
    }
    // This part opens the stream, so the bytes written so far are also the table's absolute
    // position, which its index needs.
    out.append(strings.records(quint32(out.size())));
    putRecord(out, kEof, {});
    return out;
}

QByteArray BiffWorkbook::sheetStream(const Sheet& sheet, bool first) const
{
    QByteArray out;
    out.reserve(sheet.cells.size() + 512);
    putRecord(out, kBof, bof(0x0010));
    for (int column = 0; column < sheet.widths.size(); ++column) {
        // A width of zero or less writes no record and leaves the column at the reader's default.
        if (sheet.widths[column] <= 0)
            continue;
        QByteArray info;
        putU16(info, quint16(column));
        putU16(info, quint16(column));
        putU16(info, columnWidth(sheet.widths[column]));
        putU16(info, kCellXf);
        putU16(info, 0);
        putU16(info, 0);
        putRecord(out, kColInfo, info);
    }
    QByteArray dimensions;
    putU32(dimensions, 0);
    // The dimensions name the first row and the row after the last, so a sheet with rows 0 to 9
    // says 0 and 10; the columns below follow the same rule.
    putU32(dimensions, quint32(sheet.rows));
    putU16(dimensions, 0);
    putU16(dimensions, quint16(sheet.columns));
    putU16(dimensions, 0);
    putRecord(out, kDimensions, dimensions);
    out.append(sheet.cells);
    QByteArray window;
    putU16(window, first ? 0x06B6 : 0x00B6);   // grid, headings, zeros, outline; the first sheet selected
    putU16(window, 0);
    putU16(window, 0);
    putU32(window, 64);
    putU16(window, 0);
    putU16(window, 0);
    putU32(window, 0);
    putRecord(out, kWindow2, window);
    putRecord(out, kEof, {});
    return out;
}

void BiffWorkbook::finish()
{
    QVector<QByteArray> streams;
    for (int i = 0; i < sheets.size(); ++i) {
        streams.append(sheetStream(sheets[i], i == 0));
        // The records now live in the stream; dropping them here avoids holding two copies of
        // every sheet. It also means finish() can run only once.
        sheets[i].cells.clear();
    }
    // The globals' size does not depend on the offsets they carry.
    const QByteArray sizing = globals(QVector<quint32>(sheets.size()));
    // Sheets follow the globals back to back: with globals of 2000 bytes and sheets of 500 and
    // 700, the offsets are 2000 and 2500, and the running position ends at 3200, the size of the
    // whole stream.
    QVector<quint32> offsets;
    quint32 at = quint32(sizing.size());
    for (const QByteArray& stream : streams) {
        offsets.append(at);
        at += quint32(stream.size());
    }
    QByteArray workbook = globals(offsets);
    workbook.reserve(at);
    for (const QByteArray& stream : streams)
        workbook.append(stream);
    // Frees the separate copies before the file writer makes its own buffers.
    streams.clear();
    writeCompoundFile(path, QStringLiteral("Workbook"), std::move(workbook));
}

} // namespace xls
