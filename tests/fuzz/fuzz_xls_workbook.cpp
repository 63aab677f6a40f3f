// The .xls writer over any texts and numbers, each file read back by xlrd. Every cell of
// the old format is a text: a number reads as it is shown (QVariant's text of it), a text
// as written, cut at the longest a cell holds and never inside a character, with a half of
// a surrogate pair that has no other half read as U+FFFD.
#include "FuzzInput.h"

#include "SpreadsheetCells.h"
#include "platform/xls/BiffWorkbook.h"

#include <QTemporaryDir>

namespace {

QString Expected(const xls::Cell& ACell)
{
    const QString whole = ACell.value.toString();
    QString text = whole.left(xls::kMaxCellText);
    if (whole.size() > xls::kMaxCellText && text.back().isHighSurrogate())
        text.chop(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    RequireReadBack(
        SpreadsheetRows(data, size), folder.filePath(QStringLiteral("cells.xls")),
        [](const QString& APath) { return std::make_unique<xls::BiffWorkbook>(APath); }, Expected);
    return 0;
}
