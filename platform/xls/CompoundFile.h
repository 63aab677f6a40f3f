#pragma once

#include <QByteArray>
#include <QString>

namespace xls {

// Writes a compound file (Microsoft's [MS-CFB], version 3, 512-byte sectors) holding
// one stream under the root storage, as a spreadsheet's "Workbook" stream is kept.
// Throws std::runtime_error naming the file when it cannot be written.
void writeCompoundFile(const QString& path, const QString& streamName, QByteArray stream);

} // namespace xls
