#pragma once

#include "reconcile/ProviderRecord.h"
#include "reconcile/StoredCall.h"

#include <QDate>
#include <optional>
#include <vector>

// What a line of a reconciliation says. The numbers are stored (PROVIDER_LINES.OUTCOME).
enum class TOutcome { Matched = 0, LengthDiffers = 1, CostDiffers = 2, BothDiffer = 3, NotHere = 4, NotThere = 5 };

// One line: a provider's record with the call it matched (or none), or a stored call
// the provider did not bill. A record not found here names the session it falls in, or
// the booth's rental gap around it: the stop before (GapFrom) and the start after
// (GapTo), null where there is none.
struct TReconcileLine
{
    TOutcome Outcome = TOutcome::Matched;
    int Line = 0;   // in the provider's file; 0 for a call not billed there
    QString Booth;
    QString Number;
    QDateTime ConnectTime;
    std::optional<int> ProviderLengthS;
    std::optional<double> ProviderCostEuro;
    std::optional<int> CallId;
    std::optional<int> SessionId;
    std::optional<int> OperatorId;
    QDateTime GapFrom;
    QDateTime GapTo;
};

struct TReconcileResult
{
    QDate From;   // the days the provider's records cover
    QDate To;
    std::vector<TReconcileLine> Lines;   // the provider's records in file order, then the calls not billed there
    int Records = 0;
    int Matched = 0;
    int Different = 0;
    int NotHere = 0;
    int NotThere = 0;
    double ProviderCostEuro = 0;
    double PurchasingEuro = 0;   // of our calls in the result
    double SellingEuro = 0;
};

// How far a length and a cost may differ and still be the same.
constexpr int LengthToleranceS = 2;
constexpr double CostToleranceEuro = 0.01;

// Sets the provider's records against the stored calls, call by call: the same booth
// (by its name or its id at the service) and number (digits only, without a leading
// 00), connect times at most AClockDifferenceS apart, the nearest first. A match whose
// length or cost is further off than the tolerances says which. The stored calls are
// those around the records' days; the ones of those days left over are listed as not
// billed by the provider. The sessions are the booths' rentals around those days.
TReconcileResult Reconcile(const std::vector<TProviderRecord>& ARecords, const std::vector<TStoredCall>& ACalls,
                           const std::vector<TStoredSession>& ASessions, int AClockDifferenceS);

// A called number as both sides are compared: its digits, without a leading 00.
QString ComparableNumber(const QString& ANumber);
