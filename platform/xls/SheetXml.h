#pragma once

#include <QString>
#include <QVector>
#include <string>
#include <vector>

namespace xls {

class ZipWriter;

// One worksheet of an .xlsx package (xl/worksheets/sheetN.xml), streamed into the
// archive a row at a time. Cells come in ascending rows and, within a row, in ascending
// columns; rows and columns count from 0. The first row stays in view.
class SheetXml
{
public:
    // Begins the sheet's entry, with room at its start for the widths of about as many
    // columns as given; columns past that room keep the default width.
    SheetXml(ZipWriter& zip, int sheetNumber, int columns);

    // "A" for column 0, "Z", "AA", ...: the column part of a cell's reference.
    static std::string columnLetters(int column);

    void number(int row, int column, double value, int style);
    // A text past kMaxCellText is cut there.
    void text(int row, int column, QStringView text, int style);
    // The formula without its "=", with its result for readers that do not calculate.
    void formula(int row, int column, const QString& formula, double result, int style);
    // Ends the entry. Widths in characters of the default font, by column; 0 leaves a
    // column at its default.
    void finish(const QVector<double>& widths);

private:
    void beginCell(int row, int column, int style, const char* type);
    void endRow();
    const std::string& columnName(int column);
    QByteArray head(const QVector<double>& widths);

    ZipWriter& zip;
    int sheetNumber;
    int headSize;
    std::string line;   // the row being written
    int openRow = -1;
    int lastRow = 0;
    int lastColumn = 0;
    std::vector<std::string> columnNames;
};

} // namespace xls
