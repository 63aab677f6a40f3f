#pragma once

#include "platform/xls/Workbook.h"

#include <QList>
#include <QStringList>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <functional>

// Rows of cells made from a fuzz input, for the spreadsheet writers: texts of any UTF-16
// units (controls, NUL, lone surrogates, "_x0041_" spellings), texts longer than a cell
// holds, and numbers of any bit pattern (NaN, infinities, -0, 1e308). Each byte says what
// comes next: 0 a text (a count byte, then as many units, two bytes each), 1 a text of one
// unit repeated (the unit, then a two-byte count), 2 a number (eight bytes), 3 the next row.
QList<QVector<xls::Cell>> SpreadsheetRows(const uint8_t* AData, size_t ASize);

// Writes the rows under one caption with the book made for path, reads the file back with
// the tests' reader and aborts unless each cell reads as expected says the writer wrote it
// (trailing empty cells and rows left out on both sides).
void RequireReadBack(const QList<QVector<xls::Cell>>& ARows, const QString& APath,
                     const std::function<std::unique_ptr<xls::Workbook>(const QString&)>& AOpen,
                     const std::function<QString(const xls::Cell&)>& AExpected);

// A read text and an expected one are the same: equal, or both numbers of equal value.
bool SameCell(const QString& ARead, const QString& AExpected);
