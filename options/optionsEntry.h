#pragma once

#include <QString>
#include <optional>

// The numbers typed into the options dialog, read all together before anything is saved,
// so that a field that does not convert can never leave half of the options written.
struct TOptionsEntry
{
    enum class Field { GraceTime, BillingStep1, BillingStep2, ExchangeRate };

    struct Problem
    {
        Field field;
        QString message;   // names the field, for the shop's administrator
    };

    int GraceTime = 0;
    int BillingStep1 = 1;
    int BillingStep2 = 1;
    double ExchangeRate = 1.0;

    // The first field that does not convert, or nothing when every field does.
    static std::optional<Problem> Read(const QString& AGraceTime, const QString& ABillingStep1,
                                       const QString& ABillingStep2, const QString& AExchangeRate,
                                       TOptionsEntry& AEntry);
};

// The booths window polls no more often than this.
constexpr int MinBoothsRefreshPeriod = 15;

// The refresh period as typed: text that is not a number counts as 0.
int RefreshPeriodOf(const QString& AText);
