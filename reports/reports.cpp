/*
 * Shows a shop's takings for a chosen period as a set of tabbed grids with a chart, and turns the
 * tab in view into a printed or PDF report. A refresh marks every summary stale, and LoadShown
 * then reads the one in view, picks its currency fields and redraws what depends on them. The
 * other tabs are read when they are turned to. Queries run under a progress window on a separate
 * attachment, and notices arriving meanwhile are held back until the rows are whole.
 * Administrators also get a Shops tab; once other shops are listed there, each summary is read
 * across all of them.
 */
#include "reports/reports.h"

#include "platform/db/DatabaseError.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgressWindow.h"
#include "reports/AcrossShops.h"
#include "reports/AmountField.h"
#include "reports/ReportDocument.h"
#include "reports/ReportFiles.h"
#include "reports/ReportOutput.h"
#include "reports/ReportSummaries.h"
#include "reports/ShiftReportDialog.h"
#include "reports/ShopsSummary.h"
#include "reports/SummaryRange.h"
#include "shop/Operator.h"
#include "shop/counterCurrency.h"
#include "shop/displayCurrency.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QAction>
#include <QChartView>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QScopeGuard>
#include <QFontMetrics>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <utility>

TfReports* fReports = nullptr;

namespace {

// The report's picture is drawn at this fixed size, so it does not depend on how large the chart
// is in the window.
const QSize PrintedChartSize(1000, 380);

// The same number finds a summary in FSummaries and its tab in the grid. ShownSummary goes the
// other way through AllSummaries, so that list must hold the kinds in the order of their values,
// starting at zero.
int IndexOf(TSummaryKind AKind)
{
    return static_cast<int>(AKind);
}

} // namespace

// The order of steps matters: FScope is settled first because the actions and the summaries' SQL
// and columns depend on it, and FormCreate comes last because its first read touches the grid, the
// chart and the notes label.
TfReports::TfReports(TShop& shop, QWidget* parent) : QWidget(parent), FShop(shop)
{
    fReports = this;
    setObjectName(QStringLiteral("TfReports"));
    setWindowTitle(tr("Reports"));
    setFont(QFont(QStringLiteral("Verdana")));
    // With no operator logged in this is false, so the window falls back to the narrow scope of
    // one operator's own sessions.
    FScope.WithPurchasing = shop.CurrentOperator && shop.CurrentOperator->IsAdmin;
    FScope.OwnSessionsOnly = !FScope.WithPurchasing;

    CreateActions();
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Reports"), this);
    toolBar->addGroup({aPrint, aSaveAsPdf, aShiftReport});
    if (FScope.WithPurchasing)
        toolBar->addGroup({aRebuildSummaries});
    toolBar->addAtRightEnd({aClose});
    auto* pnlFilter = new QWidget(this);
    CreateFilterPanel(pnlFilter);
    CreateSummaries();
    chvChart = new QChartView(this);
    chvChart->setAccessibleName(tr("Chart"));
    chvChart->setRenderHint(QPainter::Antialiasing);
    // Below this the chart's title and legend leave its bars no room; above it, in a small
    // window, the room goes to the grid's rows.
    chvChart->setMinimumHeight(200);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grReports);
    splitter->addWidget(chvChart);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 300});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(pnlFilter);
    lbShopsNotes = new QLabel(this);
    lbShopsNotes->setWordWrap(true);
    lbShopsNotes->setContentsMargins(6, 0, 6, 4);
    lbShopsNotes->setVisible(false);
    layout->addWidget(lbShopsNotes);
    layout->addWidget(splitter, 1);

    // From here on the widgets may be used freely: reading hides or shows the chart and the notes,
    // which did not exist while CreateSummaries ran.
    FormCreate();
}

// The data sets are members and go right after this body, while the sources and views are child
// widgets and objects that go later with the QWidget base. Whatever still points at the rows must
// therefore be let loose here.
TfReports::~TfReports()
{
    // Its rows are read on the reports' attachment, which goes before the child widgets.
    delete FShopsSummary;
    // The grids let go of the rows before the data sets are destroyed.
    for (TSummary& summary : FSummaries)
        summary.Source->setDataSet(nullptr);
    // The pointer is cleared only if it still means this window, so a later window that has taken
    // it over keeps it.
    if (fReports == this)
        fReports = nullptr;
}

