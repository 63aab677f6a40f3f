/*
 * Shows the takings of this shop and the others side by side in a grid, in one currency. The data
 * passes through three steps that must run in order: LoadOthers fills FOthers, Load reads the
 * shops' figures into FShops, and Show turns those into a select of constant rows for dsetShops,
 * which feeds the grid. Changing the currency needs only Show again, as FShops holds both euro and
 * local amounts. Editing the list of shops saves it and emits otherShopsChanged, leaving FOthers
 * and FShops as they were until they are loaded again.
 */
#include "reports/ShopsSummary.h"

#include "platform/settings/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "reports/OtherShops.h"
#include "reports/otherShopsDialog.h"
#include "shop/shop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds one grid column. Text display together with a sum marks a whole-number count, which gets
// the narrow width and the ",0" footer format; text without a sum is the shop's name and gets 160.
// The other displays leave the footer format empty.
ui::GridColumn ShopColumn(const char* AName, const QString& ACaption, const char* AField, ui::Display ADisplay,
                          bool ASum)
{
    ui::GridColumn column;
    column.name = QString::fromLatin1(AName);
    column.caption = ACaption;
    column.field = QString::fromLatin1(AField);
    column.width = ADisplay == ui::Display::Text && !ASum ? 160 : 100;
    column.display = ADisplay;
    if (ASum)
        column.footer = {ui::FooterSummary::Kind::Sum, ADisplay == ui::Display::Text ? QStringLiteral(",0") : QString()};
    return column;
}

} // namespace

TShopsSummary::TShopsSummary(TShop& AShop, db::Database& AReports, QWidget* AParent)
    : QWidget(AParent), FShop(AShop), FReports(AReports), dsetShops(AReports)
{
    setObjectName(QStringLiteral("TShopsSummary"));
    dsetShops.setObjectName(QStringLiteral("dsetShops"));
    dsetShops.setReadTransaction(AReports.defaultTransaction());
    dsourceShops = new ui::DataSource(&dsetShops, this);
    grShops = new ui::GridView(this);
    grShops->setDataSource(dsourceShops);
    for (const ui::GridColumn& column :
         {ShopColumn("colShop", tr("Shop"), "SHOP_NAME", ui::Display::Text, false),
          ShopColumn("colSessions", tr("Sessions"), "SESSIONS_COUNT", ui::Display::Text, true),
          ShopColumn("colCalls", tr("Calls"), "CALLS_COUNT", ui::Display::Text, true),
          ShopColumn("colBilledMinutes", tr("Billed minutes"), "BILLED_MINUTES", ui::Display::OneDecimal, true),
          ShopColumn("colTakings", tr("Takings"), "TAKINGS", ui::Display::Money, true),
          ShopColumn("colVAT", tr("VAT"), "VAT", ui::Display::Money, true),
          ShopColumn("colPurchasingCost", tr("Purchasing cost"), "COST", ui::Display::Money, true),
          ShopColumn("colMargin", tr("Margin"), "MARGIN", ui::Display::Money, true)})
        grShops->addColumn(column);
    grShops->setFooterVisible(true);
    grShops->setColumnsFitted(true);

    btnOtherShops = new QPushButton(tr("Other s&hops…"), this);
    lbNotes = new QLabel(this);
    lbNotes->setWordWrap(true);
    connect(btnOtherShops, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOtherShopsClick(); }); });

    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(btnOtherShops);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(grShops, 1);
    layout->addWidget(lbNotes);
}

// The member dsetShops is destroyed right after this body, but the data source is a child that
// lives until the QWidget base deletes its children. Letting go of the dataset here keeps it from
// pointing at a destroyed one in between.
TShopsSummary::~TShopsSummary()
{
    dsourceShops->setDataSet(nullptr);
}

// The name comes from the invoice settings in the shop's ini file; a missing or blank one falls
// back to "This shop".
QString TShopsSummary::OwnName() const
{
    const QString company = settings::IniFile(FShop.ShopFile(QStringLiteral(".ini")))
                                .readString(QStringLiteral("invoice"), QStringLiteral("CompanyName"))
                                .trimmed();
    return company.isEmpty() ? tr("This shop") : company;
}

void TShopsSummary::LoadOthers()
{
    FOthers = LoadOtherShops(FShop.dbDialnook, FShop.ShopFile(QStringLiteral(".key")));
}

// Uses the list LoadOthers last read, so a changed list shows up only after that has been called
// again.
void TShopsSummary::Load(const TReportPeriod& APeriod)
{
    const QList<TOtherShop>& others = FOthers;
    const QString own = OwnName();
    QList<TShopTotals> shops;
    // Other shops may sit behind a slow line: they are read off the window's thread, each
    // on an attachment of its own; this shop on the reports' own.
    ui::ProgressWindow progress(tr("Reading the shops' takings…"), ui::ProgressWindow::WithoutCancel, this);
    progress.run([&] {
        // This shop goes first, the order RateShop depends on to prefer its exchange rate. An
        // exception from this read leaves the lambda, whereas a failing other shop is appended
        // with its Failure and the loop goes on.
        shops.append(ReadShopTotals(own, FReports, APeriod.StartDate(), APeriod.StopDate()));
        for (const TOtherShop& other : others)
            shops.append(ReadOtherShopTotals(other, FReports, APeriod.StartDate(), APeriod.StopDate()));
    });
    // The worker fills a local list, and the member is replaced only after run has returned, so
    // FShops is not touched off the window's thread. If run throws, the figures read before stay.
    FShops = shops;
}

