#pragma once

#include "platform/db/DataSet.h"
#include "reports/ReportPeriod.h"
#include "reports/ShopTotals.h"

#include <QWidget>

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
// no sum. Every shop is read only. The shops it reads are those every other summary
// sets side by side.
class TShopsSummary : public QWidget
{
    Q_OBJECT
public:
    TShopsSummary(TShop& AShop, db::Database& AReports, QWidget* AParent = nullptr);
    ~TShopsSummary() override;

    // Reads the list of other shops.
    void LoadOthers();
    // Reads every shop's figures of the period behind a progress window.
    void Load(const TReportPeriod& APeriod);
    const QList<TOtherShop>& Others() const { return FOthers; }
    // This shop first, then Others() in their order; a summary read across them marks a
    // shop it could not read.
    QList<TShopTotals>& Shops() { return FShops; }
    // The rows in ACurrency.
    void Show(const QString& ACurrency);
    // What a printed report says under its heading: the currency and the shops left out.
    QString Notes(const QString& ACurrency) const;

    ui::GridView* grShops = nullptr;
    QPushButton* btnOtherShops = nullptr;
    QLabel* lbNotes = nullptr;

    void btnOtherShopsClick();

signals:
    // The owner changed the list: every summary is read again.
    void otherShopsChanged();

private:
    QString OwnName() const;

    TShop& FShop;
    db::Database& FReports;
    db::DataSet dsetShops;
    ui::DataSource* dsourceShops = nullptr;
    QList<TOtherShop> FOthers;
    QList<TShopTotals> FShops;
};
