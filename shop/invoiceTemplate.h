#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

// Where the shop's invoice template of a currency is: a name in the shop's folder or a
// full path, as Options stores it; no name is the currency's default file. Options
// refuses a file that printing could not find, by the same rule and in the same words.
class TInvoiceTemplate
{
    Q_DECLARE_TR_FUNCTIONS(TInvoiceTemplate)
public:
    static QString DefaultName(bool AUseEuro);
    static QFileInfo File(const QString& AFolder, const QString& AName, bool AUseEuro);
    // What to tell when the file is not there.
    static QString Missing(const QFileInfo& AFile);
};
