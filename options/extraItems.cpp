#include "options/extraItems.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MoneyEdit.h"
#include "platform/ui/NumberFormat.h"
#include "shop/checkoutTotals.h"
#include "shop/counterMoney.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum { ItemNameColumn, ItemPriceColumn, ItemVatColumn };

QString Number(double AValue)
{
    return ui::fixedText(AValue, 2);
}

} // namespace

TfExtraItems::TfExtraItems(db::Database& ADatabase, QWidget* AParent) : QDialog(AParent), FDatabase(ADatabase)
{
    setObjectName(QStringLiteral("TfExtraItems"));
    setWindowTitle(tr("Extra items"));
    grItems = new QTableWidget(0, 3, this);
    grItems->setHorizontalHeaderLabels({tr("Name"), tr("Price"), tr("VAT, %")});
    grItems->horizontalHeader()->setSectionResizeMode(ItemNameColumn, QHeaderView::Stretch);
    grItems->setAccessibleName(tr("Extra items"));
    btnAdd = new QPushButton(tr("&Add"), this);
    btnDelete = new QPushButton(tr("&Delete"), this);
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (grItems->currentRow() >= 0)
            grItems->removeRow(grItems->currentRow());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfExtraItems::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { QDialog::reject(); });

    auto* edit = new QHBoxLayout;
    edit->addWidget(btnAdd);
    edit->addWidget(btnDelete);
    edit->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grItems, 1);
    layout->addLayout(edit);
    layout->addWidget(buttons);
    resize(460, 320);

    for (const TExtraLine& item : CounterMoney::ExtraItems(ADatabase))
        AddRow(item.Name, Number(item.PriceLocal), Number(item.Vat));
    FChanges.remember();
}

void TfExtraItems::AddRow(const QString& AName, const QString& APrice, const QString& AVat)
{
    const int row = grItems->rowCount();
    grItems->insertRow(row);
    grItems->setItem(row, ItemNameColumn, new QTableWidgetItem(AName));
    for (const auto& [column, text] : {std::pair{ItemPriceColumn, APrice}, std::pair{ItemVatColumn, AVat}}) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grItems->setItem(row, column, item);
    }
    grItems->setCurrentCell(row, ItemNameColumn);
}

void TfExtraItems::reject()
{
    FChanges.settle([this] { accept(); }, [this] { QDialog::reject(); });
}

bool TfExtraItems::CheckRow(int ARow, QString& AName, double& APrice, double& AVat)
{
    const auto refuse = [this, ARow](int AColumn, const QString& AMessage) {
        ui::MessageBoxes::warning(AMessage);
        grItems->setCurrentCell(ARow, AColumn);
        return false;
    };
    const auto text = [this, ARow](int AColumn) {
        return grItems->item(ARow, AColumn) ? grItems->item(ARow, AColumn)->text().trimmed() : QString();
    };
    AName = text(ItemNameColumn);
    if (AName.isEmpty() || AName.size() > MaxName)
        return refuse(ItemNameColumn, tr("Row %1, Name: type a name of 1 to %2 characters.").arg(ARow + 1).arg(MaxName));
    const QVariant price = ui::MoneyEdit::parse(text(ItemPriceColumn));
    if (price.isNull() || price.toDouble() < 0 || price.toDouble() > MaxPrice)
        return refuse(ItemPriceColumn, tr("Row %1, Price: type an amount from 0 to %2.").arg(ARow + 1).arg(Number(MaxPrice)));
    const QVariant vat = text(ItemVatColumn).isEmpty() ? QVariant(0.0) : ui::MoneyEdit::parse(text(ItemVatColumn));
    if (vat.isNull() || vat.toDouble() < 0 || vat.toDouble() > 100)
        return refuse(ItemVatColumn, tr("Row %1, VAT: type a percentage from 0 to 100.").arg(ARow + 1));
    APrice = price.toDouble();
    AVat = vat.toDouble();
    return true;
}

void TfExtraItems::accept()
{
    QList<TExtraLine> items;
    for (int row = 0; row < grItems->rowCount(); ++row) {
        TExtraLine item;
        if (!CheckRow(row, item.Name, item.PriceLocal, item.Vat))
            return;
        items.append(item);
    }
    try {
        db::Transaction write(FDatabase, db::Transaction::WriteSnapshot);
        db::Query remove(FDatabase, write);
        remove.setSql(QStringLiteral("delete from EXTRA_ITEMS"));
        remove.exec();
        db::Query insert(FDatabase, write);
        insert.setSql(QStringLiteral("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT)"
                                     " values (next value for GEN_EXTRA_ITEM_ID, :NAME, :PRICE_LOCAL, :VAT)"));
        for (const TExtraLine& item : items) {
            insert.setParam(QStringLiteral("NAME"), item.Name);
            insert.setParam(QStringLiteral("PRICE_LOCAL"), item.PriceLocal);
            insert.setParam(QStringLiteral("VAT"), item.Vat);
            insert.exec();
        }
        write.commit();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The extra items were not saved, and the list stays as it was. Check that the"
                                   " database server is running, then press OK again."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    QDialog::accept();
}
