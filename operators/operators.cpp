/*
 * Shows the operators in a grid and lets the user add, edit and delete them through one shared
 * dialog. The dialog edits the current row of the data set; once it is accepted, the handler adds
 * the password digest and posts the row. Each write passes through the hook set in the
 * constructor, which puts a journal entry into the same transaction. A database refusal of a write
 * leads to one common path that shows the reason and reloads the row. An operator with sessions is
 * not deleted but can be made inactive.
 */
#include "operators/operators.h"
#include "journal/Journal.h"
#include "journal/JournalKinds.h"

#include "operators/operatorAddEdit.h"
#include "operators/passwordDigest.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/MdiChild.h"
#include "platform/ui/MessageBoxes.h"
#include "shop/Operator.h"
#include "shop/shop.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

TfOperators* fOperators = nullptr;

TfOperators::TfOperators(TShop& shop, QWidget* parent)
    : QWidget(parent), dsetOperators(shop.dbDialnook), dsourceOperators(&dsetOperators), FShop(shop)
{
    // The global names the window constructed last; the destructor relies on this.
    fOperators = this;
    FShop.NeedDialogs();
    setObjectName(QStringLiteral("TfOperators"));
    setWindowTitle(tr("Operators"));
    setFont(QFont(QStringLiteral("Arial")));

    // Rows are read in one of the shop's transactions and written in another. HasSessions reads in
    // the same one as the list.
    dsetOperators.setReadTransaction(shop.trDefault());
    dsetOperators.setUpdateTransaction(shop.trDefaultUpdate());
    // USERPASS is read although no column shows it: the update writes every field back, so an edit
    // that leaves the password alone must have the stored digest at hand.
    dsetOperators.setSelectSql(QStringLiteral(
        "SELECT OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN, ACTIVE FROM OPERATORS "));
    dsetOperators.setInsertSql(QStringLiteral(
        "INSERT INTO OPERATORS(OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN, ACTIVE)"
        "VALUES( :OPERATOR_ID, :USERNAME, :USERPASS, :FIRSTNAME, :LASTNAME, :IS_ADMIN, :ACTIVE)"));
    // OPERATOR_ID is not among the fields set, so an edit here cannot renumber an operator.
    dsetOperators.setUpdateSql(QStringLiteral(
        "UPDATE OPERATORS SET  USERNAME = :USERNAME, USERPASS = :USERPASS, FIRSTNAME = :FIRSTNAME,"
        " LASTNAME = :LASTNAME, IS_ADMIN = :IS_ADMIN, ACTIVE = :ACTIVE WHERE OPERATOR_ID = :OLD_OPERATOR_ID"));
    dsetOperators.setDeleteSql(QStringLiteral("DELETE FROM OPERATORS WHERE  OPERATOR_ID = :OLD_OPERATOR_ID"));
    dsetOperators.setRefreshSql(QStringLiteral(
        "SELECT OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN, ACTIVE FROM OPERATORS "
        " WHERE  OPERATORS.OPERATOR_ID = :OLD_OPERATOR_ID"));
    dsetOperators.setKeyField(QStringLiteral("OPERATOR_ID"));
    dsetOperators.setGeneratorName(QStringLiteral("GEN_OPERATOR_ID"));
    // Who may sign in, and with which rights, is journaled in the commit that stores it.
    dsetOperators.setBeforeCommit([this](db::Transaction& ATransaction, const QVariantMap& ABefore,
                                         const QVariantMap& AAfter) {
        // An empty row before means an insert, an empty row after a delete. Of the updates, only
        // ACTIVE going from nonzero to 0 counts as making inactive, even if other fields change
        // with it: 1 to 0 gives operator-inactive, while 0 to 1 or 0 to 0 gives operator-edit.
        const char* kind = ABefore.isEmpty()  ? JournalKind::OperatorAdd
                           : AAfter.isEmpty() ? JournalKind::OperatorDelete
                           : AAfter.value(QStringLiteral("ACTIVE")).toInt() == 0
                                   && ABefore.value(QStringLiteral("ACTIVE")).toInt() != 0
                               ? JournalKind::OperatorInactive
                               : JournalKind::OperatorEdit;
        // After a delete there is no new row to take the name from, so the old one supplies it. A
        // renamed operator is journaled under the new name, with both names among the described
        // values.
        TJournalEntry entry{QString::fromLatin1(kind), SignedInOperatorID(FShop),
                            (AAfter.isEmpty() ? ABefore : AAfter).value(QStringLiteral("USERNAME")).toString()};
        // USERPASS stands in both lists: the first has a change of it noticed, the second keeps
        // the digest itself out of the entry.
        Journal::DescribeChange(entry, ABefore, AAfter,
                                {QStringLiteral("USERNAME"), QStringLiteral("USERPASS"), QStringLiteral("FIRSTNAME"),
                                 QStringLiteral("LASTNAME"), QStringLiteral("IS_ADMIN"), QStringLiteral("ACTIVE")},
                                {QStringLiteral("USERPASS")});
        // If this throws, the operator's change must not be committed either, so the exception is
        // left to travel on to whoever posted the row.
        Journal::Append(ATransaction, entry);
    });

    // The tool bar built in CreateGrid takes the actions, so they must exist first. FormCreate
    // opens the data set and needs the statements set above.
    CreateActions();
    CreateGrid();
    FormCreate();
}