void TfReports::CreateActions()
{
    // Makes one action and stores it through the reference. The connection copies the handler's
    // member pointer, since the lambda's own arguments are gone by the time the action is
    // triggered.
    auto action = [this](QAction*& target, const QString& caption, const QString& icon, QStyle::StandardPixmap fallback,
                         void (TfReports::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), caption, this);
        target->setProperty("category", QStringLiteral("Reports"));
        connect(target, &QAction::triggered, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    action(aPrint, tr("&Print"), QStringLiteral("document-print"), QStyle::SP_FileDialogDetailedView,
           &TfReports::aPrintExecute);
    action(aSaveAsPdf, tr("Save as P&DF"), QStringLiteral("document-save-as"), QStyle::SP_DialogSaveButton,
           &TfReports::aSaveAsPdfExecute);
    action(aShiftReport, tr("S&hift report"), QStringLiteral("x-office-document"), QStyle::SP_FileDialogContentsView,
           &TfReports::aShiftReportExecute);
    action(aRebuildSummaries, tr("Re&build summaries"), QStringLiteral("view-refresh"), QStyle::SP_BrowserReload,
           &TfReports::aRebuildSummariesExecute);
    // The action is made for everyone, so the pointer is valid in either scope; an ordinary
    // operator just does not see it, and its handler checks the scope again.
    aRebuildSummaries->setVisible(FScope.WithPurchasing);
    action(aClose, tr("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton, &TfReports::aCloseExecute);
}

void TfReports::CreateFilterPanel(QWidget* APanel)
{
    cbPeriod = new QComboBox(APanel);
    // The items must stand in the order of TReportPeriod::TKind, because the current index is cast
    // straight to that type and DatesEdited uses the kind as an index.
    cbPeriod->addItems({tr("Today"), tr("Yesterday"), tr("This week"), tr("This month"), tr("Dates")});
    auto* lbPeriod = new QLabel(tr("&Period:"), APanel);
    lbPeriod->setBuddy(cbPeriod);
    Days = TPeriodPicker::Create(APanel);
    btnRefresh = new QPushButton(tr("Refresh"), APanel);
    btnRefresh->setFlat(true);
    lbCurrencyLegend = new QLabel(tr("Show prices in:"), APanel);
    rbEuro = new QRadioButton(tr("EUR"), APanel);
    rbLocal = new QRadioButton(tr("Local"), APanel);
    // The two buttons exclude each other because they share a parent, so checking one is enough to
    // clear the other.
    rbEuro->setChecked(true);
    cbShopsCurrency = new QComboBox(APanel);
    lbShopsCurrency = new QLabel(tr("Sum in:"), APanel);
    lbShopsCurrency->setBuddy(cbShopsCurrency);
    lbShopsCurrency->setVisible(false);
    cbShopsCurrency->setVisible(false);

    auto* layout = new QHBoxLayout(APanel);
    for (QWidget* control : std::initializer_list<QWidget*>{lbPeriod, cbPeriod, Days.lbFrom, Days.edStartDate, Days.lbTo, Days.edStopDate,
                                                            btnRefresh})
        layout->addWidget(control);
    layout->addStretch();
    layout->addWidget(lbCurrencyLegend);
    layout->addWidget(rbEuro);
    layout->addWidget(rbLocal);
    layout->addWidget(lbShopsCurrency);
    layout->addWidget(cbShopsCurrency);

    // The combo boxes are heard through activated, which Qt sends for a user's choice and not for
    // setCurrentIndex. Refilling the currencies or switching the period to Dates from code thus
    // starts no read.
    connect(cbShopsCurrency, &QComboBox::activated, this, [this] { ui::guarded([this] { cbShopsCurrencyChange(); }); });
    connect(cbPeriod, &QComboBox::activated, this, [this] { ui::guarded([this] { cbPeriodChange(); }); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnRefreshClick(); }); });
    // This signal also comes when a date is set from code, which is why ShowDates blocks it.
    for (QDateEdit* edit : {Days.edStartDate, Days.edStopDate})
        connect(edit, &QDateEdit::userDateChanged, this, [this] { DatesEdited(); });
    // Listening to clicked gives one call per choice, where toggled would come from both buttons,
    // and leaves out the setChecked in WMSettingsChanged.
    for (QRadioButton* choice : {rbEuro, rbLocal})
        connect(choice, &QRadioButton::clicked, this, [this] { ui::guarded([this] { SelectCurrency(); }); });
}

// Builds a data set, source and view for each kind, without reading anything: each summary starts
// out stale and gets its rows in Load.
void TfReports::CreateSummaries()
{
    grReports = new ui::Grid(this);
    grReports->setFont(QFont(QStringLiteral("Verdana")));
    for (TSummaryKind kind : AllSummaries) {
        TSummary& summary = FSummaries[IndexOf(kind)];
        summary.Rows = std::make_unique<db::DataSet>(dbReports);
        // This name is shown to the user in the message FormCreate gives when the first read
        // fails.
        summary.Rows->setObjectName(QStringLiteral("dset") + SummaryCaption(kind));
        summary.Rows->setReadTransaction(dbReports.defaultTransaction());
        summary.Rows->setSelectSql(SummarySql(kind, FScope));
        summary.Source = new ui::DataSource(summary.Rows.get(), this);
        summary.View = new ui::GridView;
        summary.View->setDataSource(summary.Source);
        summary.Columns = SummaryColumns(kind, FScope);
        // The shop's column goes last, so each column keeps its place; across shops it is
        // shown first.
        if (FScope.WithPurchasing)
            summary.Columns.append(ShopNameColumn());
        for (const TSummaryColumn& column : summary.Columns)
            summary.View->addColumn(column.Column);
        if (FScope.WithPurchasing) {
            summary.View->setColumnVisible(summary.Columns.size() - 1, false);
            // Moving the section changes only where the column is seen. Its logical number stays
            // the last, so an index into Columns still addresses the same column of the view.
            summary.View->tableView()->horizontalHeader()->moveSection(summary.Columns.size() - 1, 0);
        }
        summary.View->setFooterVisible(true);
        summary.View->setColumnsFitted(true);
        grReports->addLevel(summary.View, SummaryCaption(kind));
    }
    if (FScope.WithPurchasing) {
        // FShopsSummary exists in the administrators' scope alone; elsewhere it stays null, and
        // ShopsShown, AcrossShops and LoadShops all test for that.
        FShopsSummary = new TShopsSummary(FShop, dbReports, this);
        grReports->addLevel(FShopsSummary, tr("Shops"));
        // A changed list of shops alters the SQL of every summary, so all of them have to be read
        // again and not just the Shops tab.
        connect(FShopsSummary, &TShopsSummary::otherShopsChanged, this, [this] { btnRefreshClick(); });
    }
    // Connected after the tabs are added, so that no change of tab during the setup can call
    // LoadShown before the chart and the notes label are made.
    connect(grReports, &ui::Grid::activeLevelChanged, this, [this] { ui::guarded([this] { LoadShown(); }); });
}

// Runs the first read and records whether it worked. FOpened is set after the refresh, so an
// exception from connecting or reading leaves it false. A read the user cancels returns normally
// and still counts as opened.
void TfReports::FormCreate()
{
    // Both days are today, to agree with the first entry of cbPeriod, which is current from the
    // start.
    ShowDates({QDate::currentDate(), QDate::currentDate()});
    WMSettingsChanged();
    try {
        // The attachment goes to the same database as the shop's own connection and has to be set
        // before opening.
        dbReports.setConnectionOf(FShop.dbDialnook);
        dbReports.open();
        btnRefreshClick();
        FOpened = true;
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The report could not be read from the database. Check that the database server is"
                                   " running, then open the window again."),
                                QStringLiteral("Oops! %1.Open\r\n%2")
                                    .arg(Summary(ShownSummary()).objectName(), QString::fromUtf8(failure.what())));
    }
}

