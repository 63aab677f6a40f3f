/*
 * Turns a stored template name into the file to print from, and words the message for one that is
 * not there.
 */
#include "shop/invoiceTemplate.h"

#include <QDir>

QString TInvoiceTemplate::DefaultName(bool AUseEuro)
{
    return AUseEuro ? QStringLiteral("invoice-euro.rtf") : QStringLiteral("invoice-local.rtf");
}

QFileInfo TInvoiceTemplate::File(const QString& AFolder, const QString& AName, bool AUseEuro)
{
    const QString name = AName.trimmed();
    // A full path wins over the folder; a name of blanks only counts as none.
    return QFileInfo(QDir(AFolder), name.isEmpty() ? DefaultName(AUseEuro) : name);
}

QString TInvoiceTemplate::Missing(const QFileInfo& AFile)
{
    return tr("The invoice template \"%1\" is not in \"%2\".")
        .arg(AFile.fileName(), QDir::toNativeSeparators(AFile.absolutePath()));
}
