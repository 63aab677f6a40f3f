/*
 * Shows the payments taken between two days in a grid and lets a signed-in operator void or refund
 * the chosen one. The constructor sets up the query, builds the widgets and then loads the first
 * list, and the order matters because the reload reads the date edits and sets the actions. A
 * reload closes the dataset, binds the period and opens it again. UpdateActions runs after a
 * reload and whenever the cursor moves, so Void and Refund follow the current row. A correction is
 * made in a modal dialog and shows up here only through the reload that follows it.
 */
#include "history/Payments.h"

#include "history/PaymentCorrection.h"
#include "history/callsRange.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/checkoutTotals.h"
#include "shop/shop.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QVBoxLayout>

// Points at the window constructed last, and is null once that window is destroyed.
TfPayments* fPayments = nullptr;

namespace {

// The operator who took the money by name; a payment keeps its operator id whatever
// became of the operator's row. A sale at the counter has no session: its booth column
// says so. What its voids and refunds gave back is blank without any.
const QString PaymentsSql = QStringLiteral(
    "select p.PAYMENT_ID, p.PAID_AT, iif(p.SESSION_ID is null, cast(:ACounterSale as varchar(60)), s.BOOTH_NUM) as BOOTH_NUM, o.USERNAME, p.CURRENCY_CODE, p.CALLS_LOCAL, p.EXTRAS_LOCAL, p.DISCOUNT_LOCAL,"
    " p.ROUNDING_LOCAL, p.DUE_LOCAL, p.DEPOSIT_LOCAL, p.PAID_LOCAL, p.CHANGE_LOCAL, p.REFUND_LOCAL,"
    " (select sum(c.AMOUNT_LOCAL) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID and c.KIND = 1)"
    " as VOIDED_LOCAL,"
    " (select sum(c.AMOUNT_LOCAL) from PAYMENT_CORRECTIONS c where c.PAYMENT_ID = p.PAYMENT_ID and c.KIND = 2)"
    " as REFUNDED_LOCAL,"
    " (select cast(list(c.REASON, '; ') as varchar(2000)) from PAYMENT_CORRECTIONS c"
    " where c.PAYMENT_ID = p.PAYMENT_ID) as REASONS"
    " from PAYMENTS p left join SESSIONS s on s.SESSION_ID = p.SESSION_ID"
    " left join OPERATORS o on o.OPERATOR_ID = p.OPERATOR_ID"
    " where p.PAID_AT >= :AStartDate and p.PAID_AT <= :AStopDate order by p.PAID_AT");

} // namespace

// dsourcePayments is given the address of dsetPayments, so the dataset has to stay declared before
// it in the class.
TfPayments::TfPayments(TShop& AShop, QWidget* AParent)
    : QWidget(AParent), dsetPayments(AShop.dbDialnook), dsourcePayments(&dsetPayments), FShop(AShop)
{
    fPayments = this;
    setObjectName(QStringLiteral("TfPayments"));
    setWindowTitle(tr("Payments"));
    dsetPayments.setReadTransaction(AShop.trDefault());
    dsetPayments.setSelectSql(PaymentsSql);
    dsetPayments.setKeyField(QStringLiteral("PAYMENT_ID"));
    CreateGrid();
    // Set only after CreateGrid: UpdateActions uses aVoid and aRefund, which are null until then.
    dsetPayments.setAfterScroll([this](db::DataSet&) { UpdateActions(); });
    // One day at both ends passes the period check, so the first load below is not refused.
    const QDate today = QDate::currentDate();
    Days.edStartDate->setDate(today);
    Days.edStopDate->setDate(today);
    // Keeps the outcome of the first load, which Opened() hands to whoever made the window.
    FOpened = ui::guarded([this] { btnRefreshClick(); });
}

TfPayments::~TfPayments()
{
    // A window made later may have taken over the pointer; closing this one must not clear it.
    if (fPayments == this)
        fPayments = nullptr;
}

