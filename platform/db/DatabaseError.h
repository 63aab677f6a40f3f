#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure of the database layer. what() is the server's own text in UTF-8 (as
// the client library formats it), with nothing of ours in front of it, so windows
// can show it as it stands.
class DatabaseError : public std::runtime_error
{
public:
    // What the person at the machine can do something about, read from the server's codes.
    enum class Cause {
        Other,
        ReadOnly,   // the database file may not be written, or the database is set read-only
        DiskFull,   // the disk (or the user's quota) holding a file of the database is full
    };

    explicit DatabaseError(const QString& message, int errorCode = 0, const QString& sqlState = {},
                           Cause cause = Cause::Other);
    // A conflict the caller found by its own check (a conditional update that changed no
    // row): isWriteConflict() holds for it as for the server's.
    static DatabaseError writeConflict(const QString& message);

    // The primary ISC/GDS code (isc_lock_conflict, isc_io_error, ...); 0 for a
    // failure found by this layer itself (an unknown field, a bad identifier).
    int errorCode() const { return m_errorCode; }
    QString sqlState() const { return m_sqlState; }
    Cause cause() const { return m_cause; }

private:
    int m_errorCode;
    QString m_sqlState;
    Cause m_cause;
};

// Another transaction took the row or the key first: a lock or update conflict, a deadlock,
// or a unique constraint or index that holds the key already. The same work in a new
// transaction sees what the other one committed.
bool isWriteConflict(const DatabaseError& error);
// A unique constraint or index holds the key already.
bool isDuplicateKey(const DatabaseError& error);

} // namespace db
