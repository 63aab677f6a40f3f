/*
 * Shows the extra items in an editable table and stores the whole table at once when OK is
 * pressed. The constructor fills the table from the database; after that it is the only working
 * copy, which Add and Delete change without touching the database. accept copies each row through
 * CheckRow into a list and, when all rows pass, reads the stored items, replaces them and journals
 * the difference found by Changes, in one transaction. A database error is reported and leaves the
 * dialog open with the rows as typed.
 */
#include "options/extraItems.h"

#include "journal/Journal.h"
#include "journal/JournalKinds.h"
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

// These have to follow the order of the header labels set in the constructor.
enum { ItemNameColumn, ItemPriceColumn, ItemVatColumn };

QString Number(double AValue)
{
    return ui::fixedText(AValue, 2);
}

// The keys have to be the names listed in Changes, which passes both on to DescribeChange.
QVariantMap Fields(const TExtraLine& AItem)
{
    return {{QStringLiteral("NAME"), AItem.Name}, {QStringLiteral("PRICE_LOCAL"), AItem.PriceLocal},
            {QStringLiteral("VAT"), AItem.Vat}};
}

// What the new list changes of the stored one, an entry for each item added, changed or
// removed, matched by name.
QList<TJournalEntry> Changes(const QList<TExtraLine>& AStored, const QList<TExtraLine>& AItems, int AOperatorID)
{
    const QStringList fields = {QStringLiteral("NAME"), QStringLiteral("PRICE_LOCAL"), QStringLiteral("VAT")};
    // Finds the first item with exactly that name, so renaming Tea to tea is journalled as one
    // item added and one removed. The pointer leads into the list passed in and holds only while
    // that list is unchanged.
    const auto named = [](const QList<TExtraLine>& AList, const QString& AName) -> const TExtraLine* {
        for (const TExtraLine& item : AList)
            if (item.Name == AName)
                return &item;
        return nullptr;
    };
    QList<TJournalEntry> entries;
    // An entry whose Before and After are both still empty after DescribeChange has nothing to
    // tell and is dropped.
    const auto add = [&](const char* AKind, const QString& AName, const QVariantMap& ABefore, const QVariantMap& AAfter) {
        TJournalEntry entry{QString::fromLatin1(AKind), AOperatorID, QStringLiteral("EXTRA_ITEM=%1").arg(AName)};
        Journal::DescribeChange(entry, ABefore, AAfter, fields);
        if (!entry.Before.isEmpty() || !entry.After.isEmpty())
            entries.append(entry);
    };
    // With Coffee at 1.00 and Tea stored, and Coffee at 1.20 and Page in the new list, this loop
    // records an edit of Coffee and the addition of Page; the loop after it records the removal of
    // Tea.
    for (const TExtraLine& item : AItems) {
        const TExtraLine* stored = named(AStored, item.Name);
        add(stored ? JournalKind::ExtraItemEdit : JournalKind::ExtraItemAdd, item.Name,
            stored ? Fields(*stored) : QVariantMap(), Fields(item));
    }
    for (const TExtraLine& stored : AStored)
        if (!named(AItems, stored.Name))
            add(JournalKind::ExtraItemDelete, stored.Name, Fields(stored), {});
    return entries;
}

} // namespace

TfExtraItems::TfExtraItems(db::Database& ADatabase, int AOperatorID, QWidget* AParent)
    : QDialog(AParent), FDatabase(ADatabase), FOperatorID(AOperatorID)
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
        // currentRow is -1 when no cell is current, and the click then does nothing.
        if (grItems->currentRow() >= 0)
            grItems->removeRow(grItems->currentRow());
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfExtraItems::accept);
    // Calls the base class directly, past the override that asks about unsaved changes.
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
    // Comes after the rows are in, so that the loaded list is the state later changes are measured
    // against.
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
    // The new row's name becomes the current cell, ready for typing after Add.
    grItems->setCurrentCell(row, ItemNameColumn);
}

void TfExtraItems::reject()
{
    // The discarding path names QDialog::reject outright; a plain reject() would come back into
    // this method.
    FChanges.settle([this] { accept(); }, [this] { QDialog::reject(); });
}

