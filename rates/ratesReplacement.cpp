#include "rates/ratesReplacement.h"

#include "journal/Journal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "rates/keptMargins.h"
#include "rates/ratesSnapshot.h"
#include "rates/ratesSweep.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <vector>

namespace {

const QStringList UpdateParameters{QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")};

// A stored row whose selling side is what a fetch writes for any route: selling price
// equal to the purchasing price in both currencies, margins, fees and percent 0.
const QString LevelWithPurchase = QStringLiteral(
    "SELLING_PRICE_EURO = PURCHASING_PRICE_EURO AND SELLING_PRICE_LOCAL = PURCHASING_PRICE_LOCAL"
    " AND MARGIN_EURO = 0 AND CONNECTION_FEE_EURO = 0 AND MARGIN_LOCAL = 0 AND CONNECTION_FEE_LOCAL = 0"
    " AND MARGIN_PERCENT = 0");

struct TStoredRate
{
    int RateID = 0;
    QString Route;
    bool AsFetched = false;           // equal to what the fetch would write for its route
    bool PurchaseAsFetched = false;   // name and purchasing prices so, the selling side not
};

// The name and purchasing prices of a stored row equal what the fetch writes for the
// item, compared exactly: both come from the same doubles.
bool PurchaseAsFetched(const db::Query& ARow, const TRateItem& AItem, double AExchangeRate)
{
    return ARow.value(2).toString() == AItem.Name && ARow.value(3).toDouble() == AItem.Price
           && ARow.value(4).toDouble() == AItem.Price * AExchangeRate;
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
    db::Transaction trFetch(ADatabase, UpdateParameters);

    // The fetched items by route, each to be matched to one stored row at most.
    QHash<QString, QList<int>> unmatched;
    unmatched.reserve(AList.Count());
    for (int i = AList.Count() - 1; i >= 0; --i)
        unmatched[AList.Items(i)->Route].append(i);   // taken from the back: list order

    db::Query stored(ADatabase, trFetch);
    stored.setSql(QStringLiteral("select RATE_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                                 " IIF(%1, 1, 0) from RATES where RATES_GROUP_ID = :ARatesGroupID")
                      .arg(LevelWithPurchase));
    stored.setParam(QStringLiteral("ARatesGroupID"), ARatesGroupID);
    stored.exec();
    std::vector<TStoredRate> rows;
    TRatesReplaced replaced;
    int stillFetched = 0;   // stored rows whose route the service still lists
    int sellingOnly = 0;    // rows of a fetched route whose selling side alone differs
    while (stored.next()) {
        TStoredRate row{stored.value(0).toInt(), stored.value(1).toString()};
        auto items = unmatched.find(row.Route);
        if (items != unmatched.end())
            ++stillFetched;
        if (items != unmatched.end() && !items->isEmpty()
            && PurchaseAsFetched(stored, *AList.Items(items->constLast()), AExchangeRate)) {
            items->removeLast();
            if (stored.value(5).toInt() == 1) {
                row.AsFetched = true;
                ++replaced.Kept;
            } else {
                row.PurchaseAsFetched = true;
                ++sellingOnly;
            }
        }
        rows.push_back(row);
    }
    stored.close();

    // A fetch that changes nothing writes nothing: no snapshot of 50,000 rows, and the
    // group's last real change stays the one Undo takes back.
    const bool routesLeft =
        std::any_of(unmatched.cbegin(), unmatched.cend(), [](const QList<int>& AItems) { return !AItems.isEmpty(); });
    if (replaced.Kept == int(rows.size()) && !routesLeft && !AKeepMargins) {
        trFetch.commit();
        return replaced;
    }
    // Before the first write, so that it holds the group as it was.
    TakeRatesSnapshot(ADatabase, trFetch, ARatesGroupID, TRatesChange::Fetch);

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
        for (const TStoredRate& row : rows) {
            if (row.AsFetched || row.PurchaseAsFetched)
                continue;
            auto items = unmatched.find(row.Route);
            if (items != unmatched.end() && !items->isEmpty()) {
                BindItem(update, *AList.Items(items->takeLast()), AExchangeRate);
                update.setParam(QStringLiteral("ARateID"), row.RateID);
                update.exec();
                ++replaced.Updated;
            } else {
                remove.setParam(QStringLiteral("ARateID"), row.RateID);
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
                             .arg(LevelWithPurchase));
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
    db::Transaction trStatistics(ADatabase, UpdateParameters);
    db::Query statistics(ADatabase, trStatistics);
    for (const char* index : {"IX_RATES_GROUP_ROUTE", "FK_RATES_GROUP"}) {
        statistics.setSql(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(index)));
        statistics.exec();
        statistics.close();
    }
    trStatistics.commit();
}