db::DataSet& TfReports::Summary(TSummaryKind AKind)
{
    return *FSummaries[IndexOf(AKind)].Rows;
}

ui::GridView& TfReports::View(TSummaryKind AKind)
{
    return *FSummaries[IndexOf(AKind)].View;
}

// The level is held within the summaries. With n kinds, the Shops tab is level n and comes out as
// the last kind, n - 1, so code that must tell them apart asks ShopsShown first.
TSummaryKind TfReports::ShownSummary() const
{
    return AllSummaries[qBound(0, grReports->activeLevel(), int(std::size(AllSummaries)) - 1)];
}

void TfReports::ShowSummary(TSummaryKind AKind)
{
    // The read hangs on a change of tab; for the tab already in view there is none, so it is
    // loaded directly.
    if (grReports->activeLevel() == IndexOf(AKind))
        LoadShown();
    else
        grReports->setActiveLevel(IndexOf(AKind));   // the tab's change reads it
}

TReportPeriod TfReports::Period() const
{
    return {Days.edStartDate->date(), Days.edStopDate->date()};
}

bool TfReports::ShowsLocal() const
{
    // Without options the rate counts as 1.0.
    return ShowLocalAmounts(FShop.OptionsContainer ? FShop.OptionsContainer->ExchangeRate : 1.0, rbLocal->isChecked());
}

