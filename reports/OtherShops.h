#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

// The owner's other shops, kept in this shop's database: each a name, the dbname its
// Firebird database is reached by (host:/path/shop.fdb, or a restored backup's path)
// and the database user and password it is read with; no user: this shop's own.
struct TOtherShop
{
    QString Name;
    QString DbName;
    QString User{};
    QString Password{};
    // The kept password could not be opened (the shop's key file is missing or another
    // one): the shop is not read until its password is entered again.
    bool PasswordUnreadable = false;
    bool operator==(const TOtherShop&) const = default;
};

// The passwords are opened with the key in AKeyFile, the one the service account's
// password is sealed with.
QList<TOtherShop> LoadOtherShops(db::Database& ADatabase, const QString& AKeyFile);
// Replaces the list, in a transaction of its own, each password sealed with the key in
// AKeyFile; an unreadable one that nobody entered again stays as it was kept. Throws
// std::runtime_error when the key can be neither read nor made, and writes nothing.
void SaveOtherShops(db::Database& ADatabase, const QList<TOtherShop>& AShops, const QString& AKeyFile);

// Opens ADatabase on the shop: its dbname, with its own user and password, else with
// those of AThisShop. Throws DatabaseError when it cannot be reached.
void AttachOtherShop(const TOtherShop& AShop, const db::Database& AThisShop, db::Database& ADatabase);
