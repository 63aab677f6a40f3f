/*
 * Shows the held calls in a grid and lets an administrator decide on the focused one. The
 * constructor binds the fixed words of the query and builds the columns and the two actions; Load
 * binds the period and runs the query through Reload, so it comes before the first Reload. A
 * changed row, a reload or a new administrator setting ends in UpdateActions, which enables the
 * actions for an undecided row only. Both actions go through Decide, which asks, stores the
 * decision, reads the list again and, for a billing, emits Billed.
 */
#include "history/HeldCallsView.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/Application.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MessageBoxes.h"
#include "shop/Operator.h"
#include "shop/heldCallDecisions.h"
#include "shop/heldReason.h"
#include "shop/shop.h"

#include <QAction>
#include <QCoreApplication>
#include <QStyle>

namespace {

using ui::Display;

// The reason and the decision are codes in the table; their words are bound as values, in
// the shop's language.
const QString HeldCallsSelect = QStringLiteral(
    "SELECT HELD_CALLS.HELD_CALL_ID, HELD_CALLS.SESSION_ID, SESSIONS.BOOTH_NUM, HELD_CALLS.CALLED_NUM,"
    " HELD_CALLS.ROUTE_NAME, HELD_CALLS.CONNECT_TIME, HELD_CALLS.CALL_LENGTH_S, HELD_CALLS.HELD_AT,"
    " CASE HELD_CALLS.REASON WHEN 1 THEN CAST(:AReason1 AS VARCHAR(80)) WHEN 2 THEN CAST(:AReason2 AS VARCHAR(80))"
    " WHEN 3 THEN CAST(:AReason3 AS VARCHAR(80)) WHEN 4 THEN CAST(:AReason4 AS VARCHAR(80))"
    " ELSE CAST(:AReason5 AS VARCHAR(80)) END AS REASON_TEXT,"
    " HELD_CALLS.PURCHASING_PRICE_EURO, HELD_CALLS.PURCHASING_PRICE_LOCAL,"
    " (HELD_CALLS.SELLING_PRICE_EURO + HELD_CALLS.CONNECTION_FEE_EURO + HELD_CALLS.VAT_EURO) AS TOTAL_EURO,"
    " (HELD_CALLS.SELLING_PRICE_LOCAL + HELD_CALLS.CONNECTION_FEE_LOCAL + HELD_CALLS.VAT_LOCAL) AS TOTAL_LOCAL,"
    " HELD_CALLS.DECISION, CASE HELD_CALLS.DECISION WHEN 1 THEN CAST(:ABilled AS VARCHAR(80))"
    " WHEN 2 THEN CAST(:ADismissed AS VARCHAR(80)) END AS DECISION_TEXT,"
    " OPERATORS.USERNAME AS DECIDED_BY, HELD_CALLS.DECIDED_AT"
    " FROM HELD_CALLS JOIN SESSIONS ON SESSIONS.SESSION_ID = HELD_CALLS.SESSION_ID"
    " LEFT JOIN OPERATORS ON OPERATORS.OPERATOR_ID = HELD_CALLS.DECIDED_BY"
    " WHERE HELD_CALLS.DECISION IS NULL OR HELD_CALLS.DECIDED_AT >= :AStartDate AND HELD_CALLS.DECIDED_AT < :AStopBefore"
    " ORDER BY HELD_CALLS.HELD_CALL_ID");

// A column of the grid as plain constants. Caption holds the untranslated source text, because the
// table is initialised before main can install a translator; HeldCaption translates it when the
// grid is built.
struct THeldColumn
{
    const char* Name;
    const char* Caption;
    const char* Field;
    int Width;
    Display Kind;
};

// The grid shows the columns in this order. Name is also the key by which SelectCurrency and
// SetAdministrator find a column, so a name changed here has to change there too. The two money
// columns start on the euro fields, until SelectCurrency binds them to the currency wanted.
const THeldColumn HeldColumns[] = {
    {"colHeldCallsBoothNum", QT_TRANSLATE_NOOP("THeldCallsView", "Booth"), "BOOTH_NUM", 69, Display::Text},
    {"colHeldCallsCalledNum", QT_TRANSLATE_NOOP("THeldCallsView", "Called number"), "CALLED_NUM", 93, Display::Text},
    {"colHeldCallsRouteName", QT_TRANSLATE_NOOP("THeldCallsView", "Destination"), "ROUTE_NAME", 127, Display::Text},
    {"colHeldCallsConnectTime", QT_TRANSLATE_NOOP("THeldCallsView", "Start"), "CONNECT_TIME", 131, Display::Text},
    {"colHeldCallsLength", QT_TRANSLATE_NOOP("THeldCallsView", "Length (s)"), "CALL_LENGTH_S", 73, Display::Text},
    {"colHeldCallsReason", QT_TRANSLATE_NOOP("THeldCallsView", "Held because"), "REASON_TEXT", 160, Display::Text},
    {"colHeldCallsPurchasingPrice", QT_TRANSLATE_NOOP("THeldCallsView", "Purchasing price"), "purchasing_price_euro", 0,
     Display::Money},
    {"colHeldCallsCallTotal", QT_TRANSLATE_NOOP("THeldCallsView", "Total if billed"), "total_euro", 0, Display::Money},
    {"colHeldCallsDecision", QT_TRANSLATE_NOOP("THeldCallsView", "Decision"), "DECISION_TEXT", 80, Display::Text},
    {"colHeldCallsDecidedBy", QT_TRANSLATE_NOOP("THeldCallsView", "By"), "DECIDED_BY", 80, Display::Text},
    {"colHeldCallsDecidedAt", QT_TRANSLATE_NOOP("THeldCallsView", "At"), "DECIDED_AT", 131, Display::Text},
};

// The context has to be the one given to QT_TRANSLATE_NOOP in the table; under another context the
// lookup finds nothing and the English source text is shown.
QString HeldCaption(const char* AText)
{
    return QCoreApplication::translate("THeldCallsView", AText);
}

} // namespace