QString TfReports::CurrencyName() const
{
    // The local button's text is the currency code itself, put there by WMSettingsChanged.
    return ShowsLocal() ? rbLocal->text() : rbEuro->text();
}

void TfReports::cbPeriodChange()
{
    const auto kind = static_cast<TReportPeriod::TKind>(cbPeriod->currentIndex());
    // Choosing Dates reads nothing yet: the user still has to set the days and press Refresh.
    if (kind == TReportPeriod::Dates)
        return;
    btnRefreshClick();
}

void TfReports::ShowDates(const TReportPeriod& APeriod)
{
    // Without the blockers setting a day would reach DatesEdited, and a choice such as This month
    // would jump to Dates at once and no longer move on with the calendar.
    const QSignalBlocker quietStart(Days.edStartDate);
    const QSignalBlocker quietStop(Days.edStopDate);
    Days.edStartDate->setDate(APeriod.From);
    Days.edStopDate->setDate(APeriod.To);
}

void TfReports::DatesEdited()
{
    cbPeriod->setCurrentIndex(TReportPeriod::Dates);
}

void TfReports::btnRefreshClick()
{
    // A named period is read again as of now, so a window left open overnight shows
    // the new day.
    const auto kind = static_cast<TReportPeriod::TKind>(cbPeriod->currentIndex());
    // Days that are not accepted stop the refresh before anything is marked stale, so the rows
    // shown stay as they were.
    if (kind == TReportPeriod::Dates && !Days.Accepted())
        return;
    if (kind != TReportPeriod::Dates)
        ShowDates(TReportPeriod::Of(kind, QDate::currentDate(), QLocale().firstDayOfWeek()));
    // All are marked but LoadShown reads just the one in view; each of the others pays for its own
    // select when its tab is opened.
    for (TSummary& summary : FSummaries)
        summary.Stale = true;
    FShopsStale = true;
    LoadShown();
}

bool TfReports::ShopsShown() const
{
    // The null test comes first so that a missing Shops view cannot match a grid with no active
    // view.
    return FShopsSummary && grReports->activeView() == FShopsSummary;
}

bool TfReports::AcrossShops() const
{
    return FShopsSummary && !FShopsSummary->Others().isEmpty();
}

// The shops and their currencies are read once a period, before any summary across them
// and for the Shops tab.
void TfReports::LoadShops()
{
    if (!FShopsSummary || !FShopsStale)
        return;
    // AcrossShops answers from this list, so it is loaded before the test below. When that test
    // returns early FShopsStale stays set, and turning to the Shops tab later still reads the
    // figures.
    FShopsSummary->LoadOthers();
    // A shop alone reads its figures for the Shops tab only.
    if (!AcrossShops() && !ShopsShown())
        return;
    FShopsSummary->Load(Period());
    FShopsStale = false;
    // The user's currency is kept over the refill. If it is no longer among the shops' currencies,
    // findText gives -1 and qMax turns that into 0, the first entry.
    const QString chosen = cbShopsCurrency->currentText();
    cbShopsCurrency->clear();
    cbShopsCurrency->addItems(ShopsCurrencies(FShopsSummary->Shops()));
    cbShopsCurrency->setCurrentIndex(qMax(0, cbShopsCurrency->findText(chosen)));
}

void TfReports::LoadShown()
{
    // Comes first because everything below depends on whether other shops are listed, and a read
    // across them needs their figures and the currency chosen.
    LoadShops();
    // A chart over several shops' rows would draw one shop's booth or day over another's.
    chvChart->setVisible(!ShopsShown() && !AcrossShops());
    if (ShopsShown()) {
        ShowCurrencyChoice();
        FShopsSummary->Show(cbShopsCurrency->currentText());
        return;
    }
    // The rows are read before SelectCurrency draws the chart from them, and ShowCurrencyChoice
    // follows because the Cash legend and footer depend on the currency codes in those rows.
    Load(ShownSummary());
    SelectCurrency();
    ShowCurrencyChoice();
}

