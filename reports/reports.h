#pragma once

#include "history/PeriodPicker.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "reports/ReportChart.h"
#include "reports/ReportPeriod.h"
#include "reports/SummaryColumns.h"

#include <QWidget>
#include <QList>
#include <array>
#include <memory>
#include <utility>

class QAction;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextDocument;
class TShop;
class TShopsSummary;

namespace ui {
class DataSource;
class Grid;
class GridView;
}

// What the shop took in a period: the shifts, days, booths, destinations and hours of
// the sessions stopped in it, each a grid with its totals and a chart, printed or saved
// as a PDF. An MDI child created by the main window's command, at most one at a time;
// fReports points at it until it is destroyed. It never changes the database.
class TfReports : public QWidget
{
    Q_OBJECT
public:
    explicit TfReports(TShop& shop, QWidget* parent = nullptr);
    ~TfReports() override;

    // False when the first summary could not be read: the failure has been shown and
    // the window must not be shown.
    bool Opened() const { return FOpened; }

    db::DataSet& Summary(TSummaryKind AKind);
    ui::GridView& View(TSummaryKind AKind);
    TSummaryKind ShownSummary() const;
    // The owner's view across shops, administrators only: its tab follows the summaries'.
    TShopsSummary* ShopsSummary() const { return FShopsSummary; }
    bool ShopsShown() const;
    // Other shops are listed: every summary sets each shop's rows side by side, in the
    // currency chosen in cbShopsCurrency.
    bool AcrossShops() const;
    void ShowSummary(TSummaryKind AKind);
    TReportPeriod Period() const;
    bool ShowsLocal() const;
    TChartData ShownChart();
    // The shown summary as printed: heading, table with totals, chart.
    void BuildDocument(QTextDocument& ADocument);

    QComboBox* cbPeriod = nullptr;
    TPeriodPicker Days;
    QPushButton* btnRefresh = nullptr;
    QLabel* lbCurrencyLegend = nullptr;
    QRadioButton* rbEuro = nullptr;
    QRadioButton* rbLocal = nullptr;
    QLabel* lbShopsCurrency = nullptr;
    QComboBox* cbShopsCurrency = nullptr;   // across shops only
    QLabel* lbShopsNotes = nullptr;          // across shops: the currency and the shops left out
    ui::Grid* grReports = nullptr;
    QChartView* chvChart = nullptr;
    QAction* aPrint = nullptr;
    QAction* aSaveAsPdf = nullptr;
    QAction* aShiftReport = nullptr;         // the Cash summary's
    QAction* aRebuildSummaries = nullptr;   // administrators only
    QAction* aClose = nullptr;

    void btnRefreshClick();
    void cbPeriodChange();
    void SelectCurrency();
    void cbShopsCurrencyChange();
    void WMSettingsChanged();
    void WMDatabaseEvent(qintptr AWParam);
    void aPrintExecute();
    void aSaveAsPdfExecute();
    void aShiftReportExecute();
    void aRebuildSummariesExecute();
    void aCloseExecute();

protected:
    bool event(QEvent* AEvent) override;

private:
    struct TSummary
    {
        std::unique_ptr<db::DataSet> Rows;
        ui::DataSource* Source = nullptr;
        ui::GridView* View = nullptr;
        QList<TSummaryColumn> Columns;
        bool Stale = true;
    };

    void CreateActions();
    void CreateFilterPanel(QWidget* APanel);
    void CreateSummaries();
    void FormCreate();
    void Load(TSummaryKind AKind);
    void LoadShops();
    void LoadShown();
    void DrawChart();
    void DatesEdited();
    void ShowDates(const TReportPeriod& APeriod);
    QString CurrencyName() const;
    QStringList CashCurrencies() const;
    QString CashCurrencyText() const;
    void ShowCurrencyChoice();
    QString FileStem() const;

    TShop& FShop;
    // The summaries are read on an attachment of their own, so that stopping a long
    // report stops nothing else the counter does meanwhile.
    db::Database dbReports;
    TSummaryScope FScope;
    std::array<TSummary, std::size(AllSummaries)> FSummaries;
    TShopsSummary* FShopsSummary = nullptr;
    bool FShopsStale = true;
    bool FOpened = false;
    bool FReading = false;
    QList<std::pair<int, qintptr>> FHeldMessages;
};

extern TfReports* fReports;
