#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet file read back by a reader nobody here wrote: python3-xlrd for .xls,
// python3-openpyxl for .xlsx. Each sheet is its name and its rows of cell texts
// (trailing empty cells dropped). Throws std::runtime_error with the reader's error.
struct SpreadsheetSheet
{
    QString name;
    QList<QStringList> rows;
};

QList<SpreadsheetSheet> readSpreadsheet(const QString& path);