// Fills the three results from one row, or shows a message, moves to the faulty cell and returns
// false. On a refusal the results may be partly set, so the caller must drop them.
bool TfExtraItems::CheckRow(int ARow, QString& AName, double& APrice, double& AVat)
{
    const auto refuse = [this, ARow](int AColumn, const QString& AMessage) {
        ui::MessageBoxes::warning(AMessage);
        grItems->setCurrentCell(ARow, AColumn);
        return false;
    };
    // QTableWidget returns null for a cell that has no item; such a cell counts as empty.
    const auto text = [this, ARow](int AColumn) {
        return grItems->item(ARow, AColumn) ? grItems->item(ARow, AColumn)->text().trimmed() : QString();
    };
    AName = text(ItemNameColumn);
    // The length is taken after trimming and in UTF-16 units: 60 pass, 61 are refused.
    if (AName.isEmpty() || AName.size() > MaxName)
        return refuse(ItemNameColumn, tr("Row %1, Name: type a name of 1 to %2 characters.").arg(ARow + 1).arg(MaxName));
    const QVariant price = ui::MoneyEdit::parse(text(ItemPriceColumn));
    if (price.isNull() || price.toDouble() < 0 || price.toDouble() > MaxPrice)
        return refuse(ItemPriceColumn, tr("Row %1, Price: type an amount from 0 to %2.").arg(ARow + 1).arg(Number(MaxPrice)));
    // Only the VAT may be left blank, and then counts as 0; the price always goes through the
    // parser.
    const QVariant vat = text(ItemVatColumn).isEmpty() ? QVariant(0.0) : ui::MoneyEdit::parse(text(ItemVatColumn));
    if (vat.isNull() || vat.toDouble() < 0 || vat.toDouble() > 100)
        return refuse(ItemVatColumn, tr("Row %1, VAT: type a percentage from 0 to 100.").arg(ARow + 1));
    APrice = price.toDouble();
    AVat = vat.toDouble();
    return true;
}

void TfExtraItems::accept()
{
    // Every row is checked before the database is touched, so a refusal in the last row leaves
    // nothing half done.
    QList<TExtraLine> items;
    for (int row = 0; row < grItems->rowCount(); ++row) {
        TExtraLine item;
        if (!CheckRow(row, item.Name, item.PriceLocal, item.Vat))
            return;
        items.append(item);
    }
    try {
        db::Transaction write(FDatabase, db::Transaction::WriteSnapshot);
        // The list as this transaction sees it, which another counter may have changed since it was shown.
        db::Query stored(FDatabase, write);
        stored.setSql(QStringLiteral("select NAME, PRICE_LOCAL, VAT from EXTRA_ITEMS"));
        stored.exec();
        QList<TExtraLine> before;
        while (stored.next())
            before.append({stored.value(0).toString(), stored.value(1).toDouble(), stored.value(2).toDouble()});
        stored.close();
        // The old rows are all in the before list by now; once deleted they could not be read for
        // the journal.
        db::Query remove(FDatabase, write);
        remove.setSql(QStringLiteral("delete from EXTRA_ITEMS"));
        remove.exec();
        // The table has just been emptied, so unchanged items get a new EXTRA_ITEM_ID too. The ID
        // does not identify an item from one save to the next; the name does.
        db::Query insert(FDatabase, write);
        insert.setSql(QStringLiteral("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT)"
                                     " values (next value for GEN_EXTRA_ITEM_ID, :NAME, :PRICE_LOCAL, :VAT)"));
        for (const TExtraLine& item : items) {
            insert.setParam(QStringLiteral("NAME"), item.Name);
            insert.setParam(QStringLiteral("PRICE_LOCAL"), item.PriceLocal);
            insert.setParam(QStringLiteral("VAT"), item.Vat);
            insert.exec();
        }
        // Appended through the same transaction and ahead of the commit, so the list and its
        // journal entries are stored together or not at all.
        for (const TJournalEntry& entry : Changes(before, items, FOperatorID))
            Journal::Append(write, entry);
        write.commit();
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The extra items were not saved, and the list stays as it was. Check that the"
                                   " database server is running, then press OK again."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    QDialog::accept();
}
