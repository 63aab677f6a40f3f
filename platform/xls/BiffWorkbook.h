#pragma once

#include "platform/xls/SharedStrings.h"
#include "platform/xls/Workbook.h"

namespace xls {

// An Excel 97-2003 workbook (.xls): BIFF8 records (Microsoft's [MS-XLS]) in a compound
// file, every cell a text of the shared string table. A sheet holds at most 65,536
// rows, so 65,535 data rows under the captions.
class BiffWorkbook : public Workbook
{
public:
    explicit BiffWorkbook(const QString& path);

    static constexpr int kMaxDataRows = 65535;

protected:
    void beginSheet(const QString& name, const QVector<int>& widths) override;
    void writeRow(int row, const QStringList& cells) override;
    void finish() override;

private:
    struct Sheet
    {
        QString name;
        QByteArray cells;
        QVector<int> widths;
        int rows = 0;
        int columns = 0;
    };
    QByteArray globals(const QVector<quint32>& sheetOffsets) const;
    QByteArray sheetStream(const Sheet& sheet, bool first) const;

    QString path;
    SharedStrings strings;
    QVector<Sheet> sheets;
};

} // namespace xls
