/*
 * Converts a page's measurements from twips to millimetres and replaces those that cannot be
 * printed on. makeUsable checks the paper first and the margins second, because the margins are
 * judged against the paper's size. The conversions check nothing themselves.
 */
#include "platform/rtf/PageSetup.h"

#include <QCoreApplication>

namespace rtf {

namespace {

constexpr double twipsPerMillimetre = 1440 / 25.4;
constexpr int metre = 56693;        // twips
constexpr int smallestPrintable = 567;   // 10 mm across and down

double millimetres(int twips) { return twips / twipsPerMillimetre; }

} // namespace

QSizeF PageSetup::paperMillimetres() const
{
    return {millimetres(paperWidth), millimetres(paperHeight)};
}

QMarginsF PageSetup::marginMillimetres() const
{
    return {millimetres(marginLeft), millimetres(marginTop), millimetres(marginRight), millimetres(marginBottom)};
}

QSizeF PageSetup::printableMillimetres() const
{
    return {millimetres(paperWidth - marginLeft - marginRight), millimetres(paperHeight - marginTop - marginBottom)};
}

void PageSetup::makeUsable()
{
    auto usable = [](int length) { return length > 0 && length <= metre; };
    if (!usable(paperWidth) || !usable(paperHeight)) {
        // Composed before the reset below, which overwrites the measurements it quotes.
        const QString refused = QCoreApplication::translate("rtf::PageSetup", "The paper of %1 × %2 mm is not one a printer has: printed on A4.")
                                    .arg(qRound(millimetres(paperWidth)))
                                    .arg(qRound(millimetres(paperHeight)));
        // The reset would also clear the roll setting, so it is carried over. The default margins
        // fit A4, which is why the margin check is skipped.
        const bool roll = continuous;
        *this = PageSetup{};
        continuous = roll;
        warning = refused;
        return;
    }
    // On A4, 11906 twips wide, side margins of 5700 each leave 506, under the 567 needed, so all
    // four margins are replaced.
    const bool marginsFit = marginLeft >= 0 && marginRight >= 0 && marginTop >= 0 && marginBottom >= 0
                            // In 64 bits: a document may give any margin a whole number holds.
                            && qint64(paperWidth) - marginLeft - marginRight >= smallestPrintable
                            && qint64(paperHeight) - marginTop - marginBottom >= smallestPrintable;
    if (!marginsFit) {
        warning = QCoreApplication::translate("rtf::PageSetup", "The margins leave no room to print: printed with 10 mm margins.");
        marginLeft = marginRight = marginTop = marginBottom = twipsPerMillimetre10;
    }
}

} // namespace rtf
