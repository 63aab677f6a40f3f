#pragma once

#include "platform/xls/Workbook.h"

struct lxw_workbook;
struct lxw_worksheet;

namespace xls {

// An Excel 2007 workbook (.xlsx), written through libxlsxwriter row by row, so a long
// history never sits in memory twice. A sheet holds 1,048,576 rows.
class XlsxWorkbook : public Workbook
{
public:
    explicit XlsxWorkbook(const QString& path);
    ~XlsxWorkbook() override;

    static constexpr int kMaxDataRows = 1048575;

protected:
    void beginSheet(const QString& name, const QVector<int>& widths) override;
    void writeRow(int row, const QStringList& cells) override;
    void finish() override;

private:
    void check(int error) const;

    QString path;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
};

} // namespace xls
