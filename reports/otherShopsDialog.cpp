#include "reports/otherShopsDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

TfOtherShops::TfOtherShops(const QList<TOtherShop>& AShops, QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("TfOtherShops"));
    setWindowTitle(tr("Other shops"));
    setFont(QFont(QStringLiteral("Verdana")));
    auto* lbShops = new QLabel(tr("The shops summed beside this one, each read from its database by its dbname"
                                  " (server:/path/shop.fdb, or a restored backup's file); nothing is written to them."),
                               this);
    lbShops->setWordWrap(true);
    grShops = new QTableWidget(0, 2, this);
    grShops->setAccessibleName(tr("Other shops"));
    grShops->setHorizontalHeaderLabels({tr("Shop"), tr("Dbname")});
    grShops->horizontalHeader()->setStretchLastSection(true);
    grShops->setColumnWidth(0, 160);
    for (const TOtherShop& shop : AShops) {
        const int row = grShops->rowCount();
        grShops->insertRow(row);
        grShops->setItem(row, 0, new QTableWidgetItem(shop.Name));
        grShops->setItem(row, 1, new QTableWidgetItem(shop.DbName));
    }
    btnAdd = new QPushButton(tr("&Add"), this);
    btnRemove = new QPushButton(tr("&Remove"), this);
    connect(btnAdd, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAddClick(); }); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnRemoveClick(); }); });
    auto* buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setDefault(true);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(btnOk, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(btnAdd);
    rowButtons->addWidget(btnRemove);
    rowButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbShops);
    layout->addWidget(grShops, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(buttons);
    resize(620, 360);
}

QList<TOtherShop> TfOtherShops::Shops() const
{
    QList<TOtherShop> shops;
    const auto text = [this](int ARow, int AColumn) {
        const QTableWidgetItem* item = grShops->item(ARow, AColumn);
        return item ? item->text().trimmed() : QString();
    };
    for (int row = 0; row < grShops->rowCount(); ++row)
        shops.append({text(row, 0), text(row, 1)});
    return shops;
}

void TfOtherShops::btnAddClick()
{
    const int row = grShops->rowCount();
    grShops->insertRow(row);
    grShops->setItem(row, 0, new QTableWidgetItem);
    grShops->setItem(row, 1, new QTableWidgetItem);
    grShops->setCurrentCell(row, 0);
    grShops->editItem(grShops->item(row, 0));
}

void TfOtherShops::btnRemoveClick()
{
    if (grShops->currentRow() >= 0)
        grShops->removeRow(grShops->currentRow());
}

void TfOtherShops::btnOkClick()
{
    QSet<QString> names;
    const QList<TOtherShop> shops = Shops();
    for (int row = 0; row < shops.size(); ++row) {
        const TOtherShop& shop = shops[row];
        QString problem;
        if (shop.Name.isEmpty() || shop.DbName.isEmpty())
            problem = tr("Row %1: give the shop a name and the dbname of its database.").arg(row + 1);
        else if (names.contains(shop.Name.toCaseFolded()))
            problem = tr("Row %1: another shop is called %2; give each a name of its own.").arg(row + 1).arg(shop.Name);
        if (!problem.isEmpty()) {
            ui::MessageBoxes::warning(problem);
            grShops->setCurrentCell(row, shop.Name.isEmpty() || names.contains(shop.Name.toCaseFolded()) ? 0 : 1);
            return;
        }
        names.insert(shop.Name.toCaseFolded());
    }
    accept();
}
