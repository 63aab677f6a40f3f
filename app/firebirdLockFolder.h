#pragma once

#include <QCoreApplication>
#include <QString>

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default /tmp/firebird,
// which Debian's Firebird server leaves to its own user: every other user's engine
// then fails on it. Each user's engine gets a folder of the user's own instead.
//
// Two engines with different lock folders still never share a database file: the
// embedded engine opens its database exclusively, with a lock on the file itself, so
// a second program, isql or gbak gets "Database already opened with engine instance,
// incompatible with current" whichever folder it keeps its locks in.
class TFirebirdLockFolder
{
    Q_DECLARE_TR_FUNCTIONS(TFirebirdLockFolder)
public:
    // Sets FIREBIRD_LOCK to "firebird" in the user's runtime folder (or the user's
    // private folder under the temporary folder), made 0700, unless the user set it.
    // Call it before the first database is opened. Returns why it could not, or empty.
    static QString UseOwn();
};
