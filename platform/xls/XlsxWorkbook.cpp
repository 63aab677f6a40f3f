#include "platform/xls/XlsxWorkbook.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <xlsxwriter.h>

namespace xls {

namespace {

// Excel's widths are in characters of its default font; a grid's pixels over 7 come close.
constexpr double kPixelsPerCharacter = 7.0;
constexpr qsizetype kWidestColumn = 80;

QByteArray ColumnName(int column)
{
    QByteArray name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(char('A' + (n - 1) % 26));
    return name;
}

lxw_datetime DateTimeOf(const QDate& day, const QTime& time)
{
    return {day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path) : Workbook(kMaxDataRows), path(path)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;   // rows go to disk as they come
    const QByteArray name = QFile::encodeName(path);
    book = workbook_new_opt(name.constData(), &options);
    if (!book)
        throw std::runtime_error(QStringLiteral("Cannot write \"%1\"").arg(path).toStdString());
    caption = workbook_add_format(book);
    format_set_bold(caption);
    auto numberFormat = [this](const char* picture) {
        lxw_format* format = workbook_add_format(book);
        format_set_num_format(format, picture);
        return format;
    };
    // The grids' displays: ",0.0000;-,0.0000" and ",0.0;-,0.0".
    money = numberFormat("#,##0.0000;-#,##0.0000");
    oneDecimal = numberFormat("#,##0.0;-#,##0.0");
    length = numberFormat("[h]:mm:ss");
    dateTime = numberFormat("yyyy-mm-dd hh:mm:ss");
    date = numberFormat("yyyy-mm-dd");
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

lxw_format* XlsxWorkbook::formatOf(CellFormat format) const
{
    switch (format) {
    case CellFormat::Money:
        return money;
    case CellFormat::OneDecimal:
        return oneDecimal;
    case CellFormat::Length:
        return length;
    case CellFormat::General:
        break;
    }
    return nullptr;
}

void XlsxWorkbook::beginSheet(const QString& name, const QVector<int>& widths)
{
    sheet = workbook_add_worksheet(book, name.toUtf8().constData());
    if (!sheet)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    pixelWidths = widths;
    characters.fill(0, 0);
    sums.fill(0, totals.size());
    counts.fill(0, totals.size());
    worksheet_freeze_panes(sheet, 1, 0);
}

void XlsxWorkbook::keepWidth(int column, qsizetype width)
{
    if (characters.size() <= column)
        characters.resize(column + 1);
    characters[column] = std::max(characters[column], width);
}

// The captions (row 0) in bold; a text row elsewhere as it is.
void XlsxWorkbook::writeRow(int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        if (cells[column].isEmpty())
            continue;
        check(worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cells[column].toUtf8().constData(),
                                     row == 0 ? caption : nullptr));
        keepWidth(column, cells[column].size());
    }
}

void XlsxWorkbook::writeCells(int row, const QVector<Cell>& cells)
{
    const bool counted = totalsKeyColumn < 0 || !cells.value(totalsKeyColumn).value.isNull();
    for (int column = 0; column < cells.size(); ++column) {
        const Cell& cell = cells[column];
        if (cell.value.isNull())
            continue;
        writeCell(row, column, cell);
        if (counted && column < totals.size() && totals[column] != ColumnTotal::None) {
            ++counts[column];
            const QVariant& value = cell.value;
            sums[column] += value.typeId() == QMetaType::QTime ? QTime(0, 0).msecsTo(value.toTime()) / 86400000.0
                                                                 : value.toDouble();
        }
    }
}

void XlsxWorkbook::writeCell(int row, int column, const Cell& cell)
{
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(column);
    const QVariant& value = cell.value;
    if (cell.format == CellFormat::Length && value.typeId() == QMetaType::QTime) {
        check(worksheet_write_number(sheet, r, c, QTime(0, 0).msecsTo(value.toTime()) / 86400000.0, length));
        keepWidth(column, 9);
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        lxw_datetime stamp = DateTimeOf(moment.date(), moment.time());
        check(worksheet_write_datetime(sheet, r, c, &stamp, dateTime));
        keepWidth(column, 19);
    } else if (value.typeId() == QMetaType::QDate) {
        lxw_datetime stamp = DateTimeOf(value.toDate(), QTime(0, 0));
        check(worksheet_write_datetime(sheet, r, c, &stamp, date));
        keepWidth(column, 10);
    } else if (IsNumber(value)) {
        const double number = value.toDouble();
        check(worksheet_write_number(sheet, r, c, number, formatOf(cell.format)));
        // Digits, group separators and the decimals of the format.
        const qsizetype digits = QString::number(qint64(std::abs(number))).size();
        keepWidth(column, digits + digits / 3 + 6);
    } else {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        check(worksheet_write_string(sheet, r, c, text.toUtf8().constData(), nullptr));
        keepWidth(column, text.size());
    }
}

void XlsxWorkbook::writeTotals(int dataRows)
{
    const QByteArray last = QByteArray::number(dataRows + 1);
    const QByteArray keys =
        totalsKeyColumn < 0 ? QByteArray() : "$" + ColumnName(totalsKeyColumn) + "$2:$" + ColumnName(totalsKeyColumn) + "$" + last;
    for (int column = 0; column < totals.size(); ++column) {
        if (totals[column] == ColumnTotal::None)
            continue;
        const QByteArray range = ColumnName(column) + "2:" + ColumnName(column) + last;
        QByteArray formula;
        double result = sums[column];
        if (totals[column] == ColumnTotal::Sum) {
            formula = keys.isEmpty() ? "=SUM(" + range + ")" : "=SUMIF(" + keys + ",\"<>\"," + range + ")";
        } else {
            formula = keys.isEmpty() ? "=COUNTA(" + range + ")" : "=COUNTIFS(" + keys + ",\"<>\"," + range + ",\"<>\")";
            result = counts[column];
        }
        check(worksheet_write_formula_num(sheet, lxw_row_t(dataRows + 1), lxw_col_t(column), formula.constData(),
                                          totals[column] == ColumnTotal::Sum ? formatOf(totalFormats.value(column)) : nullptr,
                                          result));
    }
}

void XlsxWorkbook::endSheet(int dataRows)
{
    if (dataRows > 0)
        writeTotals(dataRows);
    // Wide enough for the widest cell, and never narrower than on screen.
    const qsizetype columns = std::max(characters.size(), pixelWidths.size());
    for (int column = 0; column < columns; ++column) {
        const double shown = pixelWidths.value(column) / kPixelsPerCharacter;
        const double needed = std::min(characters.value(column) + 2, kWidestColumn);
        check(worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), std::max(shown, needed), nullptr));
    }
}

void XlsxWorkbook::finish()
{
    lxw_workbook* closing = book;
    book = nullptr;
    check(workbook_close(closing));
}

} // namespace xls
