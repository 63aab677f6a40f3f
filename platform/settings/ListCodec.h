#pragma once

#include <QString>
#include <QStringList>

namespace settings {

// Several lines kept in one settings value: items joined with "+", an item holding a
// blank, a control character, "|" or "+" written between "|" with inner "|" doubled.
QString encodeList(const QStringList& lines);
QStringList decodeList(const QString& text);

} // namespace settings
