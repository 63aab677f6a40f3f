#pragma once

#include "platform/escpos/EscPosWriter.h"
#include "shop/shiftFigures.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>

// The report of one or more operators' shifts, from their figures: on A4 (HTML for the
// print preview and the PDF) and on the receipt roll (lines of its width, and the
// thermal printer's bytes). Each shift: who and when, the calls, and for each currency
// its payments and counter sales, calls, extras, rounding, discounts, deposits held and given back and the
// cash expected; for a closed shift what was counted, note by note where it was, and the
// difference.
class TShiftReport
{
    Q_DECLARE_TR_FUNCTIONS(TShiftReport)
public:
    QString CompanyName;
    QString CompanyAddress;
    QList<TShiftFigures> Shifts;

    QString Title() const;
    // A name for its file: "shift-ann-3", or the day's for several shifts.
    QString FileStem() const;
    QString Html() const;
    QStringList RollLines(int AColumns) const;
    QByteArray Bytes(int AColumns, escpos::CodePage ACodePage) const;

    // Caption and value, a line each, of one shift; an empty value heads a part.
    QList<QPair<QString, QString>> Rows(const TShiftFigures& AShift) const;
};
