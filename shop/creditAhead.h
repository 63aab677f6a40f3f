#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

// The provider's credit as the refreshes read it, kept for the last hour, and how long it
// lasts at the rate it was spent in that hour. A rise (the owner topped the account up)
// spends nothing: only the falls between two readings count.
class TCreditAhead
{
public:
    // Readings come in time order; one older than the last is ignored.
    void Add(const QDateTime& AAt, double ACredit);

    // What the last hour spent per hour; nullopt before two readings a minute apart.
    std::optional<double> HourlyRate() const;
    // When the credit is used up at that rate; nullopt without a rate or while nothing is spent.
    std::optional<QDateTime> LastsUntil() const;

    // True once, when the credit has fallen to AThreshold or below; again only after it
    // rose above it. A threshold of 0 never warns.
    bool WarnNow(double AThreshold);

    std::optional<double> Credit() const;

private:
    struct TReading
    {
        QDateTime At;
        double Credit = 0;
    };
    QList<TReading> FReadings;
    bool FWarned = false;
};
