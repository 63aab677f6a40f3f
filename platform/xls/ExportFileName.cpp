/*
 * Swaps the extension by working on the name after the last separator and copying the folder part
 * unchanged.
 */
#include "platform/xls/ExportFileName.h"

#include <QFileInfo>

namespace xls {

QString withExtension(const QString& fileName, const QString& extension)
{
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;   // ".profile" is a name, not an extension
    // The length of the folder part with its separator: "a.b/x.txt" gives 9 - 5 = 4.
    const qsizetype slash = fileName.size() - name.size();
    return fileName.left(slash) + base + extension;
}

} // namespace xls
