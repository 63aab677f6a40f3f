/*
 * Shows the rates of one group at a time and carries out the commands on groups and rates. The
 * group chosen in lcbRatesGroup drives the window: a new value leads to ShowGroupRates, which sets
 * the query's parameter, reads the rates again and updates the Undo command. Single edits go
 * through the two data sets, while bulk changes run in their own transactions behind a progress
 * window, after which the lists are read again. Commands that replace or change stored data first
 * get the rate editor closed, and stop if it refuses.
 */
#include "rates/rates.h"
#include "journal/Journal.h"
#include "journal/JournalKinds.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbLookupComboBox.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PlaceholderRoom.h"
#include "platform/ui/ProgressWindow.h"
#include "rates/RecalculateRates.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/ratesGroupAddEdit.h"
#include "rates/ratesReplacement.h"
#include "rates/ratesSnapshot.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/messages.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

TfRates* fRates = nullptr;

namespace {

const QString RateId = QStringLiteral("RATE_ID");
const QString RatesGroupId = QStringLiteral("RATES_GROUP_ID");

} // namespace

// The order is fixed: the controls bind to the data sources and put the actions on the tool bar,
// so both must be ready first. FormCreate comes last because it opens the lists and selects a
// group, which already needs the grid.
TfRates::TfRates(TShop& shop, QWidget* parent)
    : QWidget(parent), dsetRatesGroups(shop.dbDialnook), dsetRates(shop.dbDialnook),
      dsourceRatesGroups(&dsetRatesGroups), dsourceRates(&dsetRates), FShop(shop)
{
    fRates = this;
    FShop.NeedDialogs();
    setObjectName(QStringLiteral("TfRates"));
    setWindowTitle(tr("Rates"));
    setFont(QFont(QStringLiteral("Arial")));
    CreateDataSets();
    CreateActions();
    CreateControls();
    FormCreate();
}

TfRates::~TfRates()
{
    // Clears the pointer only if it still refers to this window. If a second window has been
    // created meanwhile, destroying the older one must not take the newer one's pointer away.
    if (fRates == this)
        fRates = nullptr;
}

