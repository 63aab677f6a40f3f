/*
 * Turns rows of texts or typed values into worksheet cells, and closes the package with its
 * remaining parts. For each sheet, beginSheet() clears the tallies and opens a SheetXml; the rows
 * then update the widest cell and the totals' results as they pass, since they cannot be read back
 * later. endSheet() turns those tallies into the totals row and the column widths. One zip serves
 * everything, so a sheet's entry must end before another begins, and finish() runs after the last
 * sheet.
 */
#include "platform/xls/XlsxWorkbook.h"

#include "platform/xls/SheetXml.h"
#include "platform/xls/XlsxPackage.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xls {

namespace {

// Excel's widths are in characters of its default font; a grid's pixels over 7 come close.
constexpr double kPixelsPerCharacter = 7.0;
// In characters. It limits what the contents ask for, not a width taken from the screen.
constexpr qsizetype kWidestColumn = 80;
// Day 0 of Excel's 1900 date system, as it counts days after February 1900.
const QDate kExcelEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;

QString ColumnName(int column)
{
    return QString::fromStdString(SheetXml::columnLetters(column));
}

double SerialOf(const QDate& day, const QTime& time)
{
    // Whole days before the point, the part of the day after it: 1 March 1900 at 18:00 is 61.75.
    return double(kExcelEpoch.daysTo(day)) + time.msecsSinceStartOfDay() / kMsecsPerDay;
}

// The width Excel stores for a column that shows this many characters of Calibri 11:
// its 7-pixel digits and 5 pixels of padding, in whole pixels.
double StoredWidth(double characters)
{
    // Ten characters give floor(75.5) / 7, about 10.71.
    return std::floor(characters * 7 + 0.5 + 5) / 7;
}

// Of the whole part; a number past qint64 (or not a number) must not be converted to one.
int Digits(double magnitude)
{
    if (!std::isfinite(magnitude))
        return 1;
    // 1e18 still lies below the largest qint64, about 9.22e18, so what passes this test can be
    // converted. The loop then counts 4 digits for 1234.5 and 1 for 0.3.
    if (magnitude >= 1e18)
        return int(std::log10(magnitude)) + 1;
    int digits = 1;
    for (auto number = qint64(magnitude); number >= 10; number /= 10)
        ++digits;
    return digits;
}

// A type not listed here, bool for one, reaches the sheet as text through writeCell().
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

int StyleOf(CellFormat format)
{
    switch (format) {
    case CellFormat::Money:
        return int(XlsxStyle::Money);
    case CellFormat::OneDecimal:
        return int(XlsxStyle::OneDecimal);
    case CellFormat::Length:
        return int(XlsxStyle::Length);
    case CellFormat::General:
        break;
    }
    return int(XlsxStyle::Plain);
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path) : Workbook(kMaxDataRows), zip(path) {}

XlsxWorkbook::~XlsxWorkbook() = default;

void XlsxWorkbook::beginSheet(const QString& name, const QVector<int>& widths)
{
    // The name goes in first, so that the list's size is this sheet's number, counted from 1.
    sheetNames.append(name);
    pixelWidths = widths;
    characters.fill(0, 0);
    // Sized by the totals, which is why those must be set before the first row opens a sheet.
    sums.fill(0, totals.size());
    counts.fill(0, totals.size());
    sheet = std::make_unique<SheetXml>(zip, int(sheetNames.size()), int(widths.size()));
}

void XlsxWorkbook::keepWidth(int column, qsizetype width)
{
    // Rows may be wider than the captions, so the list grows as columns turn up; new entries start
    // at 0.
    if (characters.size() <= column)
        characters.resize(column + 1);
    characters[column] = std::max(characters[column], width);
}

// The captions (row 0) in bold; a text row elsewhere as it is.
void XlsxWorkbook::writeRow(int row, const QStringList& cells)
{
    const int style = int(row == 0 ? XlsxStyle::Caption : XlsxStyle::Plain);
    for (int column = 0; column < cells.size(); ++column) {
        if (cells[column].isEmpty())
            continue;
        sheet->text(row, column, cells[column], style);
        keepWidth(column, cells[column].size());
    }
}

void XlsxWorkbook::writeCells(int row, const QVector<Cell>& cells)
{
    // A row too short to reach the key column yields a default cell, whose value is null, and so
    // is left out of the totals.
    const bool counted = totalsKeyColumn < 0 || !cells.value(totalsKeyColumn).value.isNull();
    for (int column = 0; column < cells.size(); ++column) {
        const Cell& cell = cells[column];
        if (cell.value.isNull())
            continue;
        writeCell(row, column, cell);
        if (counted && column < totals.size() && totals[column] != ColumnTotal::None) {
            ++counts[column];
            const QVariant& value = cell.value;
            // Times add up as fractions of a day, the unit in which writeCell() stores a length:
            // 6:00 adds 0.25.
            sums[column] += value.typeId() == QMetaType::QTime ? value.toTime().msecsSinceStartOfDay() / kMsecsPerDay
                                                                 : value.toDouble();
        }
    }
}

// The value's type decides before the format does. Dates get their own styles whatever format is
// asked for, and a QTime becomes a number only with Length; otherwise it falls through to the text
// branch.
void XlsxWorkbook::writeCell(int row, int column, const Cell& cell)
{
    const QVariant& value = cell.value;
    if (cell.format == CellFormat::Length && value.typeId() == QMetaType::QTime) {
        sheet->number(row, column, value.toTime().msecsSinceStartOfDay() / kMsecsPerDay, int(XlsxStyle::Length));
        keepWidth(column, 9);
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        sheet->number(row, column, SerialOf(moment.date(), moment.time()), int(XlsxStyle::DateTime));
        // As long as "yyyy-mm-dd hh:mm:ss"; the date alone takes 10.
        keepWidth(column, 19);
    } else if (value.typeId() == QMetaType::QDate) {
        sheet->number(row, column, SerialOf(value.toDate(), QTime(0, 0)), int(XlsxStyle::Date));
        keepWidth(column, 10);
    } else if (IsNumber(value)) {
        const double number = value.toDouble();
        sheet->number(row, column, number, StyleOf(cell.format));
        // Digits, group separators and the decimals of the format.
        const int digits = Digits(std::abs(number));
        // For 1234567.8 this is 7 + 2 + 6 = 15, enough for "-1,234,567.8000".
        keepWidth(column, digits + digits / 3 + 6);
    } else {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        sheet->text(row, column, text, int(XlsxStyle::Plain));
        keepWidth(column, text.size());
    }
}

void XlsxWorkbook::writeTotals(int dataRows)
{
    // Sheet rows count from 1 and the captions take the first, so 10 data rows are rows 2 to 11
    // and the formulas stand in row 12. Summing column C by key column A gives
    // SUMIF($A$2:$A$11,"<>",C2:C11), where "<>" picks the rows whose key is not blank.
    const QString last = QString::number(dataRows + 1);
    const QString keys = totalsKeyColumn < 0 ? QString()
                                             : "$" + ColumnName(totalsKeyColumn) + "$2:$" + ColumnName(totalsKeyColumn) + "$" + last;
    for (int column = 0; column < totals.size(); ++column) {
        if (totals[column] == ColumnTotal::None)
            continue;
        const QString range = ColumnName(column) + "2:" + ColumnName(column) + last;
        if (totals[column] == ColumnTotal::Sum) {
            sheet->formula(dataRows + 1, column, keys.isEmpty() ? "SUM(" + range + ")" : "SUMIF(" + keys + ",\"<>\"," + range + ")",
                           sums[column], StyleOf(totalFormats.value(column)));
        } else {
            sheet->formula(dataRows + 1, column,
                           keys.isEmpty() ? "COUNTA(" + range + ")" : "COUNTIFS(" + keys + ",\"<>\"," + range + ",\"<>\")",
                           counts[column], int(XlsxStyle::Plain));
        }
    }
}

void XlsxWorkbook::endSheet(int dataRows)
{
    // Without data rows the range would run from row 2 to row 1 and take in the formula's own
    // cell. The totals come before finish(), as they are cells of this sheet too.
    if (dataRows > 0)
        writeTotals(dataRows);
    // Wide enough for the widest cell, and never narrower than on screen.
    const qsizetype columns = std::max(characters.size(), pixelWidths.size());
    QVector<double> widths(columns);
    for (int column = 0; column < columns; ++column) {
        const double shown = pixelWidths.value(column) / kPixelsPerCharacter;
        // Two characters of margin are added before the limit. A column 70 pixels wide with a
        // widest cell of 12 characters has 10 shown and 14 needed, and is stored as 103 / 7, about
        // 14.71.
        const double needed = double(std::min(characters.value(column) + 2, kWidestColumn));
        widths[column] = StoredWidth(std::max(shown, needed));
    }
    sheet->finish(widths);
    sheet.reset();
}

void XlsxWorkbook::finish()
{
    const auto part = [this](const char* name, const QByteArray& xml) {
        zip.beginEntry(name);
        zip.write(std::string_view(xml.constData(), size_t(xml.size())));
        zip.endEntry();
    };
    // The number of sheets is known only now, so these parts follow the worksheets in the archive;
    // readers find them by name.
    const int sheets = int(sheetNames.size());
    part("[Content_Types].xml", contentTypesXml(sheets));
    part("_rels/.rels", packageRelationshipsXml());
    part("xl/workbook.xml", workbookXml(sheetNames));
    part("xl/_rels/workbook.xml.rels", workbookRelationshipsXml(sheets));
    part("xl/styles.xml", stylesXml());
    zip.close();
}

} // namespace xls
