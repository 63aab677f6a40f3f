#pragma once

#include <QString>

// The five summaries of the reports window. Each is one grouped select over the
// sessions stopped within a period (the parameters TSummaryRange binds) and their
// calls: a session and all its calls count on the day it stopped, when its money was
// taken and the drawer got it, so every summary of one period adds up to the same
// takings, and a session across midnight is in the day after only.
// Whole days are read from the kept day summaries, the rest from the calls.
// Cash is the counter's money per operator shift (operator and day): the payments and
// deposits taken in the period, not the calls.
enum class TSummaryKind { Shifts, Days, Booths, Destinations, Hours, Cash };

constexpr TSummaryKind AllSummaries[] = {TSummaryKind::Shifts, TSummaryKind::Days,  TSummaryKind::Booths,
                                         TSummaryKind::Destinations, TSummaryKind::Hours, TSummaryKind::Cash};

struct TSummaryScope
{
    // Only the sessions of the operator given as :AOperatorID.
    bool OwnSessionsOnly = false;
    // Purchasing cost and margin (COST_*, MARGIN_*), for administrators only.
    bool WithPurchasing = false;
};

// Booths and destinations come best-selling first.
// Every amount comes twice, as NAME_EURO and NAME_LOCAL. Takings are what the
// customers paid: selling price, connection fee and VAT of the calls, the sums each
// session's total and invoice are made of. Margin is the takings less VAT and cost.
QString SummarySql(TSummaryKind AKind, const TSummaryScope& AScope);

// The number of calls of the same sessions, the floor any summary of them stands on.
QString PeriodCallsCountSql();

// A summary of one of the owner's shops, to be set beside the others: the summary's
// rows with the shop's name as SHOP_NAME, and each amount in the owner's currency as
// NAME_SUMMED (TAKINGS_SUMMED; the Cash summary's CASH_LOCAL_SUMMED), converted by the
// parameters BindShopCurrency binds. A booth's share is of every shop's takings; the
// Cash summary has a row per shift, its currencies summed in the one chosen.
QString AcrossShopsSql(TSummaryKind AKind, const TSummaryScope& AScope);
