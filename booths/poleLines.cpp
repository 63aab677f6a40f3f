/*
 * Turns the live checkout or, without one, a page of booths into caption and amount pairs, each
 * laid out to the column width. The page is worked out from the second passed in, so nothing is
 * kept between calls.
 */
#include "booths/poleLines.h"

#include "booths/customerLines.h"

namespace {

// The amount whole at the right; the caption cut where the two would meet.
QString Fitted(const QString& ACaption, const QString& AAmount, int AColumns)
{
    const QString amount = AAmount.left(AColumns);
    // One column stays blank between the two: with 20 columns and "12.50", room is 14 for the
    // caption.
    const int room = AColumns - int(amount.size()) - 1;
    if (room <= 0)
        return amount;
    return ACaption.left(room).leftJustified(room + 1, QLatin1Char(' ')) + amount.rightJustified(AColumns - room - 1);
}

} // namespace

QStringList PoleLines(const QList<TBoothLive>& ABooths, const std::optional<TCheckoutLive>& ACheckout, int ASecond,
                      int AColumns, int APageSeconds)
{
    QStringList shown;
    if (ACheckout) {
        const QList<QPair<QString, QString>> lines = CheckoutLines(*ACheckout);
        QList<QPair<QString, QString>> two;
        if (ACheckout->Paid && lines.size() >= 2)
            two = lines.mid(lines.size() - 2);
        else {
            two.append(lines.first());
            if (lines.size() > 1)
                two.append(lines.last());
        }
        for (const auto& [caption, amount] : two)
            shown.append(Fitted(caption, amount, AColumns));
    } else if (!ABooths.isEmpty()) {
        // Rounded up, so 5 booths make 3 pages; at second 7 with 3 seconds a page, 7 / 3 = 2 shows
        // the fifth booth alone.
        const int pages = int((ABooths.size() + 1) / 2);
        const int page = APageSeconds > 0 ? (ASecond / APageSeconds) % pages : 0;
        for (const TBoothLive& booth : ABooths.mid(page * 2, 2))
            shown.append(Fitted(booth.BoothNum, CustomerRow(booth).SoFar, AColumns));
    }
    while (shown.size() < 2)
        shown.append(QString());
    return shown;
}
