/*
 * Works out whether a change of options alters the counter's currency, lists the deposits still
 * held and reprices the extra items. The comparison is between the effective codes, not the
 * options as typed. HeldDeposits reads in a transaction of its own, while the price conversion
 * runs in the caller's and leaves the commit to it.
 */
#include "shop/counterCurrencyChange.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/checkoutTotals.h"
#include "shop/counterCurrency.h"

#include <QLocale>

namespace {

// Counter units per euro: the local ones are the euro itself in a shop without a local currency.
double UnitsPerEuro(double AExchangeRate, const QString& ACode)
{
    return ACode == QLatin1String("EUR") ? 1.0 : AExchangeRate;
}

} // namespace

TCounterCurrencyChange TCounterCurrencyChange::Of(double AOldExchangeRate, const QString& AOldCurrencyCode,
                                                  double ANewExchangeRate, const QString& ANewCurrencyCode)
{
    TCounterCurrencyChange change;
    change.From = CounterCurrencyCode(AOldExchangeRate, AOldCurrencyCode);
    change.To = CounterCurrencyCode(ANewExchangeRate, ANewCurrencyCode);
    // A new rate under the same code is no change, so Factor stays 1. From EUR to a currency at
    // 1.95 per euro it is 1.95 / 1 = 1.95, and on the way back 1 / 1.95.
    if (change.Changes())
        change.Factor = UnitsPerEuro(ANewExchangeRate, change.To) / UnitsPerEuro(AOldExchangeRate, change.From);
    return change;
}

QStringList HeldDeposits(db::Database& ADatabase)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query held(ADatabase, read);
    // Grouped by currency as well as booth, so amounts in different currencies are not added
    // together; a booth holding two gets two lines.
    held.setSql(QStringLiteral(
        "select s.BOOTH_NUM, d.CURRENCY_CODE, sum(d.AMOUNT_LOCAL) from SESSION_DEPOSITS d"
        " join SESSIONS s on s.SESSION_ID = d.SESSION_ID"
        " where not exists (select 1 from PAYMENTS p where p.SESSION_ID = d.SESSION_ID)"
        " group by s.BOOTH_NUM, d.CURRENCY_CODE order by s.BOOTH_NUM"));
    held.exec();
    QStringList lines;
    while (held.next())
        lines.append(QStringLiteral("%1: %2 %3").arg(held.value(0).toString(),
                                                     QLocale().toString(held.value(2).toDouble(), 'f', 2),
                                                     CurrencyShown(held.value(1).toString())));
    held.close();
    read.commit();
    return lines;
}

int ConvertExtraItemPrices(db::Database& ADatabase, db::Transaction& ATransaction, double AFactor)
{
    db::Query items(ADatabase, ATransaction);
    items.setSql(QStringLiteral("select EXTRA_ITEM_ID, PRICE_LOCAL from EXTRA_ITEMS"));
    items.exec();
    // The rows are all read and the cursor closed before the first update, so the loop does not
    // change a table it is still reading.
    QList<std::pair<int, double>> prices;
    while (items.next())
        prices.append({items.value(0).toInt(), items.value(1).toDouble()});
    items.close();
    db::Query update(ADatabase, ATransaction);
    update.setSql(QStringLiteral("update EXTRA_ITEMS set PRICE_LOCAL = :PRICE_LOCAL where EXTRA_ITEM_ID = :EXTRA_ITEM_ID"));
    for (const auto& [id, price] : prices) {
        // Rounded item by item, so converting there and back need not restore the old price
        // exactly.
        update.setParam(QStringLiteral("PRICE_LOCAL"), Cents(price * AFactor));
        update.setParam(QStringLiteral("EXTRA_ITEM_ID"), id);
        update.exec();
    }
    return int(prices.size());
}
