#pragma once

#include <QStringList>
#include <QVector>

namespace xls {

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
    void addRow(const QStringList& cells);
    // Writes the file; throws std::runtime_error naming the file and the cause.
    void save();

    int sheetCount() const { return sheets; }
    int maxDataRows() const { return rowsPerSheet; }

protected:
    explicit Workbook(int maxDataRowsPerSheet);

    virtual void beginSheet(const QString& name, const QVector<int>& widths) = 0;
    virtual void writeRow(int row, const QStringList& cells) = 0;
    virtual void finish() = 0;

private:
    void nextSheet();

    QStringList captions;
    QVector<int> widths;
    int rowsPerSheet;
    int sheets = 0;
    int dataRows = 0;
};

} // namespace xls
