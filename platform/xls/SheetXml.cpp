/*
 * Builds a worksheet's XML in one pass while the part that must stand first is still unknown. The
 * constructor has the archive set aside headSize bytes, and cells then gather in a one-row buffer
 * that goes out when a cell of another row arrives. The used extent and the column widths are
 * settled only after the last cell, so finish() composes the head at the end and hands it over for
 * the reserved place. The calls therefore run in one order: construct, cells row by row, finish()
 * once.
 */
#include "platform/xls/SheetXml.h"

#include "platform/xls/Workbook.h"
#include "platform/xls/XmlText.h"
#include "platform/xls/ZipWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace xls {

namespace {

// The declaration, the root, the extent and the frozen view take under this; each
// column's width about 50 bytes more.
constexpr int kHeadBase = 512;
constexpr int kHeadPerColumn = 64;
// With 10 columns announced, the head gets 512 + 64 * (10 + 32) = 3200 bytes.
constexpr int kSpareColumns = 32;   // for detail rows wider than the captions

template <class Value>
void AppendDecimal(std::string& out, Value value)
{
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // the conversion cannot run out of room. to_chars ignores the locale, which keeps the decimal
    // point a full stop as XML needs.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

SheetXml::SheetXml(ZipWriter& zip, int sheetNumber, int columns)
    : zip(zip), sheetNumber(sheetNumber),
      headSize(std::min(kHeadBase + kHeadPerColumn * (columns + kSpareColumns), ZipWriter::kMaxHeadSize))
{
    zip.beginEntry("xl/worksheets/sheet" + QByteArray::number(sheetNumber) + ".xml", headSize);
    zip.write("<sheetData>");
}

// Letters count in base 26 without a zero digit, hence the n - 1 at each step. Column 27 starts as
// n = 28, which gives B and leaves n = 1, which gives A in front: "AB".
std::string SheetXml::columnLetters(int column)
{
    std::string name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

// Names are built once per sheet and kept, as every cell needs one. The column must not be
// negative, and the reference holds only until a later call lengthens the vector.
const std::string& SheetXml::columnName(int column)
{
    while (int(columnNames.size()) <= column)
        columnNames.push_back(columnLetters(int(columnNames.size())));
    return columnNames[size_t(column)];
}

// Does nothing before the first cell. openRow keeps its value, so the caller must either open
// another row at once, as beginCell() does, or write no more cells.
void SheetXml::endRow()
{
    if (openRow < 0)
        return;
    line += "</row>";
    zip.write(line);
    line.clear();
}

// Each attribute's closing quote is written by whatever follows it, so optional attributes can be
// left out freely. Row 1, column 2, style 2 and no type give <c r="C2" s="2">. The caller adds the
// content and the closing tag.
void SheetXml::beginCell(int row, int column, int style, const char* type)
{
    if (row != openRow) {
        endRow();
        openRow = row;
        line += "<row r=\"";
        AppendDecimal(line, row + 1);
        line += "\">";
    }
    // The plain assignment relies on ascending rows; columns start afresh in each row and need the
    // maximum.
    lastRow = row;
    lastColumn = std::max(lastColumn, column);
    line += "<c r=\"";
    line += columnName(column);
    AppendDecimal(line, row + 1);
    if (style != 0) {
        line += "\" s=\"";
        AppendDecimal(line, style);
    }
    if (type) {
        line += "\" t=\"";
        line += type;
    }
    line += "\">";
}

void SheetXml::number(int row, int column, double value, int style)
{
    // Leaving before beginCell() keeps the buffer free of a half-open cell and the value out of
    // the sheet's extent.
    if (!std::isfinite(value))
        return;   // no spelling of an infinity or a NaN that Excel reads
    beginCell(row, column, style, nullptr);
    line += "<v>";
    AppendDecimal(line, value);   // the shortest text that reads back as the same double
    line += "</v></c>";
}

void SheetXml::text(int row, int column, QStringView text, int style)
{
    // Longer, Excel calls the whole file damaged; a cut never splits a character in two.
    if (text.size() > kMaxCellText) {
        text = text.left(kMaxCellText);
        // If the 32767th unit is the first half of a surrogate pair, it goes too and 32766 units
        // remain.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    beginCell(row, column, style, "inlineStr");
    // Excel drops a text's leading and trailing blanks unless told to keep them.
    const bool blankEnds = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    line += blankEnds ? "<is><t xml:space=\"preserve\">" : "<is><t>";
    appendXmlText(line, text);
    line += "</t></is></c>";
}

void SheetXml::formula(int row, int column, const QString& formula, double result, int style)
{
    beginCell(row, column, style, nullptr);
    line += "<f>";
    appendXmlText(line, formula);
    line += "</f><v>";
    // The formula is still wanted when its result is not finite, so the stored value becomes 0
    // instead of the cell being dropped as in number().
    AppendDecimal(line, std::isfinite(result) ? result : 0);
    line += "</v></c>";
}

void SheetXml::finish(const QVector<double>& widths)
{
    endRow();
    zip.write("</sheetData></worksheet>");
    // The head reads lastRow and lastColumn, so it can be made only once no more cells will come.
    zip.endEntry(head(widths));
}

// What comes before the rows, padded with blanks to the room left for it.
QByteArray SheetXml::head(const QVector<double>& widths)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    xml += "<dimension ref=\"A1";
    // A sheet with nothing beyond its first cell has the extent "A1"; with lastRow 9 and
    // lastColumn 2 it is "A1:C10".
    if (lastRow > 0 || lastColumn > 0) {
        xml += ':';
        xml += columnName(lastColumn);
        AppendDecimal(xml, lastRow + 1);
    }
    xml += "\"/><sheetViews><sheetView ";
    if (sheetNumber == 1)
        xml += "tabSelected=\"1\" ";
    xml += "workbookViewId=\"0\"><pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
           "<selection pane=\"bottomLeft\"/></sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    const size_t closing = std::string_view("<cols></cols>").size();
    std::string columns;
    for (int column = 0; column < widths.size(); ++column) {
        if (widths[column] <= 0)
            continue;
        std::string col = "<col min=\"";
        AppendDecimal(col, column + 1);
        col += "\" max=\"";
        AppendDecimal(col, column + 1);
        col += "\" width=\"";
        AppendDecimal(col, widths[column]);
        col += "\" customWidth=\"1\"/>";
        // The enclosing tags are counted in before a column is accepted, so the finished list
        // still fits. The first column that does not fit ends the list.
        if (xml.size() + columns.size() + col.size() + closing > size_t(headSize))
            break;
        columns += col;
    }
    // The format does not allow a cols element without a col in it.
    if (!columns.empty())
        xml += "<cols>" + columns + "</cols>";
    // The result must be exactly headSize bytes, because the rows already follow that room. Blanks
    // between elements mean nothing to an XML reader.
    xml.resize(size_t(headSize), ' ');
    return QByteArray::fromStdString(xml);
}

} // namespace xls
