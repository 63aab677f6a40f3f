#pragma once

#include "platform/ui/GridColumn.h"
#include "reports/SummaryQueries.h"

#include <QList>

// One column of a summary grid. An amount's field follows the shown currency: Amount
// names it without the currency ("TAKINGS" for TAKINGS_EURO and TAKINGS_LOCAL).
struct TSummaryColumn
{
    ui::GridColumn Column;
    QString Amount;
    // The field of the amount in the owner's currency across shops (AcrossShopsSql).
    QString Summed;
};

// The columns of a summary in their order, with a footer of totals wherever a total
// means something; purchasing cost and margin only WithPurchasing.
QList<TSummaryColumn> SummaryColumns(TSummaryKind AKind, const TSummaryScope& AScope);

// The column of the shop a row is of, shown across shops only.
TSummaryColumn ShopNameColumn();

// The tab caption of a summary, as the user sees it.
QString SummaryCaption(TSummaryKind AKind);
