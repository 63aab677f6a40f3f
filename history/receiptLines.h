#pragma once

#include <QString>
#include <QStringList>

// The lines of a roll of AColumns characters, shared by everything the thermal printer
// prints.
namespace ReceiptLines {

// AText cut to AColumns: a line longer than the roll would wrap where the printer likes.
QString Fit(const QString& AText, int AColumns);
// AText in lines of AColumns at most, broken between words; a word longer than a line is
// broken where the line ends.
QStringList Wrapped(const QString& AText, int AColumns);
// ALeft and ARight on one line, the right one against the edge; on two lines when both
// do not fit.
QStringList Row(const QString& ALeft, const QString& ARight, int AColumns);

} // namespace ReceiptLines
