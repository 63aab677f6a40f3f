#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet file read back by a reader nobody here wrote: python3-xlrd for .xls,
// python3-openpyxl for .xlsx (its texts' _xHHHH_ escapes decoded, as Excel does). Each
// sheet is its name and its rows of cell texts (trailing empty cells dropped). Throws std::runtime_error with the reader's error.
struct SpreadsheetSheet
{
    QString name;
    QList<QStringList> rows;
};

QList<SpreadsheetSheet> readSpreadsheet(const QString& path);

// An .xlsx file's first sheet as python3-openpyxl reads it with its types: "cells" is
// rows of [type, value, number format, bold] (type "float", "int", "datetime", "str",
// "formula"; value as text), "frozen" the top-left cell that stays in view,
// "widths" the column widths in characters by column letter.
QJsonObject readTypedXlsx(const QString& path);

// Runs a Python script with the interpreter of those readers, path as its one argument;
// returns what it printed. Throws std::runtime_error with its error output when it fails.
QByteArray runPython(const char* script, const QString& path);