TfOperators::~TfOperators()
{
    // If a second window has been constructed since, the global already names that one and must be
    // left alone.
    if (fOperators == this)
        fOperators = nullptr;
}

void TfOperators::CreateActions()
{
    // The captions reach tr as a variable, which the translation tools cannot see; QT_TR_NOOP
    // around each literal below marks it for them.
    auto action = [this](QAction*& target, const char* caption, const QString& icon, QStyle::StandardPixmap fallback,
                         void (TfOperators::*handler)()) {
        target = new QAction(ui::themeIcon(icon, fallback), tr(caption), this);
        target->setProperty("category", QStringLiteral("Operators"));
        connect(target, &QAction::triggered, this, handler);
    };
    action(aOperatorsAdd, QT_TR_NOOP("&Add operator"), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder,
           &TfOperators::aOperatorsAddExecute);
    action(aOperatorsDelete, QT_TR_NOOP("&Delete operator"), QStringLiteral("edit-delete"), QStyle::SP_TrashIcon,
           &TfOperators::aOperatorsDeleteExecute);
    action(aOperatorsEdit, QT_TR_NOOP("&Edit operator"), QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView,
           &TfOperators::aOperatorsEditExecute);
    action(aOperatorsClose, QT_TR_NOOP("&Close"), QStringLiteral("window-close"), QStyle::SP_DialogCloseButton,
           &TfOperators::aOperatorsCloseExecute);
}

void TfOperators::CreateGrid()
{
    auto* toolBar = new ui::LargeButtonsToolBar(tr("Operators"), this);
    toolBar->addGroup({aOperatorsAdd, aOperatorsDelete, aOperatorsEdit});
    toolBar->addAtRightEnd({aOperatorsClose});

    grdbtvOperators = new ui::GridView;
    grdbtvOperators->setDataSource(&dsourceOperators);
    grdbtvOperators->tableView()->setAccessibleName(tr("Operators"));
    // Captions are translated here under the context "TfOperators", which must match the one in
    // the QT_TRANSLATE_NOOP marks below.
    auto column = [this](const char* name, const char* caption, const char* field, int width,
                         ui::Display display = ui::Display::Text) {
        ui::GridColumn c;
        c.name = QString::fromLatin1(name);
        c.caption = QCoreApplication::translate("TfOperators", caption);
        c.field = QString::fromLatin1(field);
        c.width = width;
        c.display = display;
        grdbtvOperators->addColumn(c);
    };
    column("colUsername", QT_TRANSLATE_NOOP("TfOperators", "Username"), "USERNAME", 116);
    column("colFirstName", QT_TRANSLATE_NOOP("TfOperators", "First name"), "FIRSTNAME", 128);
    column("colLastName", QT_TRANSLATE_NOOP("TfOperators", "Last name"), "LASTNAME", 115);
    column("colAdministrator", QT_TRANSLATE_NOOP("TfOperators", "Administrator"), "IS_ADMIN", 96, ui::Display::CheckBox);
    column("colActive", QT_TRANSLATE_NOOP("TfOperators", "Active"), "ACTIVE", 60, ui::Display::CheckBox);
    grdbtvOperators->setFooterVisible(true);
    grdbtvOperators->setColumnsFitted(true);
    // A double click takes the same way as the edit action, including its check for a current
    // operator.
    connect(grdbtvOperators, &ui::GridView::rowDoubleClicked, this, [this] { aOperatorsEditExecute(); });

    grOperators = new ui::Grid(this);
    grOperators->setFont(QFont(QStringLiteral("Verdana")));
    grOperators->addLevel(grdbtvOperators);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(grOperators, 1);
}

void TfOperators::FormCreate()
{
    // A failed read is caught here, so the window is still constructed, with an error message in
    // place of the list. FOpened is set only once open has returned.
    try {
        dsetOperators.open();
        FOpened = true;
    } catch (const db::DatabaseError& failure) {
        ui::MessageBoxes::error(tr("The list of operators could not be read from the database. Check that the"
                                   " database server is running, then open the window again."),
                                QStringLiteral("Oops! dsetOperators.Open\r\n") + QString::fromUtf8(failure.what()));
    }
}

