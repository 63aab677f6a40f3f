// The .xlsx writer over any texts and numbers, each file read back by openpyxl: a text reads
// as written (Excel's _xHHHH_ escapes decoded), cut at the longest a cell holds and never
// inside a character; a number reads as the same value, and one that is no finite amount
// leaves its cell empty, as no spelling of it reads in Excel.
#include "FuzzInput.h"

#include "SpreadsheetCells.h"
#include "platform/xls/XlsxWorkbook.h"

#include <QTemporaryDir>
#include <cmath>

namespace {

QString Expected(const xls::Cell& ACell)
{
    if (ACell.value.typeId() == QMetaType::Double) {
        const double number = ACell.value.toDouble();
        return std::isfinite(number) ? QString::number(number, 'g', 17) : QString();
    }
    QString text = ACell.value.toString().left(xls::kMaxCellText);
    if (ACell.value.toString().size() > xls::kMaxCellText && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    RequireReadBack(
        SpreadsheetRows(data, size), folder.filePath(QStringLiteral("cells.xlsx")),
        [](const QString& APath) { return std::make_unique<xls::XlsxWorkbook>(APath); }, Expected);
    return 0;
}
