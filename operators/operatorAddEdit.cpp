/*
 * One dialog for adding, editing and deleting an operator. The constructor builds the widgets
 * once; Execute then adapts them to the mode, binds them to the caller's data source and runs the
 * dialog modally. OK goes through the checks of btnOkClick, which asks UsernameTaken about
 * duplicates before accepting. The two password fields are not bound to the data source: they
 * start empty on each run and hold just what was typed.
 */
#include "operators/operatorAddEdit.h"

#include "platform/ui/DbCheckBox.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbLineEdit.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/LargeButtonsToolBar.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ModeDialogLayout.h"
#include "shop/shop.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TfOperatorAddEdit* fOperatorAddEdit = nullptr;

namespace {

QLabel* Picture(QWidget* parent, const QString& themeName, QStyle::StandardPixmap fallback)
{
    auto* picture = new QLabel(parent);
    // An icon may deliver a smaller pixmap than asked for; the fixed size keeps the picture's
    // place the same regardless.
    picture->setPixmap(ui::themeIcon(themeName, fallback).pixmap(64, 64));
    picture->setFixedSize(64, 64);
    return picture;
}

} // namespace

TfOperatorAddEdit::TfOperatorAddEdit(TShop& AShop, QWidget* parent) : QDialog(parent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfOperatorAddEdit"));
    ui::makeDialogFrame(this);
    setFont(QFont(QStringLiteral("Verdana")));

    imgAdd = Picture(this, QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    ImgEdit = Picture(this, QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView);
    imgDelete = Picture(this, QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);

    dbedUsername = new ui::DbLineEdit(this);
    edUserpass = new QLineEdit(this);
    edUserpass->setEchoMode(QLineEdit::Password);
    edUserpassAgain = new QLineEdit(this);
    edUserpassAgain->setEchoMode(QLineEdit::Password);
    dbedFirstName = new ui::DbLineEdit(this);
    dbedLastName = new ui::DbLineEdit(this);
    dbcbAdministrator = new ui::DbCheckBox(tr(" &Administrator"), this);
    dbcbActive = new ui::DbCheckBox(tr(" A&ctive (can sign in)"), this);

    // QT_TR_NOOP marks the captions for the translation tools, and tr(caption) looks them up when
    // the label is made. The buddy makes the letter after & jump to the input field.
    auto label = [this](const char* caption, QWidget* buddy) {
        auto* lb = new QLabel(tr(caption), this);
        lb->setBuddy(buddy);
        return lb;
    };
    lbUsername = label(QT_TR_NOOP("&Username:"), dbedUsername);
    lbUserpass = label(QT_TR_NOOP("&Password:"), edUserpass);
    lbUserpassAgain = new QLabel(tr("Pass&word again:"), this);
    lbUserpassAgain->setBuddy(edUserpassAgain);
    lbFirstName = label(QT_TR_NOOP("&First name:"), dbedFirstName);
    lbLastName = label(QT_TR_NOOP("&Last name:"), dbedLastName);

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &TfOperatorAddEdit::btnOkClick);
    // Calls the base class directly and so passes by this class's reject: Cancel drops the changes
    // at once, whereas Esc and the window's close button go through FChanges.
    connect(btnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    auto* fields = new QGridLayout;
    fields->addWidget(lbUsername, 0, 0);
    fields->addWidget(dbedUsername, 0, 1);
    fields->addWidget(lbUserpass, 1, 0);
    fields->addWidget(edUserpass, 1, 1);
    fields->addWidget(lbUserpassAgain, 2, 0);
    fields->addWidget(edUserpassAgain, 2, 1);
    fields->addWidget(lbFirstName, 3, 0);
    fields->addWidget(dbedFirstName, 3, 1);
    fields->addWidget(lbLastName, 4, 0);
    fields->addWidget(dbedLastName, 4, 1);
    fields->addWidget(dbcbAdministrator, 5, 1);
    fields->addWidget(dbcbActive, 6, 1);

    ui::layOutModeDialog(this, fields, {imgAdd, ImgEdit, imgDelete}, btnOk, btnCancel, QSize(388, 207));
}

int TfOperatorAddEdit::Execute(int AMode, ui::DataSource* ADataSource)
{
    // Kept for the time the dialog is open: btnOkClick picks its checks by the mode, and
    // UsernameTaken reaches the database through the data source.
    FMode = AMode;
    FDataSource = ADataSource;
    imgAdd->setVisible(AMode == ModeNew);
    ImgEdit->setVisible(AMode == ModeEdit);
    imgDelete->setVisible(AMode == ModeDelete);
    setWindowTitle(AMode == ModeNew    ? tr("New operator")
                   : AMode == ModeEdit ? tr("Edit operator")
                                       : tr("Delete operator?"));
    edUserpass->setToolTip(AMode == ModeEdit ? tr("Leave blank if you want to keep the password unchanged")
                                             : QString());
    // The dialog is reused, so a password typed for the previous operator must not be left over.
    // In edit mode a blank field also has a meaning: the password stays as it is.
    edUserpass->clear();
    edUserpassAgain->clear();
    dbedUsername->bind(ADataSource, QStringLiteral("username"));
    dbedFirstName->bind(ADataSource, QStringLiteral("firstname"));
    dbedLastName->bind(ADataSource, QStringLiteral("lastname"));
    dbcbAdministrator->bind(ADataSource, QStringLiteral("is_admin"));
    dbcbActive->bind(ADataSource, QStringLiteral("active"));
    const bool editable = AMode != ModeDelete;
    for (QWidget* input : std::initializer_list<QWidget*>{dbedUsername, edUserpass, edUserpassAgain, dbedFirstName,
                                                          dbedLastName, dbcbAdministrator, dbcbActive})
        input->setEnabled(editable);
    // Deleting starts on Cancel: a stray Enter keeps the operator.
    btnOk->setDefault(AMode != ModeDelete);
    btnCancel->setDefault(AMode == ModeDelete);
    // In delete mode the inputs have just been disabled, so the focus goes to Cancel, matching the
    // default button.
    if (dbedUsername->isEnabled())
        dbedUsername->setFocus();
    else
        btnCancel->setFocus();
    // Comes after binding and clearing, so that the values the dialog opens with are the starting
    // point and not themselves a change.
    FChanges.remember();
    return ui::ModalDialogs::exec(*this);
}

void TfOperatorAddEdit::reject()
{
    // The first action is the OK path with all its checks, which can still keep the dialog open.
    // The second has to name QDialog::reject, since a plain reject() would land here again.
    FChanges.settle([this] { btnOkClick(); }, [this] { QDialog::reject(); });
}

// Each refusal keeps the dialog open with what was typed; the database sees only a
// complete operator whose user name is free.
void TfOperatorAddEdit::btnOkClick()
{
    // Deleting needs no checks, as nothing can be typed in that mode.
    if (FMode != ModeDelete) {
        const QString username = dbedUsername->text();
        // Trimming serves only to refuse a name made of blanks; the lookup below uses the text as
        // typed.
        if (username.trimmed().isEmpty()) {
            ui::refuseInput(dbedUsername, tr("User name: type the name the operator signs in with."));
            return;
        }
        if (UsernameTaken(username)) {
            ui::refuseInput(dbedUsername, tr("Another operator already has the user name %1.").arg(username));
            return;
        }
        // Only a new operator must get a password. When editing, two blank fields pass this test
        // and the comparison below, while filling in just one of them is refused as a mismatch.
        if (FMode == ModeNew && edUserpass->text().isEmpty()) {
            ui::refuseInput(edUserpass, tr("Password: type the operator's password."));
            return;
        }
        if (edUserpass->text() != edUserpassAgain->text()) {
            ui::refuseInput(edUserpassAgain, tr("Password again: type the same password as above."));
            return;
        }
    }
    accept();
}

// Asked of the list's own database: the dialog serves whichever list executes it.
bool TfOperatorAddEdit::UsernameTaken(const QString& AUsername) const
{
    // Without a data source or data set there is no list to ask, and the name counts as free.
    db::DataSet* set = FDataSource ? FDataSource->dataSet() : nullptr;
    if (!set)
        return false;
    // The operator's own row must not count as a duplicate: operator 7 can keep the name "anna",
    // but the same name in row 9 is found. A new operator has no id yet and asks with -1, so that
    // any row with the name and a different id is a hit.
    const QVariant self = set->value(QStringLiteral("OPERATOR_ID"));
    db::Query taken(set->database(), set->readTransaction());
    taken.setSql(QStringLiteral("SELECT FIRST 1 1 FROM OPERATORS WHERE USERNAME = :USERNAME"
                                " AND OPERATOR_ID IS DISTINCT FROM :OPERATOR_ID"));
    taken.setParam(QStringLiteral("USERNAME"), AUsername);
    taken.setParam(QStringLiteral("OPERATOR_ID"), self.isNull() ? QVariant(-1) : self);
    taken.exec();
    const bool found = taken.next();
    taken.close();
    return found;
}

void TfOperatorAddEdit::showEvent(QShowEvent* event)
{
    // Placed before the base class handles the event, and redone at each show, so the dialog
    // follows the main window if that was moved.
    ui::centreOnParent(this, FShop.MainWindow);
    QDialog::showEvent(event);
}
