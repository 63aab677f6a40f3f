#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

// Every row of every table of the database (system tables aside), each row as text,
// in the order of its first column: two databases with equal contents give equal maps.
QMap<QString, QStringList> everyTable(db::Database& database);

// Restores a gbak backup into a new database file with gbak -c; returns gbak's output
// and throws std::runtime_error when it fails.
QString restore(const QString& backup, const QString& database);
