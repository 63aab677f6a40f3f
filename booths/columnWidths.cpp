/*
 * Shortens text to a column's width, counted in UTF-16 units.
 */
#include "booths/columnWidths.h"

namespace ColumnWidth {

QString Fit(const QString& AText, int AWidth)
{
    if (AText.size() <= AWidth)
        return AText;
    // With a width of 40 and a pair on units 40 and 41, only 39 units are kept.
    const bool splitsPair = AWidth > 0 && AText.at(AWidth - 1).isHighSurrogate();
    return AText.left(splitsPair ? AWidth - 1 : AWidth);
}

} // namespace ColumnWidth
