#include "rates/ratesReplacement.h"

#include "journal/Journal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/keptMargins.h"
#include "rates/ratesSnapshot.h"
#include "rates/ratesSnapshotRows.h"
#include "rates/ratesSweep.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <vector>

namespace {

// A stored row whose selling side is what a fetch writes for any route: selling price
// equal to the purchasing price in both currencies, margins, fees and percent 0.
const QString LevelWithPurchaseSql = QStringLiteral(
    "SELLING_PRICE_EURO = PURCHASING_PRICE_EURO AND SELLING_PRICE_LOCAL = PURCHASING_PRICE_LOCAL"
    " AND MARGIN_EURO = 0 AND CONNECTION_FEE_EURO = 0 AND MARGIN_LOCAL = 0 AND CONNECTION_FEE_LOCAL = 0"
    " AND MARGIN_PERCENT = 0");

struct TStoredRate
{
    bool AsFetched = false;           // equal to what the fetch would write for its route
    bool PurchaseAsFetched = false;   // name and purchasing prices so, the selling side not
};

// The figures of TSnapshotRate::FigureColumns, by name.
enum TFigure { PurchaseEuro, PurchaseLocal, SellingEuro, SellingLocal, MarginEuro, MarginLocal, FeeEuro, FeeLocal,
               Percent };

// The name and purchasing prices of a stored rate equal what the fetch writes for the
// item, compared exactly: both come from the same doubles.
bool PurchaseAsFetched(const TSnapshotRate& ARate, const TRateItem& AItem, double AExchangeRate)
{
    return ARate.RouteName == AItem.Name && ARate.Figures[PurchaseEuro] == AItem.Price
           && ARate.Figures[PurchaseLocal] == AItem.Price * AExchangeRate;
}

// What LevelWithPurchase says of a stored rate.
bool LevelWithPurchase(const TSnapshotRate& ARate)
{
    const auto& f = ARate.Figures;
    return f[SellingEuro] == f[PurchaseEuro] && f[SellingLocal] == f[PurchaseLocal] && f[MarginEuro] == 0
           && f[FeeEuro] == 0 && f[MarginLocal] == 0 && f[FeeLocal] == 0 && f[Percent] == 0;
}

void BindItem(db::Query& AStatement, const TRateItem& AItem, double AExchangeRate)
{
    AStatement.setParam(QStringLiteral("ARouteName"), AItem.Name);
    AStatement.setParam(QStringLiteral("APurchasingPriceEuro"), AItem.Price);
    AStatement.setParam(QStringLiteral("APurchasingPriceLocal"), AItem.Price * AExchangeRate);
}

} // namespace