bool TfOperators::HasCurrentOperator() const
{
    // A row without an OPERATOR_ID counts as no operator; edit and delete then do nothing.
    return !dsetOperators.value(QStringLiteral("OPERATOR_ID")).isNull();
}

void TfOperators::aOperatorsAddExecute()
{
    dsetOperators.append();
    // An untouched administrator box means an operator, and an untouched user name an
    // empty one, not missing values the table refuses.
    dsetOperators.setValue(QStringLiteral("IS_ADMIN"), 0);
    // A new operator starts out active unless the box is cleared in the dialog.
    dsetOperators.setValue(QStringLiteral("ACTIVE"), 1);
    dsetOperators.setValue(QStringLiteral("USERNAME"), QStringLiteral(""));
    if (fOperatorAddEdit->Execute(TfOperatorAddEdit::ModeNew, &dsourceOperators) != QDialog::Accepted) {
        dsetOperators.cancel();
        return;
    }
    // The password box is a plain line edit, not bound to the data set, so its text is fetched
    // after the dialog closes and only its digest goes into the row.
    dsetOperators.setValue(QStringLiteral("USERPASS"), PasswordDigest(fOperatorAddEdit->edUserpass->text()));
    Store();
}

void TfOperators::aOperatorsEditExecute()
{
    if (!HasCurrentOperator())
        return;
    dsetOperators.edit();
    if (fOperatorAddEdit->Execute(TfOperatorAddEdit::ModeEdit, &dsourceOperators) != QDialog::Accepted) {
        dsetOperators.cancel();
        return;
    }
    const QString password = fOperatorAddEdit->edUserpass->text();
    // An empty box on an edit means that the password stays: the digest already in the row is
    // written back unchanged.
    if (!password.isEmpty())
        dsetOperators.setValue(QStringLiteral("USERPASS"), PasswordDigest(password));
    Store();
}

void TfOperators::aOperatorsDeleteExecute()
{
    if (!HasCurrentOperator())
        return;
    if (fOperatorAddEdit->Execute(TfOperatorAddEdit::ModeDelete, &dsourceOperators) != QDialog::Accepted)
        return;
    // Asked only after the user has confirmed, and before anything is removed. No edit was begun
    // for this dialog, so backing out above needs no cancel.
    if (HasSessions()) {
        OfferInactive();
        return;
    }
    try {
        dsetOperators.remove();
    } catch (const db::DatabaseError& failure) {
        Refused(tr("The operator was not deleted: the database refused it."), failure);
    }
}

bool TfOperators::HasSessions()
{
    db::Query sessions(FShop.dbDialnook, FShop.trDefault());
    // Only whether a session exists matters, so one constant from the first matching row is enough
    // and nothing is counted.
    sessions.setSql(QStringLiteral("SELECT FIRST 1 1 FROM SESSIONS WHERE OPERATOR_ID = :OPERATOR_ID"));
    sessions.setParam(QStringLiteral("OPERATOR_ID"), dsetOperators.value(QStringLiteral("OPERATOR_ID")));
    sessions.exec();
    const bool any = sessions.next();
    sessions.close();
    return any;
}

// An operator who has served customers stays in their history: he can only stop signing in.
void TfOperators::OfferInactive()
{
    // The name fills both places marked %1 in the question, since arg replaces each occurrence of
    // the lowest marker.
    const QString name = dsetOperators.value(QStringLiteral("USERNAME")).toString();
    if (!ui::MessageBoxes::confirmSafely(
            tr("%1 has served customers, so the operator cannot be deleted. Make %1 inactive instead? An inactive "
               "operator cannot sign in; the history stays.")
                .arg(name),
            tr("This operator has sessions and cannot be deleted.")))
        return;
    // This is an ordinary update of the current row, so the commit hook journals it: ACTIVE going
    // from 1 to 0 is recorded as operator-inactive, not as a delete.
    dsetOperators.edit();
    dsetOperators.setValue(QStringLiteral("ACTIVE"), 0);
    Store();
}

void TfOperators::aOperatorsCloseExecute()
{
    ui::closeMdiChild(this);
}

void TfOperators::Store()
{
    // Add, edit and making inactive all end here with the row still in its edit state. The post
    // can fail on the operator's own row or on the journal entry written with it; a database error
    // from either is reported as a refusal.
    try {
        dsetOperators.post();
    } catch (const db::DatabaseError& failure) {
        Refused(tr("The operator was not saved: the database refused it."), failure);
    }
}

// The database turned the change down: say why, drop it, and show what is stored.
void TfOperators::Refused(const QString& AWhat, const db::DatabaseError& failure)
{
    ui::MessageBoxes::error(AWhat, QString::fromUtf8(failure.what()));
    // The pending values are dropped first, so that the refresh reads the stored row with no edit
    // open on it.
    dsetOperators.cancel();
    dsetOperators.refresh();
}