// Across shops the amounts are converted as they are read: another currency is another read.
void TfReports::cbShopsCurrencyChange()
{
    // The shops' own figures are not marked: they serve any currency, and the Shops tab is simply
    // shown again in the new one.
    for (TSummary& summary : FSummaries)
        summary.Stale = true;
    LoadShown();
}

// The counter's money is in the currency each payment and deposit was counted in,
// whichever the calls are shown in: the Cash summary names it instead of offering the
// choice. Sums over rows of several currencies would add one to another: none is shown.
QStringList TfReports::CashCurrencies() const
{
    // Gathers the distinct codes in the order they first appear: rows in EUR, USD and EUR give
    // EUR, USD. Rows not yet opened give an empty list, which happens when the controls are first
    // set up.
    QStringList codes;
    const db::DataSet& rows = *FSummaries[IndexOf(TSummaryKind::Cash)].Rows;
    for (int row = 0; rows.isActive() && row < rows.rowCount(); ++row)
        if (const QString code = rows.value(row, QStringLiteral("CURRENCY_CODE")).toString(); !codes.contains(code))
            codes.append(code);
    return codes;
}

QString TfReports::CashCurrencyText() const
{
    const QStringList codes = CashCurrencies();
    if (codes.size() > 1)
        return tr("Amounts in the currency of each row");
    // With no rows to name a currency, the one the counter is set to is named instead.
    return tr("Amounts in %1").arg(CurrencyShown(codes.isEmpty() ? CounterCurrencyCode(*FShop.OptionsContainer)
                                                                 : codes.constFirst()));
}

// Fits the currency controls, the shift report action, the Cash footer and the notes to the tab in
// view. It must run again after each read, since the rows and the list of shops decide the
// outcome.
void TfReports::ShowCurrencyChoice()
{
    const TOptionsContainer* options = FShop.OptionsContainer.get();
    const bool hasLocal = options && LocalCurrencyOffered(options->ExchangeRate);
    const bool across = AcrossShops() || ShopsShown();
    // The test for shops stands first because ShownSummary names a summary even while the Shops
    // tab is open.
    const bool cash = !across && ShownSummary() == TSummaryKind::Cash;
    rbEuro->setVisible(hasLocal && !cash && !across);
    rbLocal->setVisible(hasLocal && !cash && !across);
    lbCurrencyLegend->setVisible((hasLocal || cash) && !across);
    lbCurrencyLegend->setText(cash && options ? CashCurrencyText() : tr("Show prices in:"));
    lbShopsCurrency->setVisible(across);
    cbShopsCurrency->setVisible(across);
    // A shift's report is this shop's, from its Cash summary.
    aShiftReport->setEnabled(cash);
    // Across shops the counter's money is all in the currency chosen.
    View(TSummaryKind::Cash).setFooterVisible(AcrossShops() || CashCurrencies().size() <= 1);
    // The Shops tab says it under its own grid.
    lbShopsNotes->setVisible(AcrossShops() && !ShopsShown());
    // isVisibleTo asks whether the label would show once the window does. Plain isVisible would be
    // false during the first read, when the window is still hidden, and the notes would stay
    // blank.
    if (lbShopsNotes->isVisibleTo(this))
        lbShopsNotes->setText(FShopsSummary->Notes(cbShopsCurrency->currentText()));
}