// The data source takes the address of the data set, so the header declares the data set first:
// members are initialised in the order of their declaration. FShop comes last, which is why the
// initialisers read AShop instead.
THeldCallsView::THeldCallsView(TShop& AShop, QWidget* AParent)
    : QObject(AParent), dsetHeldCalls(AShop.dbDialnook), dsourceHeldCalls(&dsetHeldCalls), FShop(AShop)
{
    dsetHeldCalls.setObjectName(QStringLiteral("dsetHeldCalls"));
    dsetHeldCalls.setReadTransaction(FShop.trDefault());
    dsetHeldCalls.setUpdateTransaction(FShop.trDefaultUpdate());
    dsetHeldCalls.setSelectSql(HeldCallsSelect);
    dsetHeldCalls.setKeyField(QStringLiteral("HELD_CALL_ID"));
    // The parameter names have to agree with the CASE in the query: AReason1 to AReason4 stand for
    // the codes 1 to 4, and AReason5 is its ELSE. A row with code 2 thus shows the words of
    // LongerThanRental, and a code outside 1 to 4 those of NotFiniteCost.
    const std::pair<const char*, THeldReason> reasons[] = {{"AReason1", THeldReason::NegativeLength},
                                                           {"AReason2", THeldReason::LongerThanRental},
                                                           {"AReason3", THeldReason::OutsideRental},
                                                           {"AReason4", THeldReason::NegativeCost},
                                                           {"AReason5", THeldReason::NotFiniteCost}};
    for (const auto& [name, reason] : reasons)
        dsetHeldCalls.setParam(QString::fromLatin1(name), HeldReasonText(reason));
    dsetHeldCalls.setParam(QStringLiteral("ABilled"), tr("billed"));
    dsetHeldCalls.setParam(QStringLiteral("ADismissed"), tr("dismissed"));

    grdbtvHeldCalls = new ui::GridView;
    grdbtvHeldCalls->setDataSource(&dsourceHeldCalls);
    for (const THeldColumn& c : HeldColumns)
        grdbtvHeldCalls->addColumn({QString::fromLatin1(c.Name), HeldCaption(c.Caption), QString::fromLatin1(c.Field),
                                    c.Width, c.Kind, {}});
    grdbtvHeldCalls->setColumnsFitted(true);

    // Creates an action and stores it in the member passed by reference. The handler is captured
    // by value, since it is called long after this lambda has returned; with the view as context
    // object, the connection ends when the view is destroyed.
    const auto action = [this](QAction*& ATarget, const QString& ACaption, const QString& AIcon,
                               QStyle::StandardPixmap AFallback, void (THeldCallsView::*AHandler)()) {
        ATarget = new QAction(ui::themeIcon(AIcon, AFallback), ACaption, this);
        ATarget->setProperty("category", QStringLiteral("Calls"));
        connect(ATarget, &QAction::triggered, this, [this, AHandler] { ui::guarded([this, AHandler] { (this->*AHandler)(); }); });
    };
    action(aBillHeldCall, tr("&Bill held call"), QStringLiteral("dialog-ok"), QStyle::SP_DialogYesButton,
           &THeldCallsView::aBillHeldCallExecute);
    action(aDismissHeldCall, tr("&Dismiss held call"), QStringLiteral("edit-delete"), QStyle::SP_DialogNoButton,
           &THeldCallsView::aDismissHeldCallExecute);
    // Connected only after both actions exist, because UpdateActions uses their pointers without a
    // check.
    connect(&dsetHeldCalls, &db::DataSet::currentChanged, this, [this] { UpdateActions(); });
    connect(&dsetHeldCalls, &db::DataSet::reset, this, [this] { UpdateActions(); });
    // FAdministrator is still false here, so both actions start disabled until SetAdministrator
    // allows them.
    UpdateActions();
}

