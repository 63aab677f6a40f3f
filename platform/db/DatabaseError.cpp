/*
 * Builds the database layer's exception and classifies it by its primary error code alone;
 * message, SQLSTATE and cause play no part.
 */
#include "platform/db/DatabaseError.h"

#include <ibase.h>

namespace db {

DatabaseError::DatabaseError(const QString& message, int errorCode, const QString& sqlState, Cause cause)
    : std::runtime_error(message.toStdString())
    , m_errorCode(errorCode)
    , m_sqlState(sqlState)
    , m_cause(cause)
{
}

DatabaseError DatabaseError::writeConflict(const QString& message)
{
    return DatabaseError(message, isc_update_conflict);
}

bool isWriteConflict(const DatabaseError& error)
{
    switch (error.errorCode()) {
    case isc_lock_conflict:
    case isc_deadlock:
    case isc_update_conflict: return true;
    // A duplicate key counts as a conflict too, so code that must tell them apart asks
    // isDuplicateKey() first.
    default: return isDuplicateKey(error);
    }
}

bool isDuplicateKey(const DatabaseError& error)
{
    // The server reports a violated constraint and a plain unique index under different codes.
    return error.errorCode() == isc_unique_key_violation || error.errorCode() == isc_no_dup;
}

} // namespace db
