#pragma once

#include "platform/db/DataSet.h"
#include "reports/ReportPeriod.h"
#include "reports/ShopTotals.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TShop;

namespace ui {
class DataSource;
class GridView;
}

// The owner's view across shops, a tab of the reports window: a row per shop (this one
// and the other shops listed) with its takings of the period, their sum below, in one
// currency the owner chooses; a shop not reached is named under the grid and counts in
// no sum. Every shop is read only.
class TShopsSummary : public QWidget
{
    Q_OBJECT
public:
    TShopsSummary(TShop& AShop, db::Database& AReports, QWidget* AParent = nullptr);
    ~TShopsSummary() override;

    // Reads every shop's figures of the period behind a progress window.
    void Load(const TReportPeriod& APeriod);
    const QList<TShopTotals>& Shops() const { return FShops; }
    // What a printed report says under its heading: the currency and the shops left out.
    QString Notes() const;

    ui::GridView* grShops = nullptr;
    QComboBox* cbCurrency = nullptr;
    QPushButton* btnOtherShops = nullptr;
    QLabel* lbNotes = nullptr;

    void btnOtherShopsClick();
    void SelectCurrency();

private:
    QString OwnName() const;

    TShop& FShop;
    db::Database& FReports;
    db::DataSet dsetShops;
    ui::DataSource* dsourceShops = nullptr;
    QList<TShopTotals> FShops;
    TReportPeriod FPeriod;
};
