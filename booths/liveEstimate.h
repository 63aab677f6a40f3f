#pragma once

#include "booths/callPricing.h"

#include <QString>
#include <optional>

class TRateLookup;

// What a booth in use owes so far, as the polls saw it: the calls seen to end during the
// session at their last polled length, plus the running call, each priced as its stop
// would price it. An estimate only: the stop prices the calls the service reports, and
// only those are billed. Amounts in the shop's local currency.
class TLiveEstimate
{
public:
    // One poll's sight of the booth: in a call to ANumber that has lasted ASeconds, or not
    // in a call (ANumber empty). A new number, or a length that went back, means the
    // previous call ended at its last polled length. The rate of a call is looked up once.
    void Seen(const QString& ANumber, int ASeconds, TRateLookup& ALookup, const TBillingSettings& ASettings,
              double AExchangeRate);
    // The session ended or a new one began.
    void Clear();

    // Calls seen so far, the running one included.
    int Calls() const { return FEndedCalls + (FRunning ? 1 : 0); }
    bool InCall() const { return FRunning.has_value(); }
    int PolledSeconds() const { return FRunning ? FRunning->Seconds : 0; }
    // The amount owed with the running call at ARunningSeconds (the ticking time).
    double OwedLocal(int ARunningSeconds) const;
    double OwedLocal() const { return OwedLocal(PolledSeconds()); }
    // The running call's length at which ADeposit is used up (TPrepaidWatch::StopSecond);
    // nothing when no call runs or when it never is. Worked out once a call and deposit.
    std::optional<int> StopSecond(double ADeposit) const;
    // What a minute of the running call costs the customer, VAT included, as the stop
    // bills it; nothing when no call runs or no route of the working rates prices it.
    std::optional<double> PricePerMinuteLocal() const;

private:
    struct TRunning
    {
        QString Number;
        int Seconds = 0;
        TRateValues Rate;
        bool Priced = false;
    };
    double PriceLocal(const TRunning& ACall, int ASeconds) const;

    std::optional<TRunning> FRunning;
    int FEndedCalls = 0;
    double FEndedLocal = 0;
    TBillingSettings FSettings;
    double FExchangeRate = 1;
    struct TStopSecond
    {
        double Deposit = 0;
        std::optional<int> Second;
    };
    mutable std::optional<TStopSecond> FStop;   // for the running call
};