// Only defines the statements and hooks; nothing is read before FormCreate opens the sets. The
// names after the colons must match the columns, with OLD_ marking the key of the row being
// changed.
void TfRates::CreateDataSets()
{
    for (db::DataSet* set : {&dsetRatesGroups, &dsetRates}) {
        set->setReadTransaction(FShop.trDefault());
        set->setUpdateTransaction(FShop.trDefaultUpdate());
    }
    dsetRatesGroups.setSelectSql(QStringLiteral("SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_GROUPS"));
    dsetRatesGroups.setInsertSql(QStringLiteral(
        "INSERT INTO RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) VALUES (:RATES_GROUP_ID, :GROUP_NAME, :VAT)"));
    dsetRatesGroups.setUpdateSql(QStringLiteral(
        "UPDATE RATES_GROUPS SET GROUP_NAME = :GROUP_NAME, VAT = :VAT WHERE RATES_GROUP_ID = :OLD_RATES_GROUP_ID"));
    dsetRatesGroups.setDeleteSql(QStringLiteral("DELETE FROM RATES_GROUPS WHERE RATES_GROUP_ID = :OLD_RATES_GROUP_ID"));
    dsetRatesGroups.setRefreshSql(QStringLiteral(
        "SELECT RATES_GROUP_ID, GROUP_NAME, VAT FROM RATES_GROUPS WHERE RATES_GROUP_ID = :OLD_RATES_GROUP_ID"));
    dsetRatesGroups.setKeyField(RatesGroupId);
    dsetRatesGroups.setGeneratorName(QStringLiteral("GEN_RATES_GROUP_ID"));
    // A group added or changed, and a rate edited, are journaled in the commit that stores them.
    dsetRatesGroups.setBeforeCommit([this](db::Transaction& ATransaction, const QVariantMap& ABefore,
                                           const QVariantMap& AAfter) {
        // A row without earlier values is a new one, so an empty ABefore tells adding a group from
        // editing it.
        TJournalEntry entry{QString::fromLatin1(ABefore.isEmpty() ? JournalKind::GroupAdd : JournalKind::GroupEdit),
                            SignedInOperatorID(FShop), AAfter.value(QStringLiteral("GROUP_NAME")).toString()};
        Journal::DescribeChange(entry, ABefore, AAfter, {QStringLiteral("GROUP_NAME"), QStringLiteral("VAT")});
        Journal::Append(ATransaction, entry);
    });

    // Selecting and refreshing share this list, so a refreshed row has the same columns as one
    // read with the whole list.
    const QString columns = QStringLiteral(
        "RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, MARGIN_EURO,"
        " CONNECTION_FEE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, MARGIN_LOCAL, CONNECTION_FEE_LOCAL,"
        " MARGIN_PERCENT");
    // Ordered by ROUTE_NAME here, not by the server: its sort of 50,000 long rows costs
    // about as much as reading them.
    dsetRates.setSelectSql(QStringLiteral("SELECT ") + columns
                           + QStringLiteral(" FROM RATES WHERE RATES_GROUP_ID = :ARatesGroupID"));
    dsetRates.setSortField(QStringLiteral("ROUTE_NAME"));
    // There is no insert or delete statement: rates enter and leave a group through a fetch, a
    // deletion of the group or an undo, and this set sees those only when it is read again.
    dsetRates.setUpdateSql(QStringLiteral(
        "UPDATE RATES SET RATES_GROUP_ID = :RATES_GROUP_ID, ROUTE = :ROUTE, ROUTE_NAME = :ROUTE_NAME,"
        " PURCHASING_PRICE_EURO = :PURCHASING_PRICE_EURO, SELLING_PRICE_EURO = :SELLING_PRICE_EURO,"
        " MARGIN_EURO = :MARGIN_EURO, CONNECTION_FEE_EURO = :CONNECTION_FEE_EURO,"
        " PURCHASING_PRICE_LOCAL = :PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL = :SELLING_PRICE_LOCAL,"
        " MARGIN_LOCAL = :MARGIN_LOCAL, CONNECTION_FEE_LOCAL = :CONNECTION_FEE_LOCAL,"
        " MARGIN_PERCENT = :MARGIN_PERCENT WHERE RATE_ID = :OLD_RATE_ID"));
    dsetRates.setRefreshSql(QStringLiteral("SELECT ") + columns
                            + QStringLiteral(" FROM RATES WHERE RATES_GROUP_ID = :ARatesGroupID AND RATE_ID = :OLD_RATE_ID"));
    dsetRates.setKeyField(RateId);
    dsetRates.setBeforeCommit([this](db::Transaction& ATransaction, const QVariantMap& ABefore, const QVariantMap& AAfter) {
        // The subject of the entry is the group, the route and its name, as in "Retail: 49
        // Germany". The purchasing prices are not among the fields compared below.
        TJournalEntry entry{QString::fromLatin1(JournalKind::RateEdit), SignedInOperatorID(FShop),
                            GroupName() + QStringLiteral(": ") + AAfter.value(QStringLiteral("ROUTE")).toString()
                                + QLatin1Char(' ') + AAfter.value(QStringLiteral("ROUTE_NAME")).toString()};
        Journal::DescribeChange(entry, ABefore, AAfter,
                                {QStringLiteral("SELLING_PRICE_EURO"), QStringLiteral("MARGIN_EURO"),
                                 QStringLiteral("CONNECTION_FEE_EURO"), QStringLiteral("SELLING_PRICE_LOCAL"),
                                 QStringLiteral("MARGIN_LOCAL"), QStringLiteral("CONNECTION_FEE_LOCAL"),
                                 QStringLiteral("MARGIN_PERCENT")});
        Journal::Append(ATransaction, entry);
    });
}

