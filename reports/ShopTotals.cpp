/*
 * Sums one shop's days summary over a period into a TShopTotals, and puts amounts of several such
 * shops into one currency. ReadShopTotals does the reading on an open database;
 * ReadOtherShopTotals attaches another shop first and turns a failure into the Failure text. The
 * currency functions then work on the finished list alone, passing over shops that are not
 * Reached(). Where several shops share a currency, the order of that list decides whose exchange
 * rate converts the others' euro figures.
 */
#include "reports/ShopTotals.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "reports/ReportsTr.h"
#include "reports/SummaryQueries.h"
#include "reports/SummaryRange.h"
#include "shop/configText.h"

TShopTotals ReadShopTotals(const QString& AName, db::Database& ADatabase, const QDateTime& AStart,
                           const QDateTime& AStop)
{
    TShopTotals shop;
    shop.Name = AName;
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query settings(ADatabase, read);
    settings.setSql(QStringLiteral("select CONFIG_KEY, CONFIG_VALUE from CONFIG"
                                   " where CONFIG_KEY in ('currency_code', 'exchange_rate')"));
    settings.exec();
    QString code;
    // The select has no order, so the code is held back until the loop ends: whether it counts
    // depends on the rate, which may come second. With neither row kept, the shop stays at EUR and
    // rate 1.
    while (settings.next()) {
        if (settings.value(0).toString() == QLatin1String("currency_code"))
            code = settings.value(1).toString().trimmed();
        else
            ConfigTextToDouble(settings.value(1).toString(), shop.ExchangeRate);
    }
    settings.close();
    // A shop whose exchange rate is 1 works in euro only, whatever code it keeps.
    if (shop.ExchangeRate != 1 && !code.isEmpty())
        shop.CurrencyCode = code;

    db::DataSet days(ADatabase);
    days.setReadTransaction(read);
    // The scope must include purchasing, since the loop below reads COST_EURO and COST_LOCAL,
    // which SummarySql selects only then.
    days.setSelectSql(SummarySql(TSummaryKind::Days, {false, true}));
    TSummaryRange::Of(AStart, AStop).Bind(days);
    days.open();
    for (int row = 0; row < days.rowCount(); ++row) {
        // The names asked for must match the aliases SummarySql gives the Days summary. Its margin
        // is not read here, as takings less VAT less cost gives it in whichever currency is shown.
        const auto value = [&days, row](const char* AField) { return days.value(row, QString::fromLatin1(AField)); };
        shop.Sessions += value("SESSIONS_COUNT").toInt();
        shop.Calls += value("CALLS_COUNT").toInt();
        shop.BilledMinutes += value("BILLED_MINUTES").toDouble();
        shop.TakingsEuro += value("TAKINGS_EURO").toDouble();
        shop.TakingsLocal += value("TAKINGS_LOCAL").toDouble();
        shop.VatEuro += value("VAT_EURO").toDouble();
        shop.VatLocal += value("VAT_LOCAL").toDouble();
        shop.CostEuro += value("COST_EURO").toDouble();
        shop.CostLocal += value("COST_LOCAL").toDouble();
    }
    days.close();
    read.commit();
    return shop;
}

TShopTotals ReadOtherShopTotals(const TOtherShop& AOther, const db::Database& AThisShop, const QDateTime& AStart,
                                const QDateTime& AStop)
{
    const QString& AName = AOther.Name;
    // No attachment is tried without the password; the shop goes back with its name and the reason
    // only.
    if (AOther.PasswordUnreadable) {
        TShopTotals shop;
        shop.Name = AName;
        shop.Failure = ReportsTr(QT_TRANSLATE_NOOP("TfReports", "its kept password could not be opened with this shop's"
                                                                " key file; enter it again under Other shops"));
        return shop;
    }
    db::Database database;
    try {
        AttachOtherShop(AOther, AThisShop, database);
        TShopTotals shop = ReadShopTotals(AName, database, AStart, AStop);
        database.close();
        return shop;
    } catch (const std::exception& failure) {
        // A fresh total is returned, so nothing summed before the failure can slip into the
        // figures.
        TShopTotals shop;
        shop.Name = AName;
        shop.Failure = QString::fromUtf8(failure.what()).trimmed();
        // Reached() only tests whether Failure is empty. Without this text, a blank message would
        // make the shop count as read, with takings of zero.
        if (shop.Failure.isEmpty())
            shop.Failure = ReportsTr(QT_TRANSLATE_NOOP("TfReports", "not reached"));
        return shop;
    }
}

// Shops in GBP, EUR and GBP give EUR, GBP: the list starts with EUR and takes a code only once, in
// the shops' order.
QStringList ShopsCurrencies(const QList<TShopTotals>& AShops)
{
    QStringList currencies{QStringLiteral("EUR")};
    for (const TShopTotals& shop : AShops)
        if (shop.Reached() && !currencies.contains(shop.CurrencyCode))
            currencies.append(shop.CurrencyCode);
    return currencies;
}

namespace {

// The result points into AShops, so it holds only as long as that list is neither changed nor
// destroyed.
const TShopTotals* RateShop(const QList<TShopTotals>& AShops, const QString& ACurrency)
{
    for (const TShopTotals& shop : AShops)
        if (shop.Reached() && shop.CurrencyCode == ACurrency)
            return &shop;
    return nullptr;
}

} // namespace

// EUR is answered before the shops are searched, so it needs no shop at all. A caller must test
// for 0 before dividing by the result.
double CurrencyRate(const QString& ACurrency, const QList<TShopTotals>& AShops)
{
    if (ACurrency == QLatin1String("EUR"))
        return 1;
    const TShopTotals* rate = RateShop(AShops, ACurrency);
    return rate ? rate->ExchangeRate : 0;
}

double InCurrency(const TShopTotals& AShop, double AEuro, double ALocal, const QString& ACurrency,
                  const QList<TShopTotals>& AShops)
{
    if (ACurrency == QLatin1String("EUR"))
        return AEuro;
    // A shop's own local sum is used as read, not worked out again from euro, so the rate now in
    // the settings does not alter it. For another shop, 100 euro at a rate of 1.5 come out as 150.
    if (AShop.CurrencyCode == ACurrency)
        return ALocal;
    const TShopTotals* rate = RateShop(AShops, ACurrency);
    return rate ? AEuro * rate->ExchangeRate : AEuro;
}

QString ShopsCurrencyNote(const QList<TShopTotals>& AShops, const QString& ACurrency)
{
    QStringList converted;
    for (const TShopTotals& shop : AShops)
        if (shop.Reached() && ACurrency != QLatin1String("EUR") && shop.CurrencyCode != ACurrency)
            converted.append(shop.Name);
    const TShopTotals* rate = RateShop(AShops, ACurrency);
    if (converted.isEmpty() || !rate)
        return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Amounts in %1, as each shop took them.")).arg(ACurrency);
    // All four texts go into one arg call, which replaces them in a single pass; a shop name
    // containing something like %3 is thus left as it is. A rate of 4.25 is written as 4.2500.
    return ReportsTr(QT_TRANSLATE_NOOP("TfReports", "Amounts in %1; those of %2 converted from EUR at %3 %1 per EUR,"
                                                    " the rate of %4's settings."))
        .arg(ACurrency, converted.join(QStringLiteral(", ")), QString::number(rate->ExchangeRate, 'f', 4), rate->Name);
}
