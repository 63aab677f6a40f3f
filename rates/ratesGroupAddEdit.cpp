/*
 * Runs one modal dialog in three modes over the current row of a data source handed in by the
 * caller. Each Execute call sets the widgets up for its mode, binds the two fields to the row,
 * remembers their starting state and blocks until the dialog closes. OK goes through the VAT
 * check, the Cancel button closes at once, and Escape or the title bar first settles unsaved
 * changes. Nothing is posted or deleted here: the caller acts on the returned result.
 */
#include "rates/ratesGroupAddEdit.h"

#include "platform/db/DataSet.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbLineEdit.h"
#include "platform/ui/DbMoneyEdit.h"
#include "platform/ui/DialogPlacement.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ModeDialogLayout.h"
#include "platform/ui/PictureLabel.h"
#include "shop/shop.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TfRatesGroupAddEdit* fRatesGroupAddEdit = nullptr;

TfRatesGroupAddEdit::TfRatesGroupAddEdit(TShop& AShop, QWidget* AParent) : QDialog(AParent), FShop(AShop)
{
    setObjectName(QStringLiteral("TfRatesGroupAddEdit"));
    setWindowTitle(tr("Rates group"));
    ui::makeDialogFrame(this);
}

void TfRatesGroupAddEdit::CreateControls()
{
    // btnOk doubles as the mark that the controls exist. Execute and showEvent both call this, so
    // without the return a second call would build a second set of widgets and a second layout.
    if (btnOk)
        return;
    setFont(QFont(QStringLiteral("Verdana")));
    imgAdd = ui::pictureLabel(this, QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    imgEdit = ui::pictureLabel(this, QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView);
    imgDelete = ui::pictureLabel(this, QStringLiteral("edit-delete"), QStyle::SP_TrashIcon);

    dbedRatesGroupName = new ui::DbLineEdit(this);
    dbedRatesGroupName->setMaxLength(100);
    lbRatesGroupName = new QLabel(tr("Rates group &name:"), this);
    lbRatesGroupName->setBuddy(dbedRatesGroupName);
    edVAT = new ui::DbMoneyEdit(this);
    edVAT->setFormats(QString(), QString());
    edVAT->setDecimals(-1);
    lbVAT = new QLabel(tr("VAT:"), this);
    lbVAT->setBuddy(edVAT);
    lbPercent = new QLabel(tr("%"), this);
    lbSummary = new QLabel(this);
    lbSummary->setWordWrap(true);

    btnOk = new QPushButton(tr("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    connect(btnOk, &QPushButton::clicked, this, &TfRatesGroupAddEdit::btnOkClick);
    // Calls the base class directly: the override of reject would ask about unsaved changes first.
    connect(btnCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });

    auto* fields = new QGridLayout;
    fields->addWidget(lbRatesGroupName, 0, 0, 1, 3);
    fields->addWidget(dbedRatesGroupName, 1, 0, 1, 3);
    fields->addWidget(lbVAT, 2, 0);
    fields->addWidget(edVAT, 2, 1);
    fields->addWidget(lbPercent, 2, 2);
    fields->addWidget(lbSummary, 3, 0, 1, 3);

    ui::layOutModeDialog(this, fields, {imgAdd, imgEdit, imgDelete}, btnOk, btnCancel, QSize(388, 170));
}

int TfRatesGroupAddEdit::Execute(int AMode, ui::DataSource* ADataSource, const QString& ASummary)
{
    // Must come first, since everything below dereferences the controls.
    CreateControls();
    FMode = AMode;
    lbSummary->setText(ASummary);
    lbSummary->setVisible(!ASummary.isEmpty());
    // Deleting starts on Cancel: a stray Enter keeps the group.
    btnOk->setDefault(AMode != ModeDelete);
    btnCancel->setDefault(AMode == ModeDelete);
    imgAdd->setVisible(AMode == ModeAdd);
    imgEdit->setVisible(AMode == ModeEdit);
    imgDelete->setVisible(AMode == ModeDelete);
    setWindowTitle(AMode == ModeAdd    ? tr("New rates group")
                   : AMode == ModeEdit ? tr("Edit rates group")
                                       : tr("Delete rates group?"));
    dbedRatesGroupName->bind(ADataSource, QStringLiteral("group_name"));
    edVAT->bind(ADataSource, QStringLiteral("vat"));
    dbedRatesGroupName->setEnabled(AMode != ModeDelete);
    // Asking whether to delete a group must not change its VAT on the way.
    edVAT->setEnabled(AMode != ModeDelete);
    if (dbedRatesGroupName->isEnabled())
        dbedRatesGroupName->setFocus();
    else
        btnCancel->setFocus();
    // Taken once the fields show the bound row and before the user can type, so that filling them
    // does not count as a change.
    FChanges.remember();
    const int result = ui::ModalDialogs::exec(*this);
    // Whatever was typed before a Cancel would otherwise be posted by the next move of the list.
    db::DataSet* set = ADataSource ? ADataSource->dataSet() : nullptr;
    if (result != QDialog::Accepted && set && set->state() == db::DataSet::Edit)
        set->cancel();
    return result;
}

// Also runs when the user chooses to save on Escape, so that path meets the same check. A VAT of
// 150 is refused and the dialog stays open, because accept is not reached.
void TfRatesGroupAddEdit::btnOkClick()
{
    // The group's VAT is added to every call's price: an empty or absurd one would bill wrongly.
    if (FMode != ModeDelete && !ui::numberInRange(edVAT->value(), 0, 100)) {
        ui::refuseInput(edVAT, tr("VAT: type a percentage from 0 to 100."));
        return;
    }
    accept();
}

void TfRatesGroupAddEdit::reject()
{
    // The second action names QDialog::reject because a plain reject would come back here and ask
    // again.
    FChanges.settle([this] { btnOkClick(); }, [this] { QDialog::reject(); });
}

void TfRatesGroupAddEdit::showEvent(QShowEvent* event)
{
    // Does nothing after Execute; a dialog shown any other way gets its controls here, before it
    // is centred.
    CreateControls();
    ui::centreOnParent(this, FShop.MainWindow);
    QDialog::showEvent(event);
}
