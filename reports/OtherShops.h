#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

// The owner's other shops, kept in this shop's database: each a name and the dbname its
// Firebird database is reached by (host:/path/shop.fdb, or a restored backup's path).
struct TOtherShop
{
    QString Name;
    QString DbName;
    bool operator==(const TOtherShop&) const = default;
};

QList<TOtherShop> LoadOtherShops(db::Database& ADatabase);
// Replaces the list, in a transaction of its own.
void SaveOtherShops(db::Database& ADatabase, const QList<TOtherShop>& AShops);
