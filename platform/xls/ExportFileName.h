#pragma once

#include <QString>

namespace xls {

// The file name the user chose with its extension replaced (or added): "x.txt" with
// ".xls" gives "x.xls"; only the last extension is replaced, and a dot in a folder's
// name is no extension.
QString withExtension(const QString& fileName, const QString& extension);

} // namespace xls
