#include "shop/creditAhead.h"

#include <algorithm>

namespace {

constexpr qint64 KeptSeconds = 3600;
// Below a minute of readings a single call's price would read as the hour's rate.
constexpr qint64 ShortestSpanSeconds = 60;

} // namespace

void TCreditAhead::Add(const QDateTime& AAt, double ACredit)
{
    if (!FReadings.isEmpty() && AAt < FReadings.last().At)
        return;
    FReadings.append({AAt, ACredit});
    // The oldest reading kept starts the hour: one at or before its beginning stays.
    while (FReadings.size() > 2 && FReadings.at(1).At.secsTo(AAt) >= KeptSeconds)
        FReadings.removeFirst();
}

std::optional<double> TCreditAhead::HourlyRate() const
{
    if (FReadings.size() < 2)
        return std::nullopt;
    const qint64 span = FReadings.first().At.secsTo(FReadings.last().At);
    if (span < ShortestSpanSeconds)
        return std::nullopt;
    double spent = 0;
    for (qsizetype i = 1; i < FReadings.size(); ++i)
        spent += std::max(0.0, FReadings.at(i - 1).Credit - FReadings.at(i).Credit);
    return spent * KeptSeconds / span;
}

std::optional<QDateTime> TCreditAhead::LastsUntil() const
{
    const std::optional<double> rate = HourlyRate();
    if (!rate || *rate <= 0)
        return std::nullopt;
    const TReading& last = FReadings.last();
    const double seconds = std::max(0.0, last.Credit) / *rate * KeptSeconds;
    // Ten years ahead says no more than "not soon", and stays inside a QDateTime.
    return last.At.addSecs(static_cast<qint64>(std::min(seconds, 3.2e8)));
}

bool TCreditAhead::WarnNow(double AThreshold)
{
    if (FReadings.isEmpty() || AThreshold <= 0)
        return false;
    if (FReadings.last().Credit > AThreshold) {
        FWarned = false;
        return false;
    }
    if (FWarned)
        return false;
    FWarned = true;
    return true;
}

std::optional<double> TCreditAhead::Credit() const
{
    if (FReadings.isEmpty())
        return std::nullopt;
    return FReadings.last().Credit;
}
