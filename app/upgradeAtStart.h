#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class TOperator;

namespace db {
class Database;
}

// The start of a program newer or older than its shop's database. A newer database is
// refused before anything reads it; an older one is upgraded once an administrator
// has signed in, after a backup into the shop's "backups" folder. Each says in a box
// what happened; no version, or false, means the program ends, with the database as it
// was. The version is read once, before the sign-in, and handed to the upgrade after it.
class TUpgradeAtStart
{
    Q_DECLARE_TR_FUNCTIONS(TUpgradeAtStart)
public:
    static std::optional<int> KnownDatabaseVersion(db::Database& database);
    static bool Run(db::Database& database, int databaseVersion, const TOperator& signedIn, const QString& shopFolder);
};
