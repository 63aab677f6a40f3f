#include "operators/operatorAddEdit.h"

#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbLineEdit.h"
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
    picture->setPixmap(ui::themeIcon(themeName, fallback).pixmap(64, 64));
    picture->setFixedSize(64, 64);
    return picture;
}

} // namespace

TfOperatorAddEdit::TfOperatorAddEdit(TShop& AShop, QWidget* parent) : QDialog(parent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfOperatorAddEdit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont(QStringLiteral("Verdana")));

    imgAdd = Picture(this, QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    ImgEdit = Picture(this, QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView);
    imgDelete = Picture(this, QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);

    dbedUsername = new ui::DbLineEdit(this);
    edUserpass = new QLineEdit(this);
    edUserpass->setEchoMode(QLineEdit::Password);
    dbedFirstName = new ui::DbLineEdit(this);
    dbedLastName = new ui::DbLineEdit(this);
    dbcbAdministrator = new ui::DbCheckBox(QStringLiteral(" &Administrator"), this);

    auto label = [this](const char* caption, QWidget* buddy) {
        auto* lb = new QLabel(QString::fromLatin1(caption), this);
        lb->setBuddy(buddy);
        return lb;
    };
    lbUsername = label("&Username:", dbedUsername);
    lbUserpass = label("&Password:", edUserpass);
    lbFirstName = label("&First name:", dbedFirstName);
    lbLastName = label("&Last name:", dbedLastName);

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(lbUsername, 0, 0);
    fields->addWidget(dbedUsername, 0, 1);
    fields->addWidget(lbUserpass, 1, 0);
    fields->addWidget(edUserpass, 1, 1);
    fields->addWidget(lbFirstName, 2, 0);
    fields->addWidget(dbedFirstName, 2, 1);
    fields->addWidget(lbLastName, 3, 0);
    fields->addWidget(dbedLastName, 3, 1);
    fields->addWidget(dbcbAdministrator, 4, 1);

    ui::layOutModeDialog(this, fields, {imgAdd, ImgEdit, imgDelete}, btnOk, btnCancel, QSize(388, 207));
}

int TfOperatorAddEdit::Execute(int AMode, ui::DataSource* ADataSource)
{
    imgAdd->setVisible(AMode == ModeNew);
    ImgEdit->setVisible(AMode == ModeEdit);
    imgDelete->setVisible(AMode == ModeDelete);
    setWindowTitle(AMode == ModeNew    ? QStringLiteral("New operator")
                   : AMode == ModeEdit ? QStringLiteral("Edit operator")
                                       : QStringLiteral("Delete operator?"));
    edUserpass->setToolTip(AMode == ModeEdit ? QStringLiteral("Leave blank if you want to keep password unchanged")
                                             : QString());
    edUserpass->clear();
    dbedUsername->bind(ADataSource, QStringLiteral("username"));
    dbedFirstName->bind(ADataSource, QStringLiteral("firstname"));
    dbedLastName->bind(ADataSource, QStringLiteral("lastname"));
    dbcbAdministrator->bind(ADataSource, QStringLiteral("is_admin"));
    const bool editable = AMode != ModeDelete;
    for (QWidget* input : std::initializer_list<QWidget*>{dbedUsername, edUserpass, dbedFirstName, dbedLastName,
                                                          dbcbAdministrator})
        input->setEnabled(editable);
    if (dbedUsername->isEnabled())
        dbedUsername->setFocus();
    else
        btnOk->setFocus();
    return ui::ModalDialogs::exec(*this);
}

void TfOperatorAddEdit::showEvent(QShowEvent* event)
{
    if (FShop.MainWindow)
        move(FShop.MainWindow->geometry().center() - rect().center());
    QDialog::showEvent(event);
}
