#pragma once

#include "platform/xls/Workbook.h"

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace xls {

// An Excel 2007 workbook (.xlsx), written through libxlsxwriter row by row, so a long
// history never sits in memory twice. It keeps types: money and lengths are numbers
// with number formats, dates are dates, and each sheet ends in a totals row of
// formulas; the captions are bold and stay in view. A sheet holds 1,048,576 rows.
class XlsxWorkbook : public Workbook
{
public:
    explicit XlsxWorkbook(const QString& path);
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
    void check(int error) const;
    lxw_format* formatOf(CellFormat format) const;
    void writeCell(int row, int column, const Cell& cell);
    void keepWidth(int column, qsizetype characters);
    void writeTotals(int dataRows);

    QString path;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* caption = nullptr;
    lxw_format* money = nullptr;
    lxw_format* oneDecimal = nullptr;
    lxw_format* length = nullptr;
    lxw_format* dateTime = nullptr;
    lxw_format* date = nullptr;
    // Of the sheet being written: the widest cell of each column in characters, and the
    // totals' own results, stored with their formulas for readers that do not calculate.
    QVector<int> pixelWidths;
    QVector<qsizetype> characters;
    QVector<double> sums;
    QVector<int> counts;
};

} // namespace xls