// Only the summary in view is read; the others when their tab is chosen, so a change
// of period or a stored call costs one grouped select.
void TfReports::Load(TSummaryKind AKind)
{
    // Reads one summary if it is stale. Stale is cleared on the last line alone, so a read that
    // fails or is cancelled is tried again the next time this tab is loaded.
    TSummary& summary = FSummaries[IndexOf(AKind)];
    if (!summary.Stale)
        return;
    const TReportPeriod period = Period();
    db::DataSet& rows = *summary.Rows;
    // The grid lets go of the rows while the worker reads them, and shows them after.
    summary.Source->setDataSet(nullptr);
    // A guard puts the rows back on every way out, a cancelled read and an exception included.
    const auto shown = qScopeGuard([&summary] { summary.Source->setDataSet(summary.Rows.get()); });
    rows.close();
    const bool across = AcrossShops();
    // The SQL is set anew at each read because shops may have been added or removed since the last
    // one.
    rows.setSelectSql(across ? AcrossShopsSql(AKind, FScope) : SummarySql(AKind, FScope));
    const TSummaryRange range = TSummaryRange::Of(period.StartDate(), period.StopDate());
    range.Bind(rows);
    // The parameter belongs to the narrow scope, which has no Shops view and so is never read
    // across shops. With no operator the id is 0.
    if (FScope.OwnSessionsOnly)
        rows.setParam(QStringLiteral("AOperatorID"), FShop.CurrentOperator ? FShop.CurrentOperator->OperatorId : 0);
    // Stopping a select changes nothing: the summary is then read at the next refresh.
    ui::ProgressWindow progress(tr("Reading the %1 summary…").arg(SummaryCaption(AKind)),
                                ui::ProgressWindow::WithCancel, this);
    // Cancelling acts on the reports' attachment, so the shop's own connection carries on
    // undisturbed.
    connect(&progress, &ui::ProgressWindow::cancelRequested, this,
            [this] { ui::guarded([this] { dbReports.cancelOperation(); }); });
    FReading = true;
    // This guard runs before the one that gives the grid its rows back. The held notices are
    // therefore posted and not handled on the spot: they arrive once Load has returned and the
    // grid is whole again.
    const auto read = qScopeGuard([this] {
        FReading = false;
        for (const auto& [message, wParam] : std::exchange(FHeldMessages, {}))
            QCoreApplication::postEvent(this, new ui::MessageEvent(message, wParam, 0));
    });
    db::DataSet::Ahead ahead;
    // The read works on a copy of the shops and takes the currency beforehand, so the worker
    // touches neither the shared list nor a widget. A cancelled read leaves the list as it was.
    QList<TShopTotals> shops = across ? FShopsSummary->Shops() : QList<TShopTotals>();
    const QString currency = cbShopsCurrency->currentText();
    try {
        if (across)
            progress.run([&] {
                ahead = ReadAcrossShops(AKind, FScope, range, dbReports, FShopsSummary->Others(), shops, currency);
            });
        else
            progress.run([&rows] { rows.open(); });
    } catch (const db::DatabaseError&) {
        // A cancelled select ends in a database error too; that one is swallowed, and an error the
        // user did not ask for goes on to the caller.
        if (!progress.cancelled())
            throw;
    }
    // Also reached when the select finished before the cancel took hold: its rows are dropped, so
    // a cancelled read ends the same way in both cases.
    if (progress.cancelled()) {
        rows.close();
        return;
    }
    if (across) {
        // A shop that failed now is left out of every sum from here on, and named.
        FShopsSummary->Shops() = shops;
        // The rows gathered across the shops are handed to the data set here, after the worker is
        // done, instead of being selected by it.
        rows.open(std::move(ahead));
    }
    summary.Stale = false;
}

// Points each money column at the field for the chosen currency. Away from other shops the rows
// already hold both amounts, so switching between euro and local needs no new read.
void TfReports::SelectCurrency()
{
    const bool local = ShowsLocal();
    const bool across = AcrossShops();
    // Across shops the money is summed in the currency chosen for the sums.
    const QString currency = across ? cbShopsCurrency->currentText()
                                    : CurrencyShown(local && FShop.OptionsContainer ? FShop.OptionsContainer->CurrencyCode
                                                                                    : QStringLiteral("EUR"));
    for (TSummary& summary : FSummaries)
        for (int column = 0; column < summary.Columns.size(); ++column) {
            // Fields and captions are worked out from this unchanged description, so switching
            // does not pile up: Amount becomes "Amount, EUR" and then "Amount, USD", not "Amount,
            // EUR, USD".
            const TSummaryColumn& shown = summary.Columns[column];
            // The order of the cases decides. A column with both a summed and an amount field
            // takes the summed one across shops and the euro or local one otherwise; a column with
            // just a summed field goes back to its own field when the shop is alone again.
            if (across && !shown.Summed.isEmpty())
                summary.View->setColumnField(column, shown.Summed);
            else if (!shown.Amount.isEmpty())
                summary.View->setColumnField(column, CurrencyField(shown.Amount, local));
            else if (!shown.Summed.isEmpty())
                summary.View->setColumnField(column, shown.Column.field);
            else if (shown.Column.name == QLatin1String("colShop"))
                summary.View->setColumnVisible(column, across);
            // Money names the currency it is in where it is read (a share is no money).
            if (!shown.Amount.isEmpty() && shown.Column.display == ui::Display::Money)
                summary.View->setColumnCaption(column, tr("%1, %2").arg(shown.Column.caption, currency));
        }
    // Across shops the chart is hidden, so it is not drawn.
    if (!across)
        DrawChart();
}