void TfRates::CreateActions()
{
    // Takes the member pointer by reference, because it creates the action and stores it there.
    // Each command runs inside ui::guarded, so the handlers themselves catch only the failures for
    // which they have a message of their own.
    auto action = [this](QAction*& target, const QString& caption, const QString& icon,
                         QStyle::StandardPixmap fallback, void (TfRates::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), caption, this);
        target->setProperty("category", QStringLiteral("Rates"));
        connect(target, &QAction::triggered, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    action(aRatesGroupAdd, tr("&Add group"), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder,
           &TfRates::aRatesGroupAddExecute);
    action(aRatesGroupDelete, tr("&Delete group"), QStringLiteral("edit-delete"), QStyle::SP_TrashIcon,
           &TfRates::aRatesGroupDeleteExecute);
    action(aRatesGroupEdit, tr("&Edit group"), QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView,
           &TfRates::aRatesGroupEditExecute);
    action(aRatesChangeFetch, tr("&Fetch rates"), QStringLiteral("go-down"), QStyle::SP_ArrowDown,
           &TfRates::aRatesChangeFetchExecute);
    action(aRatesChangeAll, tr("Change &all rates"), QStringLiteral("edit-select-all"), QStyle::SP_FileDialogListView,
           &TfRates::aRatesChangeAllExecute);
    action(aRatesChangeSingle, tr("Change &single rate"), QStringLiteral("document-edit"),
           QStyle::SP_FileDialogContentsView, &TfRates::aRatesChangeSingleExecute);
    action(aRatesRecalculate, tr("&Recalculate rates"), QStringLiteral("view-refresh"), QStyle::SP_BrowserReload,
           &TfRates::aRatesRecalculateExecute);
    action(aRatesUndo, tr("&Undo last change of rates"), QStringLiteral("edit-undo"), QStyle::SP_ArrowBack,
           &TfRates::aRatesUndoExecute);
    action(aRatesClose, tr("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton,
           &TfRates::aRatesCloseExecute);
}

void TfRates::CreateControls()
{
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Rates"), this);
    toolBar->addGroup({aRatesGroupAdd, aRatesGroupDelete, aRatesGroupEdit});
    toolBar->addGroup({aRatesChangeFetch, aRatesChangeAll, aRatesChangeSingle});
    toolBar->addGroup({aRatesRecalculate, aRatesUndo});
    toolBar->addAtRightEnd({aRatesClose});

    lcbRatesGroup = new ui::DbLookupComboBox(this);
    lcbRatesGroup->setMinimumWidth(200);
    lcbRatesGroup->setListSource(&dsourceRatesGroups, QStringLiteral("RATES_GROUP_ID"), QStringLiteral("GROUP_NAME"),
                                 tr("Rates group name"));
    // Both a choice by the user and a setValue in the code below are expected to arrive here;
    // FormCreate, adding and deleting a group rely on it to load the rates.
    connect(lcbRatesGroup, &ui::DbLookupComboBox::valueChanged, this,
            [this] { ui::guarded([this] { lcbRatesGroupPropertiesEditValueChanged(); }); });
    auto* lbRatesGroup = new QLabel(tr("Rates group:"), this);
    lbRatesGroup->setBuddy(lcbRatesGroup);
    dblbVAT = new ui::DbLabel(this);
    dblbVAT->bind(&dsourceRatesGroups, QStringLiteral("VAT"));
    lbCurrencyLegend = new QLabel(tr("Show prices in:"), this);
    rbEUR = new QRadioButton(tr("EUR"), this);
    rbEUR->setChecked(true);
    rbLocal = new QRadioButton(this);
    // setChecked does not emit clicked, so ShowCurrencySettings has to bind the columns itself
    // when it switches back to euro.
    for (QRadioButton* currency : {rbEUR, rbLocal})
        connect(currency, &QRadioButton::clicked, this, [this] { OnChangeCurrency(); });
    lbExchangeRate = new QLabel(this);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(8, 6, 8, 6);
    top->addWidget(lbRatesGroup);
    top->addWidget(lcbRatesGroup);
    top->addSpacing(12);
    top->addWidget(new QLabel(tr("VAT:"), this));
    top->addWidget(dblbVAT);
    top->addWidget(new QLabel(tr("%"), this));
    top->addSpacing(12);
    top->addWidget(lbCurrencyLegend);
    top->addWidget(rbEUR);
    top->addWidget(rbLocal);
    top->addSpacing(12);
    top->addWidget(lbExchangeRate);
    top->addStretch(1);
    edSearch = new QLineEdit(this);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setPlaceholderText(tr("Search route or name"));
    edSearch->setClearButtonEnabled(true);
    edSearch->setMinimumWidth(180);
    ui::fitPlaceholder(edSearch);
    // The search is applied to the grid as the text changes; it does not touch the query, so no
    // rates are read from the database for it.
    connect(edSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        ui::guarded([this, text] {
            grdbtvRates->setSearch(text, {QStringLiteral("ROUTE"), QStringLiteral("ROUTE_NAME")});
        });
    });
    top->addWidget(edSearch);

    CreateGrid();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addLayout(top);
    layout->addWidget(grRates, 1);
}

// The column names are keys: BindMoneyColumns finds its columns by them, so a name changed here
// must be changed there too. The money columns start on the euro fields, in step with rbEUR being
// checked at the start.
void TfRates::CreateGrid()
{
    grdbtvRates = new ui::GridView;
    grdbtvRates->setDataSource(&dsourceRates);
    auto column = [this](const char* name, const QString& caption, const char* field, int width, ui::Display display,
                         ui::FooterSummary footer = {}) {
        ui::GridColumn c;
        c.name = QString::fromLatin1(name);
        c.caption = caption;
        c.field = QString::fromLatin1(field);
        c.width = width;
        c.display = display;
        c.footer = footer;
        grdbtvRates->addColumn(c);
    };
    column("colRouteName", tr("Route name"), "ROUTE_NAME", 220, ui::Display::Text,
           {ui::FooterSummary::Kind::Count, tr("Total: #####")});
    column("colRoute", tr("Route"), "ROUTE", 90, ui::Display::Text);
    column("colPurchasingPrice", tr("Purchasing price"), "purchasing_price_euro", 110, ui::Display::Money);
    column("colSellingPrice", tr("Selling price"), "selling_price_euro", 100, ui::Display::Money);
    column("colMargin", tr("Margin"), "margin_euro", 90, ui::Display::Money);
    column("colMarginPercent", tr("Margin, %"), "MARGIN_PERCENT", 80, ui::Display::OneDecimal);
    column("colConnectionFee", tr("Connection fee"), "connection_fee_euro", 110, ui::Display::Money);
    grdbtvRates->setFooterVisible(true);
    grdbtvRates->setSortable(true);
    grdbtvRates->setColumnsFitted(true);
    // A double click runs the same handler as the command, with the same checks for a chosen group
    // and a current rate.
    connect(grdbtvRates, &ui::GridView::rowDoubleClicked, this,
            [this] { ui::guarded([this] { aRatesChangeSingleExecute(); }); });

    grdbtvRates->tableView()->setAccessibleName(tr("Rates"));
    grRates = new ui::Grid(this);
    grRates->setFont(QFont(QStringLiteral("Verdana")));
    grRates->addLevel(grdbtvRates);
}

// Opens a list and reports a failure to the user here, so the caller only needs the result to
// decide whether to go on.
bool TfRates::OpenList(db::DataSet& AList, const char* AName, const QString& AFailure)
{
    try {
        AList.open();
        return true;
    } catch (const db::DatabaseError& failure) {
        // The server's text is appended after arg has done its replacing, so a percent sign in it
        // stays as it is.
        ui::MessageBoxes::error(AFailure, QStringLiteral("Oops! %1.Open\r\n").arg(QLatin1String(AName))
                                              + QString::fromUtf8(failure.what()));
        return false;
    }
}

void TfRates::FormCreate()
{
    // If the groups cannot be read, the rates are not tried, and the user gets one message instead
    // of two. In both cases the return leaves FOpened unset and no group selected.
    if (!OpenList(dsetRatesGroups, "dsetRatesGroups",
                  tr("The list of rates groups could not be read from the database. Check that the database server"
                     " is running, then open the window again."))
        || !OpenList(dsetRates, "dsetRates",
                     tr("The rates could not be read from the database. Check that the database server is running,"
                        " then open the window again.")))
        return;
    FOpened = true;
    UpdateUndo();
    // The currency first, so that selecting the group reads its rates once, not twice.
    ShowCurrencySettings();
    // Setting the value loads the group's rates through the change handler. With no groups at all
    // nothing is selected.
    if (!dsetRatesGroups.isEmpty())
        lcbRatesGroup->setValue(dsetRatesGroups.value(0, RatesGroupId));
}

void TfRates::lcbRatesGroupPropertiesEditValueChanged()
{
    // The empty argument means that no rows were read in advance, so the reload fetches them
    // itself.
    ShowGroupRates({});
}

// Brings the list in line with the chosen group. AAhead may carry rows already read for that
// group; without a valid group it is dropped unused and the rates are closed, so none of another
// group's rates stay on screen.
void TfRates::ShowGroupRates(db::DataSet::Ahead AAhead)
{
    if (!GroupLocated()) {
        dsetRates.close();
        UpdateUndo();
        return;
    }
    // The parameter must be set before the reload, because the query runs with the value it has
    // when the set is opened.
    dsetRates.setParam(QStringLiteral("ARatesGroupID"), lcbRatesGroup->value());
    ReloadRates(std::move(AAhead));
    UpdateUndo();
}

// More than a test: on success it also makes the chosen group the current row of dsetRatesGroups.
// GroupName and the group dialog read that row, so commands call this before they use either.
bool TfRates::GroupLocated()
{
    const QVariant group = lcbRatesGroup->value();
    return !group.isNull() && dsetRatesGroups.isActive() && dsetRatesGroups.locate(RatesGroupId, group);
}

void TfRates::ReloadRates(db::DataSet::Ahead AAhead)
{
    // The key has to be read before the set is closed. It brings the user back to the same rate
    // after the reload; if that rate no longer exists, there is nothing to return to.
    const QVariant rate = dsetRates.isActive() && dsetRates.recNo() >= 0 ? dsetRates.value(RateId) : QVariant();
    dsetRates.close();
    dsetRates.open(std::move(AAhead));
    if (!rate.isNull())
        dsetRates.locate(RateId, rate);
}

// Switches the money columns between the two stored currencies by exchanging field names, for
// example "selling_price" with "_local" becomes "selling_price_local". No rates are read and
// nothing is converted. Margin percent is left out, as it has no currency.
void TfRates::BindMoneyColumns(bool AEuro)
{
    const QString suffix = AEuro ? QStringLiteral("_euro") : QStringLiteral("_local");
    const std::pair<const char*, const char*> columns[] = {{"colPurchasingPrice", "purchasing_price"},
                                                           {"colSellingPrice", "selling_price"},
                                                           {"colMargin", "margin"},
                                                           {"colConnectionFee", "connection_fee"}};
    for (const auto& [column, field] : columns)
        grdbtvRates->setColumnField(grdbtvRates->columnIndex(QString::fromLatin1(column)),
                                    QString::fromLatin1(field) + suffix);
}

void TfRates::OnChangeCurrency()
{
    BindMoneyColumns(rbEUR->isChecked());
    // Gives the keyboard back to the list, so the arrow keys move through the rates instead of
    // switching the radio buttons.
    grdbtvRates->tableView()->setFocus();
}

// Runs when the currency settings have changed. The captions and column fields are set before the
// reload, so the new rows appear under the right currency.
void TfRates::SettingsChanged()
{
    // Reading the list again drops the editor's pending change: it is settled first.
    if (fEditRate && dsetRates.state() == db::DataSet::Edit)
        fEditRate->SettlePendingChange();
    ShowCurrencySettings();
    ReloadRates();
}

void TfRates::ShowCurrencySettings()
{
    const TOptionsContainer& options = *FShop.OptionsContainer;
    rbLocal->setText(options.CurrencyCode);
    QLocale general;
    // No thousands separators and up to 15 significant digits, so the rate appears as it is set:
    // 1.95583 rather than a rounded figure.
    general.setNumberOptions(QLocale::OmitGroupSeparator);
    lbExchangeRate->setText(tr("1 EUR = ") + general.toString(options.ExchangeRate, 'g', 15) + QLatin1Char(' ')
                            + options.CurrencyCode);
    // A rate of exactly 1 means the shop works in euro only.
    const bool local = options.ExchangeRate != 1;
    for (QWidget* widget : std::initializer_list<QWidget*>{rbEUR, rbLocal, lbExchangeRate, lbCurrencyLegend})
        widget->setVisible(local);
    // If the rate becomes 1 while local prices are shown, the buttons that lead back to euro are
    // hidden. The choice and the columns are therefore switched to euro here.
    if (!local) {
        rbEUR->setChecked(true);
        BindMoneyColumns(true);
    }
}

// True when there is no editor, when it is hidden or when it agreed to close. On false the caller
// must stop, because the editor may still hold a change to a rate that the command is about to
// replace.
bool TfRates::CloseEditor()
{
    return !fEditRate || !fEditRate->isVisible() || fEditRate->close();
}

// Stores the pending group and returns whether that succeeded. After a failure no row is pending,
// so callers can simply return.
bool TfRates::PostGroup()
{
    try {
        dsetRatesGroups.post();
        return true;
    } catch (const db::DatabaseError& failure) {
        // Said why, and dropped: a refused row left pending would be posted by the next move.
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
        dsetRatesGroups.cancel();
        return false;
    }
}

void TfRates::aRatesGroupAddExecute()
{
    if (!CloseEditor())
        return;
    // The dialog edits this pending row through the data source. Cancelling the dialog must
    // therefore cancel the row as well, or an unfinished group would remain in the set.
    dsetRatesGroups.append();
    if (fRatesGroupAddEdit->Execute(TfRatesGroupAddEdit::ModeAdd, &dsourceRatesGroups) != QDialog::Accepted) {
        dsetRatesGroups.cancel();
        return;
    }
    if (!PostGroup())
        return;
    // The new group has to be selected before the fetch, because FetchRates takes its target from
    // the choice.
    lcbRatesGroup->setValue(dsetRatesGroups.value(RatesGroupId));
    FetchRates();
}

void TfRates::aRatesGroupEditExecute()
{
    // Works on the current row of the groups, so an empty list, which has no key to read, ends
    // here.
    if (!CloseEditor() || !dsetRatesGroups.isActive() || dsetRatesGroups.isNull(RatesGroupId))
        return;
    dsetRatesGroups.edit();
    if (fRatesGroupAddEdit->Execute(TfRatesGroupAddEdit::ModeEdit, &dsourceRatesGroups) != QDialog::Accepted) {
        dsetRatesGroups.cancel();
        return;
    }
    if (PostGroup())
        lcbRatesGroup->setValue(dsetRatesGroups.value(RatesGroupId));
}

void TfRates::aRatesGroupDeleteExecute()
{
    if (!CloseEditor() || !GroupLocated())
        return;
    const int group = lcbRatesGroup->value().toInt();
    // The question names the stored number of routes, so the user sees how much goes with the
    // group.
    const QString summary = tr("Delete the group %1 with its %2?").arg(GroupName(), RoutesText(StoredRatesCount()));
    if (fRatesGroupAddEdit->Execute(TfRatesGroupAddEdit::ModeDelete, &dsourceRatesGroups, summary) != QDialog::Accepted)
        return;
    // Built before the deletion: once the group is gone, neither its name nor its number of rates
    // can be read.
    const TJournalEntry deleted{QString::fromLatin1(JournalKind::GroupDelete), SignedInOperatorID(FShop), GroupName(),
                                RoutesText(StoredRatesCount()), QString()};
    try {
        // The group's rates are kept in the same transaction that deletes them.
        ui::ProgressWindow progress(tr("Deleting the group %1…").arg(GroupName()), ui::ProgressWindow::WithoutCancel,
                                    this);
        db::Database& database = FShop.dbDialnook;
        progress.run([&database, group, &deleted] {
            db::Transaction trDelete(database, db::Transaction::WriteSnapshot);
            // The snapshot must precede the DELETE, which removes what it has to keep. If a later
            // step fails, the commit is not reached and both are dropped together.
            TakeRatesSnapshot(database, trDelete, group, TRatesChange::DeleteGroup);
            db::Query deleteGroup(database, trDelete);
            deleteGroup.setSql(QStringLiteral("DELETE FROM RATES_GROUPS WHERE RATES_GROUP_ID = :RATES_GROUP_ID"));
            deleteGroup.setParam(QStringLiteral("RATES_GROUP_ID"), group);
            deleteGroup.exec();
            deleteGroup.close();
            Journal::Append(trDelete, deleted);
            trDelete.commit();
        });
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The group was not deleted: the database refused it."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    // The deletion went past the data set in a transaction of its own, so the set still holds the
    // group until it is opened again.
    dsetRatesGroups.close();
    dsetRatesGroups.open();
    // Moves on to the first group left; when the last one was deleted, a null value empties the
    // choice and with it the rates.
    lcbRatesGroup->setValue(dsetRatesGroups.isEmpty() ? QVariant() : dsetRatesGroups.value(0, RatesGroupId));
    UpdateUndo();
}

// Asks the database instead of counting the grid's rows, so a search in progress does not affect
// the number. Without a chosen group the null value converts to 0, which is then the group asked
// for.
int TfRates::StoredRatesCount()
{
    return RatesCount(FShop.dbDialnook, FShop.trDefault(), lcbRatesGroup->value().toInt());
}

// Returns an empty string if no group is chosen or the chosen one is not in the list. Since it
// goes through GroupLocated, it also moves the current row of the groups.
QString TfRates::GroupName()
{
    return GroupLocated() ? dsetRatesGroups.value(QStringLiteral("GROUP_NAME")).toString() : QString();
}

// %Ln inserts the number in the user's number format and lets the translation pick the singular or
// plural form.
QString TfRates::RoutesText(int ACount)
{
    return tr("%Ln route(s)", nullptr, ACount);
}

void TfRates::aRatesChangeFetchExecute()
{
    if (!GroupLocated())
        return;
    const int stored = StoredRatesCount();
    // An empty group has nothing to lose, so the question is skipped.
    if (stored == 0) {
        FetchRates();
        return;
    }
    const auto answer = ui::MessageBoxes::choose(
        tr("Replace the %1 of %2 with the service's current rates?\n\n"
           "Keep margins: each route keeps its margin percent; routes new to the group take its most common one.\n"
           "At cost: every route sells at its purchasing price, without margin or connection fee.\n\n"
           "\"Undo last change of rates\" brings the rates back as they are now.")
            .arg(RoutesText(stored), GroupName()),
        tr("Keep margins"), tr("At cost"), tr("All current rates will be deleted! Are you sure?"));
    // Yes belongs to the first caption, Keep margins, and No to the second, At cost. A different
    // answer, such as cancelling, changes nothing, which is why No is tested explicitly instead of
    // being an else.
    if (answer == ui::MessageBoxes::Answer::Yes)
        FetchRates(true);
    else if (answer == ui::MessageBoxes::Answer::No)
        FetchRates(false);
}

// Fetches the service's rates and replaces the chosen group's with them. Nothing is deleted until
// the complete list has arrived, so a service that fails or sends nothing leaves the group as it
// was. The stages after that are storing, refreshing the statistics and reading the new rows, and
// only a failure to store ends the command.
void TfRates::FetchRates(bool AKeepMargins)
{
    if (!CloseEditor())
        return;
    // The group the administrator confirmed the replacement for, whatever the choice would
    // show when the service answers; the choice stays put meanwhile.
    const int group = lcbRatesGroup->value().toInt();
    lcbRatesGroup->setEnabled(false);
    // The guard enables the choice again on each way out, the early returns and exceptions
    // included.
    const auto enableChoice = qScopeGuard([this] { lcbRatesGroup->setEnabled(true); });
    TRatesList list;
    try {
        FShop.XMLRPC->GetRates(list);
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The telephony service did not send its rates. The group keeps its rates; try again "
                                   "later."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    // An empty answer must not reach ReplaceRates, which would replace the group's rates with
    // nothing.
    if (list.Count() == 0)
        return;
    const double exchangeRate = FShop.OptionsContainer->ExchangeRate;
    db::Database& database = FShop.dbDialnook;
    // Started before the store commits, the read of the new rates below cannot collect the
    // old versions the store leaves behind (a transaction started after it would, taking
    // seconds for 50,000 rates); Firebird's collector clears them in the background.
    db::Transaction trRatesAhead(database, db::Transaction::ReadCommitted);
    trRatesAhead.start();
    ui::ProgressWindow progress(tr("Storing %1 of %2…").arg(RoutesText(list.Count()), GroupName()),
                                ui::ProgressWindow::WithoutCancel, this);
    TRatesReplaced replaced;
    try {
        const TJournalEntry fetched{QString::fromLatin1(JournalKind::RatesFetch), SignedInOperatorID(FShop), GroupName()};
        progress.run([&] { replaced = ReplaceRates(database, group, list, exchangeRate, fetched, AKeepMargins); });
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The fetched rates were not stored: the database refused them. The group keeps its "
                                   "rates."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    // Counted before the list is cleared, because the closing message still needs the number.
    const int stored = list.Count();
    list.Clear();
    try {
        // Separate from the storing, so that a failure here gives only a warning and the user is
        // not told that the new rates are lost.
        progress.run([&database] { RefreshRatesStatistics(database); });
    } catch (const db::DatabaseError& failure) {
        // The new rates are stored; only the lookups' speed suffers until the next fetch.
        ui::MessageBoxes::warning(tr("The rates are stored, but looking them up may be slow until the next fetch."),
                                  QString::fromUtf8(failure.what()));
    }
    // The grid already shows rows equal to the ones a fetch that changed nothing stored.
    if (replaced.Changed()) {
        // Read behind the progress window, so that the reload only shows them.
        db::DataSet::Ahead ahead;
        try {
            // Being read committed, the transaction sees the rates stored since it began; a
            // snapshot transaction started at that point would still show the old ones. The choice
            // has been disabled all along, so the set's parameter still names the group that was
            // fetched.
            progress.run([this, &trRatesAhead, &ahead] { ahead = dsetRates.readAhead(trRatesAhead); });
        } catch (const db::DatabaseError&) {
            // The reload reads them itself and says what fails.
        }
        // Not taken when the group has gone meanwhile: they go with this call.
        ShowGroupRates(std::move(ahead));
    }
    ui::MessageBoxes::information(tr("Done.") + QLatin1Char(' ')
                                  + tr("%1 of %2 are stored with the service's purchasing prices.")
                                        .arg(RoutesText(stored), GroupName()));
}

// The dialog does the rest: after a confirmed change it reloads this window's rates and updates
// Undo, so the result of Execute is not needed.
void TfRates::aRatesChangeAllExecute()
{
    if (!GroupLocated() || !CloseEditor())
        return;
    fEditRates->Execute();
}

void TfRates::aRatesChangeSingleExecute()
{
    // The list can be open and yet have no current row, for instance in an empty group, so the
    // position and the key are checked before the editor opens.
    if (!GroupLocated() || !dsetRates.isActive() || dsetRates.recNo() < 0 || dsetRates.isNull(RateId))
        return;
    fEditRate->ShowEditor(&dsourceRates);
}

void TfRates::aRatesRecalculateExecute()
{
    if (!GroupLocated() || !CloseEditor())
        return;
    int all = 0;
    {
        db::Query count(FShop.dbDialnook, FShop.trDefault());
        // Counts the rates of all groups, unlike StoredRatesCount, because the recalculation is
        // not limited to the chosen group and the question should name its full extent.
        count.setSql(QStringLiteral("SELECT COUNT(*) FROM RATES"));
        count.exec();
        all = count.next() ? count.value(0).toInt() : 0;
        count.close();
    }
    if (!ui::MessageBoxes::confirmSafely(
            tr("Recalculate the prices of %1 in every group for %2?\n\n\"Undo last change of rates\" brings each "
               "group back as it is now.")
                .arg(RoutesText(all), lbExchangeRate->text())))
        return;
    try {
        fRecalculateRates->Recalculate(FShop.OptionsContainer->ExchangeRate != 1);
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The rates were not recalculated: the database refused it. Every rate stays as it "
                                   "was."),
                                QString::fromUtf8(failure.what()));
    }
    // Reached after a failure as well, so the grid shows what is really stored in either case.
    ReloadRates();
    UpdateUndo();
}

// Enables Undo only if a snapshot is found for the current choice. With the groups closed or the
// lookup failing, last stays empty and the command is disabled.
void TfRates::UpdateUndo()
{
    std::optional<TRatesSnapshotInfo> last;
    if (dsetRatesGroups.isActive()) {
        try {
            last = LastRatesChange(FShop.dbDialnook, FShop.trDefault(), lcbRatesGroup->value().toInt());
        } catch (const db::DatabaseError&) {
            // Only the command's state is lost; the command itself says what fails.
        }
    }
    aRatesUndo->setEnabled(last.has_value());
}

void TfRates::aRatesUndoExecute()
{
    if (!CloseEditor())
        return;
    // Looked up again instead of relying on the enabled command: the state was determined earlier,
    // and another change may have been stored or undone since. If nothing is left to undo, the
    // command's state is corrected and the user is not asked.
    const std::optional<TRatesSnapshotInfo> last =
        LastRatesChange(FShop.dbDialnook, FShop.trDefault(), lcbRatesGroup->value().toInt());
    if (!last) {
        UpdateUndo();
        return;
    }
    // The deletion of a group is the last case, reached by whatever is not one of the three named
    // kinds. A new kind of change needs its own branch, or it would be described as a deletion.
    const QString change = last->Change == TRatesChange::Fetch           ? tr("the fetch of rates")
                           : last->Change == TRatesChange::ChangeAll     ? tr("the change of all rates")
                           : last->Change == TRatesChange::Recalculate   ? tr("the recalculation of rates")
                                                                         : tr("the deletion of the group");
    const QString question =
        tr("Undo %1 of %2 made %3? The group gets back the %4 it had before.")
            .arg(change, last->GroupName, QLocale().toString(last->TakenAt, QLocale::ShortFormat),
                 RoutesText(last->RatesCount));
    if (!ui::MessageBoxes::confirmSafely(question))
        return;
    db::Database& database = FShop.dbDialnook;
    // The group comes from the snapshot and not from the choice, as the two can differ: a deleted
    // group can no longer be selected in the list.
    const int group = last->RatesGroupID;
    const TJournalEntry undone{QString::fromLatin1(JournalKind::RatesUndo), SignedInOperatorID(FShop), last->GroupName,
                               change + QLatin1Char(' ') + QLocale().toString(last->TakenAt, QLocale::ShortFormat),
                               RoutesText(last->RatesCount)};
    try {
        ui::ProgressWindow progress(tr("Bringing back the rates of %1…").arg(last->GroupName),
                                    ui::ProgressWindow::WithoutCancel, this);
        progress.run([&database, group, &undone] {
            RestoreRatesSnapshot(database, group, undone);
            RefreshRatesStatistics(database);
        });
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The change was not undone: the database refused it. The rates stay as they are."),
                                QString::fromUtf8(failure.what()));
        return;
    }
    // A restored group is missing from the open list, so the list is read again before the group
    // can be selected below.
    if (last->GroupDeleted) {
        dsetRatesGroups.close();
        dsetRatesGroups.open();
    }
    // Setting the value it already has would count as no change and load nothing, so the handler
    // is called directly. For another group, setValue brings about the loading.
    if (lcbRatesGroup->value().toInt() == group)
        lcbRatesGroupPropertiesEditValueChanged();
    else
        lcbRatesGroup->setValue(group);
    UpdateUndo();
}

void TfRates::aRatesCloseExecute()
{
    ui::closeMdiChild(this);
}

void TfRates::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window stays open unless CloseEditor has actually returned true.
    bool closed = false;
    ui::guarded([&] { closed = CloseEditor(); });
    if (closed)
        event->accept();
    else
        event->ignore();
}

bool TfRates::event(QEvent* event)
{
    // The type check makes the cast below valid. Each message event ends here, also one with a
    // different message; other events go on to QWidget.
    if (event->type() == ui::MessageEvent::eventType()) {
        if (static_cast<ui::MessageEvent*>(event)->message() == WM_CURRENCY_CHANGED)
            ui::guarded([this] { SettingsChanged(); });
        return true;
    }
    return QWidget::event(event);
}
