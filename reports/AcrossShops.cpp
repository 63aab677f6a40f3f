/*
 * Reads one summary from several shops' databases and joins the rows into one set held in memory.
 * For each reached shop ReadAcrossShops picks the database, ReadShop binds range, currency and
 * total takings and reads the rows ahead, and the result is appended in shop order. A failure in
 * another shop is noted in its AShops entry and the rest go on; a failure in this shop is thrown.
 */
#include "reports/AcrossShops.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "reports/ReportsTr.h"
#include "reports/SummaryRange.h"

namespace {

// A rate of zero or less is bound as null, so that a missing rate is not calculated with as if it
// were 0.
QVariant RateOrNull(double ARate)
{
    return ARate > 0 ? QVariant(ARate) : QVariant();
}

db::DataSet::Ahead ReadShop(TSummaryKind AKind, const TSummaryScope& AScope, const TSummaryRange& ARange,
                            db::Database& ADatabase, const TShopTotals& AShop, const QString& ACurrency,
                            const QList<TShopTotals>& AShops)
{
    db::DataSet rows(ADatabase);
    rows.setSelectSql(AcrossShopsSql(AKind, AScope));
    ARange.Bind(rows);
    BindShopCurrency(rows, AShop, ACurrency, AShops);
    // The takings of all reached shops, brought to the one currency of the sum before they are
    // added.
    double allTakings = 0;
    for (const TShopTotals& shop : AShops)
        if (shop.Reached())
            allTakings += InCurrency(shop, shop.TakingsEuro, shop.TakingsLocal, ACurrency, AShops);
    rows.setParam(QStringLiteral("AALL_TAKINGS"), allTakings);
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    // The rows are taken into memory within the transaction, so the caller can close the database
    // and still use them.
    db::DataSet::Ahead ahead = rows.readAhead(read);
    read.commit();
    return ahead;
}

} // namespace

void BindShopCurrency(db::DataSet& ARows, const TShopTotals& AShop, const QString& ACurrency,
                      const QList<TShopTotals>& AShops)
{
    const bool euro = ACurrency == QLatin1String("EUR");
    // A shop whose own currency is the sum's has its local amounts taken as they are: the factors
    // are 0 for euro and 1 for local. Otherwise the euro amounts are converted and the local ones
    // get 0.
    const bool own = !euro && AShop.CurrencyCode == ACurrency;
    const double euroInSum = CurrencyRate(ACurrency, AShops);
    ARows.setParam(QStringLiteral("ASHOP_NAME"), AShop.Name.left(60));
    ARows.setParam(QStringLiteral("AFROM_EURO"), own ? QVariant(0.0) : RateOrNull(euroInSum));
    ARows.setParam(QStringLiteral("AFROM_LOCAL"), own ? 1.0 : 0.0);
    ARows.setParam(QStringLiteral("ASUM_CURRENCY"), ACurrency);
    ARows.setParam(QStringLiteral("AEURO_IN_SUM"), RateOrNull(euroInSum));
    ARows.setParam(QStringLiteral("ALOCAL_CODE"), AShop.CurrencyCode);
    // With a euro worth 1.20 in the sum's currency and a shop rate of 4.00, one local unit is
    // 0.30; the check keeps a rate of 0 from dividing.
    ARows.setParam(QStringLiteral("ALOCAL_IN_SUM"),
                   AShop.ExchangeRate > 0 ? RateOrNull(euroInSum / AShop.ExchangeRate) : QVariant());
}

db::DataSet::Ahead ReadAcrossShops(TSummaryKind AKind, const TSummaryScope& AScope, const TSummaryRange& ARange,
                                   db::Database& AThisShop, const QList<TOtherShop>& AOthers,
                                   QList<TShopTotals>& AShops, const QString& ACurrency)
{
    db::DataSet::Ahead all;
    for (int index = 0; index < AShops.size(); ++index) {
        TShopTotals& shop = AShops[index];
        if (!shop.Reached())
            continue;
        try {
            // Entry 0 is this shop, so AOthers starts at entry 1 of AShops, hence index - 1.
            if (index == 0) {
                all.append(ReadShop(AKind, AScope, ARange, AThisShop, shop, ACurrency, AShops));
                continue;
            }
            db::Database other;
            AttachOtherShop(AOthers.at(index - 1), AThisShop, other);
            db::DataSet::Ahead rows = ReadShop(AKind, AScope, ARange, other, shop, ACurrency, AShops);
            other.close();
            // Appended only after reading and closing succeeded, so a shop that fails adds no
            // rows.
            all.append(std::move(rows));
        } catch (const std::exception& failure) {
            // This shop's own failure is the window's to show; another's names the shop.
            if (index == 0)
                throw;
            shop.Failure = QString::fromUtf8(failure.what()).trimmed();
            if (shop.Failure.isEmpty())
                shop.Failure = ReportsTr(QT_TRANSLATE_NOOP("TfReports", "not reached"));
        }
    }
    return all;
}