void TfPayments::CreateGrid()
{
    aRefresh = new QAction(ui::themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload), tr("&Refresh"), this);
    aClose = new QAction(ui::themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton), tr("&Close"), this);
    connect(aRefresh, &QAction::triggered, this, [this] { ui::guarded([this] { btnRefreshClick(); }); });
    connect(aClose, &QAction::triggered, this, [this] { ui::closeMdiChild(this); });
    aVoid = new QAction(ui::themeIcon(QStringLiteral("edit-undo"), QStyle::SP_DialogDiscardButton), tr("&Void..."), this);
    aRefund = new QAction(ui::themeIcon(QStringLiteral("edit-redo"), QStyle::SP_ArrowBack), tr("Re&fund..."), this);
    // Void and Refund share one path and differ only in the kind handed to Correct.
    connect(aVoid, &QAction::triggered, this, [this] { ui::guarded([this] { Correct(TCorrectionKind::Void); }); });
    connect(aRefund, &QAction::triggered, this, [this] { ui::guarded([this] { Correct(TCorrectionKind::Refund); }); });
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Payments"), this);
    toolBar->addGroup({aRefresh});
    toolBar->addGroup({aVoid, aRefund});
    toolBar->addAtRightEnd({aClose});

    auto* period = new QWidget(this);
    auto* row = new QHBoxLayout(period);
    // The edits become children of the period row. Days holds only pointers to them, and is not
    // usable before this line.
    Days = TPeriodPicker::Create(period);
    row->addWidget(Days.lbFrom);
    row->addWidget(Days.edStartDate);
    row->addWidget(Days.lbTo);
    row->addWidget(Days.edStopDate);
    row->addStretch(1);

    grdbtvPayments = new ui::GridView;
    grdbtvPayments->setDataSource(&dsourcePayments);
    // Adds one grid column. The field has to be a column name or alias of PaymentsSql; a money
    // column also gets a sum in the footer, a text column gets none.
    const auto column = [this](const char* name, const QString& caption, const char* field, bool money) {
        ui::GridColumn c;
        c.name = QString::fromLatin1(name);
        c.caption = caption;
        c.field = QString::fromLatin1(field);
        c.display = money ? ui::Display::Money : ui::Display::Text;
        if (money)
            c.footer.kind = ui::FooterSummary::Kind::Sum;
        grdbtvPayments->addColumn(c);
    };
    column("colPaidAt", tr("Paid at"), "PAID_AT", false);
    column("colBooth", tr("Booth"), "BOOTH_NUM", false);
    column("colOperator", tr("Taken by"), "USERNAME", false);
    column("colCurrency", tr("Currency"), "CURRENCY_CODE", false);
    column("colCalls", tr("Calls"), "CALLS_LOCAL", true);
    column("colExtras", tr("Extras"), "EXTRAS_LOCAL", true);
    column("colDiscount", tr("Discount"), "DISCOUNT_LOCAL", true);
    column("colRounding", tr("Rounding"), "ROUNDING_LOCAL", true);
    column("colDue", tr("Due"), "DUE_LOCAL", true);
    column("colDeposit", tr("Deposit"), "DEPOSIT_LOCAL", true);
    column("colPaid", tr("Paid"), "PAID_LOCAL", true);
    column("colChange", tr("Change"), "CHANGE_LOCAL", true);
    // REFUND_LOCAL is stored with the payment itself. REFUNDED_LOCAL, two columns on, is summed
    // from the corrections of kind 2; the names are easily confused.
    column("colRefund", tr("Deposit back"), "REFUND_LOCAL", true);
    column("colVoided", tr("Voided"), "VOIDED_LOCAL", true);
    column("colRefunded", tr("Refunded"), "REFUNDED_LOCAL", true);
    // Joins the reasons of all the payment's corrections, voids and refunds alike, with "; "
    // between them.
    column("colReasons", tr("Reason"), "REASONS", false);
    grdbtvPayments->setFooterVisible(true);
    grdbtvPayments->setColumnsFitted(true);
    auto* grid = new ui::Grid(this);
    grid->addLevel(grdbtvPayments, tr("Payments"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(period);
    layout->addWidget(grid, 1);
}

// Reads the days from the edits at the moment of the call. A refused period returns before the
// dataset is closed, so the old list stays on screen.
void TfPayments::btnRefreshClick()
{
    if (!Days.Accepted())
        return;
    const TCallsRange range = Days.Range();
    dsetPayments.close();
    dsetPayments.setParam(QStringLiteral("AStartDate"), range.AStartDate);
    dsetPayments.setParam(QStringLiteral("AStopDate"), range.AStopDate);
    // Bound as a parameter so that the booth text of a sale without a session can be translated;
    // the query casts it to 60 characters.
    dsetPayments.setParam(QStringLiteral("ACounterSale"), tr("Counter sale"));
    dsetPayments.open();
    // Called here as well as after a scroll, so the buttons are right for an empty list too.
    UpdateActions();
}

void TfPayments::UpdateActions()
{
    // Row numbers start at 0; a negative one means there is no current row.
    const bool row = dsetPayments.isActive() && dsetPayments.recNo() >= 0;
    // Having no row counts as voided, which turns both buttons off below. The sum over no
    // corrections is null, so any value here, even 0, means a void exists.
    const bool voided = !row || !dsetPayments.value(QStringLiteral("VOIDED_LOCAL")).isNull();
    // What can still be refunded: 25.00 due with 10.00 refunded leaves 15.00. A payment without
    // refunds has a null sum, which reads as 0 and leaves the whole amount.
    const double left = row ? Cents(dsetPayments.value(QStringLiteral("DUE_LOCAL")).toDouble()
                                    - dsetPayments.value(QStringLiteral("REFUNDED_LOCAL")).toDouble())
                            : 0;
    // Money is given back by an operator signed in, who then hands it over.
    const bool signedIn = FShop.CurrentOperator != nullptr;
    aVoid->setEnabled(signedIn && !voided);
    // Only a refund needs something left. With 25.00 due and 25.00 refunded, Refund is off while
    // Void stays on.
    aRefund->setEnabled(signedIn && !voided && left > 0);
}

// Opens the correction dialog for the current payment and, when it is accepted, reloads the list
// so the new sums and reasons appear. A cancelled dialog changes nothing here.
void TfPayments::Correct(TCorrectionKind AKind)
{
    if (!dsetPayments.isActive() || dsetPayments.recNo() < 0)
        return;
    // Taken before the reload, which closes the dataset and loses the cursor.
    const int row = dsetPayments.recNo();
    TfPaymentCorrection correction(FShop, dsetPayments.value(QStringLiteral("PAYMENT_ID")).toInt(), AKind, this);
    if (ui::ModalDialogs::exec(correction) != QDialog::Accepted)
        return;
    btnRefreshClick();
    // Goes back by position, not by payment id: it is the same payment as long as the rows before
    // it are unchanged. When the new list is too short, the cursor stays where opening left it.
    if (row < dsetPayments.rowCount())
        dsetPayments.setRecNo(row);
}