// The period limits only the decided calls: in the query AND binds tighter than OR, so an
// undecided call is listed whatever its date. The upper bound is exclusive: a stop at 23:59:59
// becomes 00:00:00 of the next day, and a decision at 23:59:59.500 is still listed.
void THeldCallsView::Load(const QDateTime& AStartDate, const QDateTime& AStopDate)
{
    dsetHeldCalls.setParam(QStringLiteral("AStartDate"), AStartDate);
    // A decision's time carries its milliseconds: the last second is read to its end.
    dsetHeldCalls.setParam(QStringLiteral("AStopBefore"), AStopDate.addSecs(1));
    Reload();
}

void THeldCallsView::Reload()
{
    // The focused key is kept before the close, which gives up the rows, and looked up again
    // afterwards. At the first load the data set is not active yet, so the key is null and nothing
    // is looked up.
    const QVariant focused = dsetHeldCalls.isActive() ? dsetHeldCalls.value(QStringLiteral("HELD_CALL_ID")) : QVariant();
    dsetHeldCalls.close();
    dsetHeldCalls.open();
    if (!focused.isNull())
        dsetHeldCalls.locate(QStringLiteral("HELD_CALL_ID"), focused);
    // The row focused again may have been decided since: after Decide it is the same call, now
    // with a decision, and both actions have to go off.
    UpdateActions();
}

// The query reads the euro and the local amounts alike, so a change of currency only binds the
// columns to other fields and needs no reload.
void THeldCallsView::SelectCurrency(bool ALocal, const QString& ACurrency)
{
    struct TMoney
    {
        const char* Column;
        const char* Caption;
        const char* Euro;
        const char* Local;
    };
    const TMoney money[] = {
        {"colHeldCallsPurchasingPrice", QT_TRANSLATE_NOOP("THeldCallsView", "Purchasing price"), "purchasing_price_euro",
         "purchasing_price_local"},
        {"colHeldCallsCallTotal", QT_TRANSLATE_NOOP("THeldCallsView", "Total if billed"), "total_euro", "total_local"}};
    // The caption is rebuilt from its source text each time, so a second change replaces the
    // currency instead of adding another: with EUR it reads "Purchasing price, EUR" where no
    // translation is loaded.
    for (const TMoney& m : money) {
        const int column = grdbtvHeldCalls->columnIndex(QString::fromLatin1(m.Column));
        grdbtvHeldCalls->setColumnField(column, QString::fromLatin1(ALocal ? m.Local : m.Euro));
        grdbtvHeldCalls->setColumnCaption(column, tr("%1, %2").arg(tr(m.Caption), ACurrency));
    }
}

