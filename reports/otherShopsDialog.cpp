/*
 * Edits the list of other shops in a table with one row per shop. The constructor fills the rows
 * from the given list and marks each with its index there; Shops reads the table back into a new
 * list and uses that index to carry over the mark of an unreadable password. OK checks the list
 * Shops returns from the top down and accepts the dialog only when no row has a problem. Nothing
 * is stored here: the caller takes the result from Shops after the dialog is accepted.
 */
#include "reports/otherShopsDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/PasswordDelegate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These positions must match the order of the header labels and the column count given to the
// table.
constexpr int ColShopName = 0;
constexpr int ColDbName = 1;
constexpr int ColUser = 2;
constexpr int ColPassword = 3;

} // namespace

TfOtherShops::TfOtherShops(const QList<TOtherShop>& AShops, QWidget* AParent) : QDialog(AParent), FGiven(AShops)
{
    setObjectName(QStringLiteral("TfOtherShops"));
    setWindowTitle(tr("Other shops"));
    setFont(QFont(QStringLiteral("Verdana")));
    auto* lbShops = new QLabel(tr("The shops summed beside this one, each read from its database by its dbname"
                                  " (server:/path/shop.fdb, or a restored backup's file); nothing is written to them."
                                  " A shop without a user of its own is read with this shop's database user and password."),
                               this);
    lbShops->setWordWrap(true);
    grShops = new QTableWidget(0, 4, this);
    grShops->setAccessibleName(tr("Other shops"));
    grShops->setHorizontalHeaderLabels({tr("Shop"), tr("Dbname"), tr("Database user"), tr("Password")});
    grShops->horizontalHeader()->setSectionResizeMode(ColDbName, QHeaderView::Stretch);
    // The view does not take ownership of a delegate, so the table is made its parent to have it
    // deleted.
    grShops->setItemDelegateForColumn(ColPassword, new ui::PasswordDelegate(grShops));
    grShops->setColumnWidth(ColShopName, 140);
    grShops->setColumnWidth(ColUser, 110);
    grShops->setColumnWidth(ColPassword, 110);
    for (const TOtherShop& shop : AShops) {
        // The count before the insert is the new row's number. The table starts empty and is
        // filled in list order, so it also equals the shop's index in FGiven.
        const int row = grShops->rowCount();
        grShops->insertRow(row);
        grShops->setItem(row, ColShopName, new QTableWidgetItem(shop.Name));
        grShops->setItem(row, ColDbName, new QTableWidgetItem(shop.DbName));
        grShops->setItem(row, ColUser, new QTableWidgetItem(shop.User));
        grShops->setItem(row, ColPassword, new QTableWidgetItem(shop.Password));
        // The row remembers which kept shop it shows, however rows are removed.
        grShops->item(row, ColShopName)->setData(Qt::UserRole, row);
        if (shop.PasswordUnreadable)
            grShops->item(row, ColPassword)
                ->setToolTip(tr("The kept password could not be opened with this shop's key file: type it again."));
    }
    btnAdd = new QPushButton(tr("&Add"), this);
    btnRemove = new QPushButton(tr("&Remove"), this);
    connect(btnAdd, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnAddClick(); }); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnRemoveClick(); }); });
    auto* buttons = new QDialogButtonBox(this);
    btnOk = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnOk->setDefault(true);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // OK goes to the check instead of straight to accept, so the dialog stays open while a row has
    // a problem.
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
    resize(760, 360);
}

// Returns the rows as they stand, in table order and unchecked, including empty ones; btnOkClick
// does the checking.
QList<TOtherShop> TfOtherShops::Shops() const
{
    QList<TOtherShop> shops;
    // A cell without an item reads as empty text. Blanks around a name, dbname or user are
    // dropped, so a name of blanks alone counts as missing.
    const auto text = [this](int ARow, int AColumn) {
        const QTableWidgetItem* item = grShops->item(ARow, AColumn);
        return item ? item->text().trimmed() : QString();
    };
    for (int row = 0; row < grShops->rowCount(); ++row) {
        TOtherShop shop{text(row, ColShopName), text(row, ColDbName), text(row, ColUser)};
        // A password may begin or end with a blank: it is taken as typed.
        if (const QTableWidgetItem* password = grShops->item(row, ColPassword))
            shop.Password = password->text();
        bool given = false;
        // A row added in the dialog carries no index, and toInt then returns 0 with given false.
        // Without that flag it would be taken for the first kept shop.
        const int index = grShops->item(row, ColShopName) ? grShops->item(row, ColShopName)->data(Qt::UserRole).toInt(&given) : 0;
        // Unreadable stays kept only for the shop it was kept for, under its kept name.
        if (given && index < FGiven.size() && FGiven[index].Name == shop.Name)
            shop.PasswordUnreadable = FGiven[index].PasswordUnreadable && shop.Password.isEmpty();
        // For example, a kept shop whose password could not be opened stays marked if its row is
        // left alone; typing a password or changing the name drops the mark.
        shops.append(shop);
    }
    return shops;
}

void TfOtherShops::btnAddClick()
{
    const int row = grShops->rowCount();
    grShops->insertRow(row);
    // Every cell gets an item, because editItem needs one to open. None is given an index, which
    // is how Shops tells a new row from a kept one.
    for (int column : {ColShopName, ColDbName, ColUser, ColPassword})
        grShops->setItem(row, column, new QTableWidgetItem);
    grShops->setCurrentCell(row, ColShopName);
    grShops->editItem(grShops->item(row, ColShopName));
}

void TfOtherShops::btnRemoveClick()
{
    // The current row is -1 when no cell is current. Removing a row moves up those below it, so
    // from then on a row's number may differ from the index it carries.
    if (grShops->currentRow() >= 0)
        grShops->removeRow(grShops->currentRow());
}

// Stops at the first row with a problem, so one message is shown at a time. An empty table is
// accepted and stands for no other shops.
void TfOtherShops::btnOkClick()
{
    // Holds the names of the rows already passed, case-folded, so North and NORTH count as the
    // same name.
    QSet<QString> names;
    const QList<TOtherShop> shops = Shops();
    for (int row = 0; row < shops.size(); ++row) {
        const TOtherShop& shop = shops[row];
        QString problem;
        if (shop.Name.isEmpty() || shop.DbName.isEmpty())
            problem = tr("Row %1: give the shop a name and the dbname of its database.").arg(row + 1);
        else if (names.contains(shop.Name.toCaseFolded()))
            problem = tr("Row %1: another shop is called %2; give each a name of its own.").arg(row + 1).arg(shop.Name);
        else if (shop.User.isEmpty() && !shop.Password.isEmpty())
            problem = tr("Row %1: give the database user the password is for, or clear the password to read the shop"
                         " with this shop's own.")
                          .arg(row + 1);
        if (!problem.isEmpty()) {
            ui::MessageBoxes::warning(problem);
            // The cursor goes to a missing or taken name first, then to a missing dbname. The user
            // column is left for the one remaining problem, a password without a user.
            const int column = shop.Name.isEmpty() || names.contains(shop.Name.toCaseFolded()) ? ColShopName
                               : shop.DbName.isEmpty()                                          ? ColDbName
                                                                                                : ColUser;
            grShops->setCurrentCell(row, column);
            return;
        }
        // Added only after the row's own tests, or each name would clash with itself.
        names.insert(shop.Name.toCaseFolded());
    }
    accept();
}