void TfReports::WMSettingsChanged()
{
    const TOptionsContainer* options = FShop.OptionsContainer.get();
    rbLocal->setText(options ? options->CurrencyCode : QString());
    // If the local currency is no longer offered its button disappears, so the choice must fall
    // back to euro and not stay on a hidden button.
    if (!options || !LocalCurrencyOffered(options->ExchangeRate))
        rbEuro->setChecked(true);
    ShowCurrencyChoice();
    SelectCurrency();
}

void TfReports::WMDatabaseEvent(qintptr AWParam)
{
    // Other database events do not touch the calls these figures are made from.
    if (AWParam != CHANGED_CALLS_PARAM)
        return;
    for (TSummary& summary : FSummaries)
        summary.Stale = true;
    LoadShown();
}

bool TfReports::event(QEvent* AEvent)
{
    if (AEvent->type() == ui::MessageEvent::eventType()) {
        const auto* message = static_cast<ui::MessageEvent*>(AEvent);
        // A notice that comes while a summary is read (the progress window keeps the
        // events going) would read or redraw the rows the worker is filling: it waits.
        if (FReading) {
            // The message's values are kept, not the event, because Qt deletes a posted event once
            // it has been delivered.
            FHeldMessages.append({message->message(), message->wParam()});
            return true;
        }
        ui::guarded([this, message] {
            if (message->message() == WM_DATABASE_EVENT)
                WMDatabaseEvent(message->wParam());
            else if (message->message() == WM_CURRENCY_CHANGED)
                WMSettingsChanged();
        });
        // A message that matches neither notice is taken as handled as well.
        return true;
    }
    return QWidget::event(AEvent);
}

namespace {

// What a chart takes besides its bars: its title, the value axis and the margins.
constexpr int ChartFrameHeight = 110;

} // namespace

TChartData TfReports::ShownChart()
{
    return TChartData::Of(ShownSummary(), Summary(ShownSummary()), ShowsLocal(), CurrencyName());
}

void TfReports::DrawChart()
{
    const TChartData data = ShownChart();
    // setChart takes over the new chart and releases the old one to the caller, so the old one is
    // deleted here, after the view has let go of it.
    QChart* previous = chvChart->chart();
    chvChart->setChart(CreateReportChart(data));
    delete previous;
    // Names beside their bars need a line each, or the chart shortens every one to "…".
    const int line = QFontMetrics(chvChart->chart()->font()).height() + 6;
    // With lines of 20 pixels, 12 names need 12 * 20 + 110 = 350; 4 names would need 190 and get
    // the least height of 200.
    chvChart->setMinimumHeight(data.Horizontal ? std::max(200, int(data.Categories.size()) * line + ChartFrameHeight) : 200);
}

