/*
 * Matches a provider's call records with the stored calls and sorts both into matched, differing,
 * and present on one side only. Both sides are first brought to a common key of booth and number;
 * within a key, the pairs closest in time are joined, each record and each call at most once.
 * Records left without a call are then placed in a booth's session or in the gap between sessions,
 * and calls left without a record are appended as lines of their own. Times are compared as wall
 * clock seconds throughout the pairing.
 */
#include "reconcile/CallMatching.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <tuple>

// Drops signs and spaces as well as one leading 00, so "+43 660" and "0043660" both become
// "43660". A single leading 0 stays: "0660" is not the same number as "660".
QString ComparableNumber(const QString& ANumber)
{
    QString digits;
    digits.reserve(ANumber.size());
    for (const QChar c : ANumber)
        if (c.isDigit())
            digits.append(c);
    return digits.startsWith(QLatin1String("00")) ? digits.mid(2) : digits;
}

namespace {

// The provider names a booth by its name or by its id at the service; both lead to the
// name the counter stores.
class TBoothNames
{
public:
    // Both keys lead to the stored spelling. Adding the same booth again changes nothing; if two
    // booths share a key, the one added last holds it.
    void Add(const QString& AName, int AId)
    {
        FNames.insert(AName.toCaseFolded(), AName);
        FNames.insert(QString::number(AId), AName);
    }
    QString Of(const QString& AProviderText) const
    {
        // A text that names no known booth comes back unchanged, so its record still gets a line,
        // just without a match.
        return FNames.value(AProviderText.toCaseFolded(), AProviderText);
    }

private:
    QHash<QString, QString> FNames;
};

// A time on the counter's clock as seconds, compared as the wall clock reads: the stored
// times and the provider's (turned to the counter's clock) are both wall times, and a
// QDateTime in local time looks its zone up at every comparison.
qint64 WallSeconds(const QDateTime& AAt)
{
    // The Julian day gives a running day number, so times on either side of midnight subtract
    // correctly: 23:59:50 and 00:00:10 the next day are 20 seconds apart. Milliseconds are cut
    // off.
    return AAt.date().toJulianDay() * 86400 + AAt.time().msecsSinceStartOfDay() / 1000;
}

QString Key(const QString& ABooth, const QString& ANumber)
{
    // The separator keeps booth "1" with number "23" apart from booth "12" with number "3". The
    // booth is compared letter by letter, so a provider's text has to go through TBoothNames
    // first.
    return ABooth + QLatin1Char('|') + ComparableNumber(ANumber);
}

TOutcome OutcomeOf(const TProviderRecord& ARecord, const TStoredCall& ACall)
{
    // The tolerance itself still matches: 60 against 62 seconds is the same length, 60 against 63
    // is not.
    const bool length = std::abs(ARecord.LengthS - ACall.LengthS) > LengthToleranceS;
    // A cent apart still matches; the small allowance is for the binary doubles.
    const bool cost = std::abs(ARecord.CostEuro - ACall.PurchasingEuro) > CostToleranceEuro + 1e-9;
    if (length && cost)
        return TOutcome::BothDiffer;
    if (length)
        return TOutcome::LengthDiffers;
    return cost ? TOutcome::CostDiffers : TOutcome::Matched;
}

// Where a record nobody billed falls: the booth's session at that time (allowing for the
// clocks' difference), else the gap between the stop before it and the start after it.
void PlaceUnbilled(TReconcileLine& ALine, const std::vector<const TStoredSession*>& ASessions, int AClockDifferenceS)
{
    const QDateTime& at = ALine.ConnectTime;
    for (const TStoredSession* session : ASessions) {
        // The session is widened at both ends: with a difference of 60 seconds, one from 10:00 to
        // 11:00 takes a record from 9:59 to 11:01. A session without a stop is still running and
        // has no upper end. Where two widened sessions overlap, the first in the list wins.
        const bool started = session->Start.addSecs(-AClockDifferenceS) <= at;
        const bool running = session->Stop.isNull() || at <= session->Stop.addSecs(AClockDifferenceS);
        if (started && running) {
            ALine.SessionId = session->SessionId;
            ALine.OperatorId = session->OperatorId;
            return;
        }
    }
    // Reached only when no session took the record. Keeps the latest stop before it and the
    // earliest start after it, so the sessions need not be sorted.
    for (const TStoredSession* session : ASessions) {
        if (!session->Stop.isNull() && session->Stop < at && (ALine.GapFrom.isNull() || session->Stop > ALine.GapFrom))
            ALine.GapFrom = session->Stop;
        if (session->Start > at && (ALine.GapTo.isNull() || session->Start < ALine.GapTo))
            ALine.GapTo = session->Start;
    }
}

} // namespace

