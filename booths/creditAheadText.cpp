/*
 * Turns the credit forecast into one line, testing the cases from most to least urgent: used up,
 * no forecast, beyond a week, today, another day.
 */
#include "booths/creditAheadText.h"

#include "shop/creditAhead.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("TfBooths", AText);
}

} // namespace

QString CreditAheadText(const TCreditAhead& ACredit, const QDateTime& ANow)
{
    const std::optional<double> credit = ACredit.Credit();
    if (credit && *credit <= 0)
        return Tr(QT_TRANSLATE_NOOP("TfBooths", "Credit is used up"));
    const std::optional<QDateTime> until = ACredit.LastsUntil();
    if (!until)
        return {};
    // Counts calendar dates, not 24-hour spans: from seven dates on, a weekday name would be
    // ambiguous with today's.
    if (ANow.daysTo(*until) >= 7)
        return Tr(QT_TRANSLATE_NOOP("TfBooths", "Credit lasts more than a week"));
    const qint64 secs = until->toSecsSinceEpoch();
    // Drops the remainder of 300 seconds: 14:13:20 becomes 14:10:00.
    const QDateTime about = QDateTime::fromSecsSinceEpoch(secs - secs % 300);
    const QLocale locale;
    const QString time = locale.toString(about.time(), QLocale::ShortFormat);
    if (about.date() == ANow.date())
        return Tr(QT_TRANSLATE_NOOP("TfBooths", "Credit lasts until about %1")).arg(time);
    return Tr(QT_TRANSLATE_NOOP("TfBooths", "Credit lasts until about %1 %2"))
        .arg(locale.dayName(about.date().dayOfWeek(), QLocale::ShortFormat), time);
}
