#include "platform/xls/XlsxWorkbook.h"

#include <QFile>
#include <stdexcept>
#include <xlsxwriter.h>

namespace xls {

XlsxWorkbook::XlsxWorkbook(const QString& path) : Workbook(kMaxDataRows), path(path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;   // rows go to disk as they come
    const QByteArray name = QFile::encodeName(path);
    book = workbook_new_opt(name.constData(), &options);
    if (!book)
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\"").arg(path).toStdString());
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (book) {
        workbook_close(book);   // frees it; a half-written file is of no use to anyone
        QFile::remove(path);
    }
}

void XlsxWorkbook::check(int error) const
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\": %2")
                                     .arg(path, QString::fromUtf8(lxw_strerror(lxw_error(error))))
                                     .toStdString());
}

void XlsxWorkbook::beginSheet(const QString& name, const QVector<int>& widths)
{
    sheet = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!sheet)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    for (int column = 0; column < widths.size(); ++column)
        if (widths[column] > 0)
            check(worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), widths[column] / 7.0, nullptr));
}

void XlsxWorkbook::writeRow(int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        if (!cells[column].isEmpty())
            check(worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cells[column].toUtf8().constData(), nullptr));
}

void XlsxWorkbook::finish()
{
    lxw_workbook* closing = book;
    book = nullptr;
    check(workbook_close(closing));
}

} // namespace xls