TReconcileResult Reconcile(const std::vector<TProviderRecord>& ARecords, const std::vector<TStoredCall>& ACalls,
                           const std::vector<TStoredSession>& ASessions, int AClockDifferenceS)
{
    TReconcileResult result;
    TBoothNames booths;
    // Names are gathered from sessions and calls alike, so a booth that occurs in only one of them
    // is still recognised.
    for (const TStoredSession& session : ASessions)
        booths.Add(session.Booth, session.BoothId);
    for (const TStoredCall& call : ACalls)
        booths.Add(call.Booth, call.BoothId);

    QHash<QString, std::vector<int>> callsByKey;
    std::vector<qint64> callSeconds(ACalls.size());
    for (int i = 0; i < int(ACalls.size()); ++i) {
        callsByKey[Key(ACalls[size_t(i)].Booth, ACalls[size_t(i)].Number)].push_back(i);
        callSeconds[size_t(i)] = WallSeconds(ACalls[size_t(i)].ConnectTime);
    }
    std::vector<qint64> recordSeconds(ARecords.size());
    QHash<QString, std::vector<int>> recordsByKey;
    // Sized in advance so that line i belongs to record i; the pairing below relies on that index.
    result.Lines.resize(ARecords.size());
    for (int i = 0; i < int(ARecords.size()); ++i) {
        const TProviderRecord& record = ARecords[size_t(i)];
        TReconcileLine& line = result.Lines[size_t(i)];
        // Holds until a pair is found; whatever still says NotHere after the pairing was not
        // matched.
        line.Outcome = TOutcome::NotHere;
        line.Line = record.Line;
        line.Booth = booths.Of(record.Booth);
        line.Number = record.Number;
        line.ConnectTime = record.ConnectTime;
        line.ProviderLengthS = record.LengthS;
        line.ProviderCostEuro = record.CostEuro;
        recordsByKey[Key(line.Booth, record.Number)].push_back(i);
        recordSeconds[size_t(i)] = WallSeconds(record.ConnectTime);
        const QDate day = record.ConnectTime.date();
        if (!result.From.isValid() || day < result.From)
            result.From = day;
        if (!result.To.isValid() || day > result.To)
            result.To = day;
        ++result.Records;
        result.ProviderCostEuro += record.CostEuro;
    }

    // Within one booth and number, the closest pairs are taken first, so that two calls
    // to one number a minute apart are not crossed over.
    std::vector<bool> taken(ACalls.size(), false);
    std::vector<std::tuple<qint64, int, int>> pairs;
    for (auto group = recordsByKey.cbegin(); group != recordsByKey.cend(); ++group) {
        const auto calls = callsByKey.constFind(group.key());
        if (calls == callsByKey.cend())
            continue;
        pairs.clear();
        for (const int record : group.value())
            for (const int call : calls.value()) {
                const qint64 apart = std::abs(recordSeconds[size_t(record)] - callSeconds[size_t(call)]);
                if (apart <= AClockDifferenceS)
                    pairs.emplace_back(apart, record, call);
            }
        // Tuples sort by distance, then by record and call index, so equal distances always
        // resolve the same way. Take records at 10:00:00 and 10:01:00, calls at 10:00:20 and
        // 10:01:20, and 120 seconds allowed: the two pairs 20 apart come first and are taken, and
        // those 40 and 80 apart are then skipped because their sides are used.
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [apart, record, call] : pairs) {
            TReconcileLine& line = result.Lines[size_t(record)];
            // A filled CallId doubles as the mark that the record is already matched; calls have
            // no line yet and need the separate list.
            if (line.CallId || taken[size_t(call)])
                continue;
            taken[size_t(call)] = true;
            const TStoredCall& stored = ACalls[size_t(call)];
            line.Outcome = OutcomeOf(ARecords[size_t(record)], stored);
            line.CallId = stored.CallId;
            line.SessionId = stored.SessionId;
            line.OperatorId = stored.OperatorId;
            result.PurchasingEuro += stored.PurchasingEuro;
            result.SellingEuro += stored.SellingEuro;
        }
    }

    // The pointers refer into ASessions, which stays unchanged for the whole call.
    QHash<QString, std::vector<const TStoredSession*>> sessionsByBooth;
    for (const TStoredSession& session : ASessions)
        sessionsByBooth[session.Booth].push_back(&session);
    // Counted only after all groups are paired, when the outcomes are final. A booth without
    // sessions gives an empty list, and its line then has neither session nor gap.
    for (TReconcileLine& line : result.Lines) {
        if (line.Outcome == TOutcome::Matched)
            ++result.Matched;
        else if (line.Outcome == TOutcome::NotHere) {
            ++result.NotHere;
            PlaceUnbilled(line, sessionsByBooth.value(line.Booth), AClockDifferenceS);
        } else
            ++result.Different;
    }

    const qint64 from = result.From.toJulianDay() * 86400;
    const qint64 to = (result.To.toJulianDay() + 1) * 86400;
    std::vector<int> notThere;
    // Calls of the neighbouring days are there so that records near midnight can find their match.
    // Left over, they are not reported, because the provider's records do not cover their day. The
    // upper bound is the midnight after the last day and is itself excluded.
    for (int i = 0; i < int(ACalls.size()); ++i)
        if (!taken[size_t(i)] && callSeconds[size_t(i)] >= from && callSeconds[size_t(i)] < to)
            notThere.push_back(i);
    // The id settles equal times, so the same input gives the same order of lines.
    std::sort(notThere.begin(), notThere.end(), [&](int a, int b) {
        return std::tie(callSeconds[size_t(a)], ACalls[size_t(a)].CallId)
               < std::tie(callSeconds[size_t(b)], ACalls[size_t(b)].CallId);
    });
    for (const int i : notThere) {
        const TStoredCall& call = ACalls[size_t(i)];
        TReconcileLine line;
        line.Outcome = TOutcome::NotThere;
        line.Booth = call.Booth;
        line.Number = call.Number;
        line.ConnectTime = call.ConnectTime;
        line.CallId = call.CallId;
        line.SessionId = call.SessionId;
        line.OperatorId = call.OperatorId;
        result.Lines.push_back(std::move(line));
        ++result.NotThere;
        // The purchasing and selling totals thus cover the matched calls and the unbilled ones of
        // these days, while the provider's total covers all its records.
        result.PurchasingEuro += call.PurchasingEuro;
        result.SellingEuro += call.SellingEuro;
    }
    return result;
}
