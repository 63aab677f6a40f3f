#include "options/templateChoice.h"

#include "platform/ui/InputCheck.h"
#include "shop/invoiceTemplate.h"
#include "platform/ui/ModalDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TTemplateChoice::TTemplateChoice(const QString& ACaption, const QString& ADefaultFile, const QString& ABrowseName,
                                 QWidget* AParent)
    : QObject(AParent)
{
    edFile = new QLineEdit(AParent);
    // An empty field is the program's own file: say which.
    edFile->setPlaceholderText(ADefaultFile);
    lbFile = new QLabel(ACaption, AParent);
    lbFile->setBuddy(edFile);
    // Two of these sit in one group: the caption's accelerator reaches the field, Tab the button.
    btnBrowse = new QPushButton(tr("Browse..."), AParent);
    btnBrowse->setAccessibleName(ABrowseName);
    connect(btnBrowse, &QPushButton::clicked, this, &TTemplateChoice::btnBrowseClick);
}

void TTemplateChoice::AddTo(QHBoxLayout& ARow)
{
    ARow.addWidget(lbFile);
    ARow.addWidget(edFile, 1);
    ARow.addWidget(btnBrowse);
}

void TTemplateChoice::SetVisible(bool AVisible)
{
    for (QWidget* control : {static_cast<QWidget*>(lbFile), static_cast<QWidget*>(edFile), static_cast<QWidget*>(btnBrowse)})
        control->setVisible(AVisible);
}

void TTemplateChoice::Load(const QString& AFolder, const QString& AValue)
{
    FFolder = AFolder;
    edFile->setText(AValue.trimmed());
}

QString TTemplateChoice::Value() const
{
    return edFile->text().trimmed();
}

bool TTemplateChoice::Check() const
{
    // A hidden choice (the local one of a shop in euro only) is not used: nothing to fix.
    if (Value().isEmpty() || edFile->isHidden())
        return true;
    const QFileInfo file = TInvoiceTemplate::File(FFolder, Value(), true);   // a name: no default taken
    if (file.isFile())
        return true;
    ui::refuseInput(edFile, TInvoiceTemplate::Missing(file));
    return false;
}

void TTemplateChoice::btnBrowseClick()
{
    QFileDialog dialog(edFile->window(), tr("Invoice template"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("RTF documents (*.rtf)"), tr("All files (*)")});
    // temp.rtf is the invoice being printed, rewritten at every print: never a template.
    auto* files = new QSortFilterProxyModel(&dialog);
    files->setFilterRegularExpression(QRegularExpression(QStringLiteral("^(?!temp\\.rtf$)"),
                                                         QRegularExpression::CaseInsensitiveOption));
    dialog.setProxyModel(files);
    const QFileInfo current(QDir(FFolder), Value());
    dialog.setDirectory(Value().isEmpty() ? FFolder : current.absolutePath());
    if (!Value().isEmpty())
        dialog.selectFile(current.fileName());
    if (ui::ModalDialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A file of the program's folder by its name alone, so the shop folder can move.
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    const bool inFolder = QDir(chosen.absolutePath()) == QDir(FFolder);
    edFile->setText(inFolder ? chosen.fileName() : QDir::toNativeSeparators(chosen.absoluteFilePath()));
    edFile->setFocus();
}
