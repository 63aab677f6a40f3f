#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace xls {

// How a typed cell shows its number: as the money and one-decimal displays of the
// grids, or a time of day as a length in hours ([h]:mm:ss). General writes a value as
// what it is: a number, a date, a date and time, or a text.
enum class CellFormat { General, Money, OneDecimal, Length };

struct Cell
{
    QVariant value;   // null: an empty cell
    CellFormat format = CellFormat::General;
};

// The longest text a spreadsheet cell holds, in either format; a longer one is cut.
constexpr int kMaxCellText = 32767;

// What a typed book writes under a column: nothing, the sum or the count of its cells.
enum class ColumnTotal { None, Sum, Count };

// A spreadsheet written row by row as texts. Every sheet begins with the column
// captions; when a sheet holds as many data rows as its format allows, the rows go on
// in a further sheet ("Sheet2", ...) instead of making a file no spreadsheet opens.
class Workbook
{
public:
    virtual ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Before the first row. Widths in screen pixels; 0 leaves the column at its default.
    void setColumns(const QStringList& captions, const QVector<int>& widths = {});
    // Before the first row, for a typed book: a totals row under each sheet's rows, as
    // formulas, in the columns' formats. With a key column only the rows whose key cell
    // holds a value count (the sessions of a list that shows their calls beneath them).
    void setTotals(const QVector<ColumnTotal>& totals, const QVector<CellFormat>& formats, int keyColumn = -1);
    // A row of texts as shown; every book takes these.
    void addRow(const QStringList& cells);
    // A row of values, for a book that keeps types (typed()).
    void addCells(const QVector<Cell>& cells);
    virtual bool typed() const { return false; }
    // Writes the file; throws std::runtime_error naming the file and the cause.
    void save();

    int sheetCount() const { return sheets; }

protected:
    explicit Workbook(int maxDataRowsPerSheet);

    virtual void beginSheet(const QString& name, const QVector<int>& widths) = 0;
    virtual void writeRow(int row, const QStringList& cells) = 0;
    virtual void writeCells(int row, const QVector<Cell>& cells);
    // After a sheet's last row.
    virtual void endSheet(int dataRows);
    virtual void finish() = 0;

    QVector<ColumnTotal> totals;
    QVector<CellFormat> totalFormats;
    int totalsKeyColumn = -1;

private:
    void nextSheet();
    void nextRow();

    QStringList captions;
    QVector<int> widths;
    int rowsPerSheet;
    int sheets = 0;
    int dataRows = 0;
};

} // namespace xls
