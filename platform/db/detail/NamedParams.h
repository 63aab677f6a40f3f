#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace db::detail {

// A statement with its named parameters turned into positional markers.
// ":NAME" and "?NAME" are parameters; text inside string literals, quoted
// identifiers and comments is left alone. A bare "?" is a parameter named
// "PARAM_<n>" (n counting the markers from 0).
struct NamedParams
{
    QString sql;               // with "?" markers
    QStringList names;         // each name once, in order of first use
    QVector<int> markerNames;  // for marker i, its index in names

    static NamedParams parse(const QString& sql);
};

} // namespace db::detail