// Hiding the actions is for the eye; whether they can be triggered is settled by UpdateActions,
// and Decide checks the right once more.
void THeldCallsView::SetAdministrator(bool AAdministrator)
{
    FAdministrator = AAdministrator;
    grdbtvHeldCalls->setColumnVisible(grdbtvHeldCalls->columnIndex(QStringLiteral("colHeldCallsPurchasingPrice")),
                                      AAdministrator);
    aBillHeldCall->setVisible(AAdministrator);
    aDismissHeldCall->setVisible(AAdministrator);
    UpdateActions();
}

// A null DECISION means undecided; 1 is billed and 2 dismissed. The checks before it make sure
// that there is an open list with a current row, so the field is read from a real record.
bool THeldCallsView::FocusedUndecided() const
{
    return dsetHeldCalls.isActive() && dsetHeldCalls.recNo() >= 0 && !dsetHeldCalls.isEmpty()
           && dsetHeldCalls.isNull(QStringLiteral("DECISION"));
}

void THeldCallsView::UpdateActions()
{
    const bool decidable = FAdministrator && FocusedUndecided();
    aBillHeldCall->setEnabled(decidable);
    aDismissHeldCall->setEnabled(decidable);
}

void THeldCallsView::aBillHeldCallExecute()
{
    Decide(TDecision::Bill);
}

void THeldCallsView::aDismissHeldCallExecute()
{
    Decide(TDecision::Dismiss);
}

void THeldCallsView::Decide(TDecision ADecision)
{
    const bool bill = ADecision == TDecision::Bill;
    // Checked again although the actions are disabled in these cases: the two Execute methods are
    // public and can be called directly. The operator must be there too, since the decision is
    // stored under that id.
    if (!FAdministrator || !FocusedUndecided() || !FShop.CurrentOperator)
        return;
    // Key and description are copied before the question is asked, so the decision goes to the
    // call named in it even if another row gets the focus while the box is open.
    const int held = dsetHeldCalls.value(QStringLiteral("HELD_CALL_ID")).toInt();
    const QString call = tr("The call to %1 of %2 (%3)")
                             .arg(dsetHeldCalls.value(QStringLiteral("CALLED_NUM")).toString(),
                                  dsetHeldCalls.value(QStringLiteral("BOOTH_NUM")).toString(),
                                  dsetHeldCalls.value(QStringLiteral("REASON_TEXT")).toString());
    if (!ui::MessageBoxes::confirm(bill ? tr("%1 is added to its session's bill. Bill it?").arg(call)
                                        : tr("%1 is never billed. Dismiss it?").arg(call)))
        return;
    try {
        if (bill)
            BillHeldCall(FShop.dbDialnook, held, FShop.CurrentOperator->OperatorId);
        else
            DismissHeldCall(FShop.dbDialnook, held, FShop.CurrentOperator->OperatorId);
    } catch (const EHeldCallDecided& taken) {
        // No return here: somebody else has decided the call, so the list goes on to be read again
        // and shows that decision.
        ui::MessageBoxes::information(QString::fromUtf8(taken.what()));
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("Nothing was decided: %1").arg(QString::fromUtf8(failure.what())));
        // After a database error the list and its focus stay as they were, and the same action can
        // be tried again.
        return;
    }
    Reload();
    // Sent after the reload, so a receiver that looks at this list already finds the decision. A
    // dismissal adds nothing to a session's bill and is not announced.
    if (bill)
        emit Billed();
}
