#pragma once

#include "platform/xls/Workbook.h"
#include "platform/xls/ZipWriter.h"

#include <memory>

namespace xls {

class SheetXml;

// An Excel 2007 workbook (.xlsx), streamed row by row into its zip file, so a long
// history never sits in memory. It keeps types: money and lengths are numbers with
// number formats, dates are dates, and each sheet ends in a totals row of formulas;
// the captions are bold and stay in view. A sheet holds 1,048,576 rows.
class XlsxWorkbook : public Workbook
{
public:
    // Creates the file at once; throws std::runtime_error when it cannot.
    explicit XlsxWorkbook(const QString& path);
    // A book destroyed before it was saved leaves no file behind.
    ~XlsxWorkbook() override;

    // Under the captions and over the totals.
    static constexpr int kMaxDataRows = 1048574;

    bool typed() const override { return true; }

protected:
    void beginSheet(const QString& name, const QVector<int>& widths) override;
    void writeRow(int row, const QStringList& cells) override;
    void writeCells(int row, const QVector<Cell>& cells) override;
    void endSheet(int dataRows) override;
    void finish() override;

private:
    void writeCell(int row, int column, const Cell& cell);
    void keepWidth(int column, qsizetype characters);
    void writeTotals(int dataRows);

    ZipWriter zip;
    std::unique_ptr<SheetXml> sheet;
    QStringList sheetNames;
    // Of the sheet being written: the widest cell of each column in characters, and the
    // totals' own results, stored with their formulas for readers that do not calculate.
    QVector<int> pixelWidths;
    QVector<qsizetype> characters;
    QVector<double> sums;
    QVector<int> counts;
};

} // namespace xls