TRatesReplaced ReplaceRates(db::Database& ADatabase, int ARatesGroupID, const TRatesList& AList, double AExchangeRate,
                            const TJournalEntry& AEntry, bool AKeepMargins)
{
    // Declared first, ended last: the statements are freed before it rolls back what
    // a failure left uncommitted.
    db::Transaction trFetch(ADatabase, db::Transaction::WriteSnapshot);

    // The fetched items by route, each to be matched to one stored row at most.
    QHash<QString, QList<int>> unmatched;
    unmatched.reserve(AList.Count());
    for (int i = AList.Count() - 1; i >= 0; --i)
        unmatched[AList.Items(i)->Route].append(i);   // taken from the back: list order

    // Read once, for the matching and as the snapshot: the rates as they are.
    const std::vector<TSnapshotRate> stored = GroupRates(ADatabase, trFetch, ARatesGroupID);
    std::vector<TStoredRate> rows(stored.size());
    TRatesReplaced replaced;
    int stillFetched = 0;   // stored rows whose route the service still lists
    int sellingOnly = 0;    // rows of a fetched route whose selling side alone differs
    for (size_t i = 0; i < stored.size(); ++i) {
        const TSnapshotRate& rate = stored[i];
        TStoredRate& row = rows[i];
        auto items = unmatched.find(rate.Route);
        if (items != unmatched.end())
            ++stillFetched;
        if (items != unmatched.end() && !items->isEmpty()
            && PurchaseAsFetched(rate, *AList.Items(items->constLast()), AExchangeRate)) {
            items->removeLast();
            if (LevelWithPurchase(rate)) {
                row.AsFetched = true;
                ++replaced.Kept;
            } else {
                row.PurchaseAsFetched = true;
                ++sellingOnly;
            }
        }
    }

    // A fetch that changes nothing writes nothing: no snapshot of 50,000 rows, and the
    // group's last real change stays the one Undo takes back.
    const bool routesLeft =
        std::any_of(unmatched.cbegin(), unmatched.cend(), [](const QList<int>& AItems) { return !AItems.isEmpty(); });
    if (replaced.Kept == int(rows.size()) && !routesLeft && !AKeepMargins) {
        trFetch.commit();
        return replaced;
    }
    // Before the first write, so that it holds the group as it was.
    WriteRatesSnapshot(ADatabase, trFetch, ARatesGroupID, TRatesChange::Fetch, stored);

    db::Query qInsertRate(ADatabase, trFetch);
    qInsertRate.setSql(QStringLiteral(
        "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO,"
        " MARGIN_EURO, CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL,"
        " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (:ARatesGroupID, :ARoute, :ARouteName,"
        " :APurchasingPriceEuro, :APurchasingPriceEuro, 0, 0, :APurchasingPriceLocal, :APurchasingPriceLocal,"
        " 0, 0, 0)"));
    qInsertRate.prepare();
    qInsertRate.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
    auto insert = [&](const TRateItem& item) {
        qInsertRate.setParam(QStringLiteral("ARoute"), item.Route);
        BindItem(qInsertRate, item, AExchangeRate);
        qInsertRate.exec();
        ++replaced.Inserted;
    };

    // A row rewritten in place keeps its key and its index entries, and leaves only its
    // old version behind; a deleted row leaves itself and an entry in every index, which
    // the next reader of the group must clear away. Only when most stored routes are
    // gone from the service do one delete of the group and the inserts cost less.
    const bool replaceAll = stillFetched < int(rows.size()) / 2;
    if (replaceAll) {
        db::Query qDeleteRates(ADatabase, trFetch);
        qDeleteRates.setSql(QStringLiteral("delete from RATES where RATES_GROUP_ID = :ARatesGroupID"));
        qDeleteRates.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
        qDeleteRates.exec();
        qDeleteRates.close();
        replaced = {0, 0, int(rows.size()), 0};
        for (int i = 0; i < AList.Count(); ++i)
            insert(*AList.Items(i));
    } else {
        db::Query update(ADatabase, trFetch);
        update.setSql(QStringLiteral(
            "update RATES set ROUTE_NAME = :ARouteName, PURCHASING_PRICE_EURO = :APurchasingPriceEuro,"
            " SELLING_PRICE_EURO = :APurchasingPriceEuro, MARGIN_EURO = 0, CONNECTION_FEE_EURO = 0,"
            " PURCHASING_PRICE_LOCAL = :APurchasingPriceLocal, SELLING_PRICE_LOCAL = :APurchasingPriceLocal,"
            " MARGIN_LOCAL = 0, CONNECTION_FEE_LOCAL = 0, MARGIN_PERCENT = 0 where RATE_ID = :ARateID"));
        db::Query remove(ADatabase, trFetch);
        remove.setSql(QStringLiteral("delete from RATES where RATE_ID = :ARateID"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const TStoredRate& row = rows[i];
            if (row.AsFetched || row.PurchaseAsFetched)
                continue;
            auto items = unmatched.find(stored[i].Route);
            if (items != unmatched.end() && !items->isEmpty()) {
                BindItem(update, *AList.Items(items->takeLast()), AExchangeRate);
                update.setParam(QStringLiteral("ARateID"), stored[i].RateID);
                update.exec();
                ++replaced.Updated;
            } else {
                remove.setParam(QStringLiteral("ARateID"), stored[i].RateID);
                remove.exec();
                ++replaced.Deleted;
            }
        }
        // The rows whose route the service prices as stored but whose selling side the
        // shop has set since: one statement evens them all. They are the only rows of the
        // group left uneven by now (rows rewritten above are even, those of gone routes
        // deleted, new ones come even). Row by row, 50,000 of them take twice as long.
        if (sellingOnly > 0) {
            db::Query level(ADatabase, trFetch);
            level.setSql(QStringLiteral(
                "update RATES set SELLING_PRICE_EURO = PURCHASING_PRICE_EURO, MARGIN_EURO = 0, CONNECTION_FEE_EURO = 0,"
                " SELLING_PRICE_LOCAL = PURCHASING_PRICE_LOCAL, MARGIN_LOCAL = 0, CONNECTION_FEE_LOCAL = 0,"
                " MARGIN_PERCENT = 0 where RATES_GROUP_ID = :ARatesGroupID and not (%1)")
                             .arg(LevelWithPurchaseSql));
            level.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
            level.exec();
            level.close();
            replaced.Updated += sellingOnly;
        }
        // The routes no stored row took, in list order.
        std::vector<int> left;
        for (const QList<int>& items : std::as_const(unmatched))
            left.insert(left.end(), items.cbegin(), items.cend());
        std::sort(left.begin(), left.end());
        for (int i : left)
            insert(*AList.Items(i));
    }
    qInsertRate.close();
    if (AKeepMargins)
        KeepMargins(ADatabase, trFetch, ARatesGroupID);
    TJournalEntry entry = AEntry;
    // Counted as the rates window counts routes.
    entry.Before = QCoreApplication::translate("TfRates", "%Ln route(s)", "", int(rows.size()));
    entry.After = QCoreApplication::translate("ReplaceRates", "%1 kept, %2 changed, %3 new, %4 removed")
                      .arg(replaced.Kept)
                      .arg(replaced.Updated)
                      .arg(replaced.Inserted)
                      .arg(replaced.Deleted);
    Journal::Append(trFetch, entry);
    trFetch.commit();
    // Old versions of rows rewritten in place are left to Firebird's own collector, which
    // clears 50,000 of them in the background faster than a reader here would; deleted
    // rows it leaves to the readers, and the windows' long-lived transactions cannot
    // clear them.
    if (replaceAll)
        SweepRatesGroup(ADatabase, ARatesGroupID);
    return replaced;
}

void RefreshRatesStatistics(db::Database& ADatabase)
{
    db::Transaction trStatistics(ADatabase, db::Transaction::WriteSnapshot);
    db::Query statistics(ADatabase, trStatistics);
    for (const char* index : {"IX_RATES_GROUP_ROUTE", "FK_RATES_GROUP"}) {
        statistics.setSql(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(index)));
        statistics.exec();
        statistics.close();
    }
    trStatistics.commit();
}