// The rows go to the grid, its footer, the printout and the export as one select of
// their values, so the shops' summary takes the same roads as every other summary.
void TShopsSummary::Show(const QString& ACurrency)
{
    const QString& currency = ACurrency;
    QStringList selects;
    QList<std::pair<QString, QVariant>> values;
    int index = 0;
    for (const TShopTotals& shop : FShops) {
        if (!shop.Reached())
            continue;
        // Counts reached shops only, so parameter names have no gaps: with the first of three
        // shops unreached, the other two bind N1 and N2, S1 and S2, and so on.
        const QString n = QString::number(++index);
        // RDB$DATABASE holds exactly one row, so each select yields one row for its shop. The
        // casts give Firebird the type of each parameter, which it cannot work out in a select
        // list, and keep the types alike across the union.
        selects.append(QStringLiteral("select cast(:N%1 as varchar(60)) as SHOP_NAME, cast(:S%1 as integer) as SESSIONS_COUNT,"
                                      " cast(:C%1 as integer) as CALLS_COUNT, cast(:M%1 as double precision) as BILLED_MINUTES,"
                                      " cast(:T%1 as double precision) as TAKINGS, cast(:V%1 as double precision) as VAT,"
                                      " cast(:P%1 as double precision) as COST, cast(:G%1 as double precision) as MARGIN"
                                      " from RDB$DATABASE")
                           .arg(n));
        const auto in = [&](double AEuro, double ALocal) { return InCurrency(shop, AEuro, ALocal, currency, FShops); };
        const double takings = in(shop.TakingsEuro, shop.TakingsLocal);
        const double vat = in(shop.VatEuro, shop.VatLocal);
        const double cost = in(shop.CostEuro, shop.CostLocal);
        values << std::pair{QStringLiteral("N") + n, QVariant(shop.Name)} << std::pair{QStringLiteral("S") + n, QVariant(shop.Sessions)}
               << std::pair{QStringLiteral("C") + n, QVariant(shop.Calls)}
               << std::pair{QStringLiteral("M") + n, QVariant(shop.BilledMinutes)}
               << std::pair{QStringLiteral("T") + n, QVariant(takings)} << std::pair{QStringLiteral("V") + n, QVariant(vat)}
               << std::pair{QStringLiteral("P") + n, QVariant(cost)}
               << std::pair{QStringLiteral("G") + n, QVariant(takings - vat - cost)};
    }
    dsetShops.close();
    // With no shop reached there would be no SQL to open. This select returns no rows but has the
    // same fields, so the grid's columns still find theirs.
    if (selects.isEmpty())
        selects.append(QStringLiteral("select cast(null as varchar(60)) as SHOP_NAME, 0 as SESSIONS_COUNT, 0 as CALLS_COUNT,"
                                      " 0e0 as BILLED_MINUTES, 0e0 as TAKINGS, 0e0 as VAT, 0e0 as COST, 0e0 as MARGIN"
                                      " from RDB$DATABASE where 1 = 0"));
    // A plain union would merge two shops that have the same name and figures into one row; union
    // all keeps both.
    dsetShops.setSelectSql(selects.join(QStringLiteral(" union all ")));
    for (const auto& [name, value] : values)
        dsetShops.setParam(name, value);
    dsetShops.open();
    lbNotes->setText(Notes(currency));
}

// Only the first line of a failure is quoted, because database errors can run over several. The
// currency note comes first, and the sentence on unreached shops is added only when there are
// some.
QString TShopsSummary::Notes(const QString& ACurrency) const
{
    QString notes = ShopsCurrencyNote(FShops, ACurrency);
    QStringList unreached;
    for (const TShopTotals& shop : FShops)
        if (!shop.Reached())
            unreached.append(tr("%1 (%2)").arg(shop.Name, shop.Failure.section(QLatin1Char('\n'), 0, 0)));
    if (!unreached.isEmpty())
        notes += QLatin1Char(' ') + tr("Not reached, left out of the sums: %1.").arg(unreached.join(QStringLiteral("; ")));
    return notes;
}

// The dialog edits a list read afresh from the database, not FOthers. Cancelling saves nothing and
// emits nothing. The same key file serves for reading and saving, so the list can be read back
// later.
void TShopsSummary::btnOtherShopsClick()
{
    const QString keyFile = FShop.ShopFile(QStringLiteral(".key"));
    TfOtherShops dialog(LoadOtherShops(FShop.dbDialnook, keyFile), this);
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted)
        return;
    SaveOtherShops(FShop.dbDialnook, dialog.Shops(), keyFile);
    emit otherShopsChanged();
}
