#pragma once

#include <QList>
#include <QString>

namespace db {
class Database;
}

// An administrator who can authorise at the counter what an operator may not do alone.
struct TAdministrator
{
    int OperatorID = 0;
    QString Username;
};

// The administrators who can sign in now. Each call reads in a transaction of its own;
// failures throw db::DatabaseError.
namespace Administrators {

QList<TAdministrator> Active(db::Database& ADatabase);
// Whether APassword is the administrator's, checked against the stored digest as the
// sign-in checks it; false too for an operator who is no active administrator (any more).
bool PasswordMatches(db::Database& ADatabase, int AOperatorID, const QString& APassword);

} // namespace Administrators
