#pragma once

#include "platform/db/DataSet.h"
#include "reports/OtherShops.h"
#include "reports/ShopTotals.h"
#include "reports/SummaryQueries.h"

struct TSummaryRange;

// Binds the parameters of AcrossShopsSql that turn one shop's amounts into ACurrency:
// its own figures in its own currency or in euro, else its euro figures at the rate of
// the settings of the shop whose currency ACurrency is (ShopsCurrencyNote says which).
void BindShopCurrency(db::DataSet& ARows, const TShopTotals& AShop, const QString& ACurrency,
                      const QList<TShopTotals>& AShops);

// A summary of every reached shop in one set of rows, a shop's after another's in the
// order of AShops: AShops[0] is this shop, read on AThisShop; AShops[i + 1] is
// AOthers[i], attached for the read. Each shop is read in a read-only transaction of its
// own: nothing is written to it. A shop that cannot be read now gets its Failure and
// gives no rows.
db::DataSet::Ahead ReadAcrossShops(TSummaryKind AKind, const TSummaryScope& AScope, const TSummaryRange& ARange,
                                   db::Database& AThisShop, const QList<TOtherShop>& AOthers,
                                   QList<TShopTotals>& AShops, const QString& ACurrency);