// Fills the document for the tab in view; printing and saving as PDF both go through here, so they
// give the same report.
void TfReports::BuildDocument(QTextDocument& ADocument)
{
    const settings::IniFile ini(FShop.ShopFile(QStringLiteral(".ini")));
    const QLocale locale;
    const TReportPeriod period = Period();
    TReportHeading heading;
    heading.CompanyName = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyName"));
    heading.CompanyAddress = ini.readString(QStringLiteral("invoice"), QStringLiteral("CompanyAddress"));
    heading.Title = tr("%1 report").arg(SummaryCaption(ShownSummary()));
    if (FScope.OwnSessionsOnly && FShop.CurrentOperator)
        heading.Title += tr(", operator %1").arg(FShop.CurrentOperator->Username);
    heading.Period = tr("Period: %1 to %2")
                         .arg(locale.toString(period.From, QLocale::ShortFormat),
                              locale.toString(period.To, QLocale::ShortFormat));
    heading.Currency = ShownSummary() == TSummaryKind::Cash ? CashCurrencyText() : tr("Amounts in %1").arg(CurrencyName());
    if (AcrossShops() || ShopsShown())
        heading.Currency = FShopsSummary->Notes(cbShopsCurrency->currentText());
    // Tested before the shops side by side, since both can hold at once and the Shops tab has a
    // grid of its own to print.
    if (ShopsShown()) {
        heading.Title = tr("Shops report");
        BuildReportDocument(ADocument, heading, *FShopsSummary->grShops, QString(), QImage());
        ADocument.setMetaInformation(QTextDocument::DocumentTitle, heading.Title);
        return;
    }
    if (AcrossShops()) {
        heading.Title = tr("%1 report, shops side by side").arg(SummaryCaption(ShownSummary()));
        BuildReportDocument(ADocument, heading, View(ShownSummary()), QString(), QImage());
        ADocument.setMetaInformation(QTextDocument::DocumentTitle, heading.Title);
        return;
    }
    // The chart is built again from the rows and drawn for the page, not copied from the window.
    const TChartData chart = ShownChart();
    BuildReportDocument(ADocument, heading, View(ShownSummary()), chart.Title, ReportChartImage(chart, PrintedChartSize));
    ADocument.setMetaInformation(QTextDocument::DocumentTitle, heading.Title);
}

void TfReports::aPrintExecute()
{
    QTextDocument document;
    BuildDocument(document);
    PreviewReport(document, FileStem() + QStringLiteral(".pdf"), this);
}

QString TfReports::FileStem() const
{
    const TReportPeriod period = Period();
    // Gives a name such as "shops-" followed by the first and last day, each as year, month and
    // day, which sorts by date and has no separators a file name could not hold.
    return QStringLiteral("%1-%2-%3")
        .arg(ShopsShown() ? QStringLiteral("shops") : SummaryCaption(ShownSummary()).toLower(), period.From.toString(Qt::ISODate), period.To.toString(Qt::ISODate));
}

// The report of the shifts the operator of the Cash summary's current row closed with a
// count that day; a day whose shift is still open has none yet.
void TfReports::aShiftReportExecute()
{
    const db::DataSet& rows = Summary(TSummaryKind::Cash);
    // The rows may be empty or have no current row even while the action is enabled, and there is
    // then no operator or day to report on.
    if (ShownSummary() != TSummaryKind::Cash || rows.isEmpty() || rows.recNo() < 0)
        return;
    const int operatorId = rows.value(QStringLiteral("OPERATOR_ID")).toInt();
    const QDate day = rows.value(QStringLiteral("WORK_DAY")).toDate();
    QList<TShiftFigures> shifts;
    // An operator may have closed several shifts on one day; each gets its own figures, and the
    // dialog shows them together.
    for (int cashUp : TShiftFigures::CashUpsClosedOn(FShop.dbDialnook, operatorId, day))
        shifts.append(TShiftFigures::OfCashUp(FShop.dbDialnook, cashUp));
    if (shifts.isEmpty()) {
        ui::MessageBoxes::information(tr("No shift of %1 was closed with a count on %2.")
                                          .arg(rows.value(QStringLiteral("USERNAME")).toString(),
                                               QLocale().toString(day, QLocale::ShortFormat)));
        return;
    }
    TfShiftReport report(FShop, shifts, this);
    ui::ModalDialogs::exec(report);
}

void TfReports::aSaveAsPdfExecute()
{
    SaveReportPdfAs(this, {tr("Save as PDF"), tr("PDF files (*.pdf)"), tr("The report is saved in %1.")}, FileStem(),
                    [this](QTextDocument& ADocument) { BuildDocument(ADocument); });
}

// The kept day summaries follow every stored stop; an administrator who doubts them
// makes them again from the calls.
void TfReports::aRebuildSummariesExecute()
{
    // Hiding the action is not relied on alone: the scope is checked again before anything is
    // rebuilt.
    if (!FScope.WithPurchasing)
        return;
    RebuildReportSummaries(FShop.dbDialnook);
    // The rows on display were read before the rebuild, so all summaries are marked stale and the
    // one in view is read again before the user is told.
    btnRefreshClick();
    ui::MessageBoxes::information(tr("The summaries were made again from the calls."));
}

void TfReports::aCloseExecute()
{
    ui::closeMdiChild(this);
}
