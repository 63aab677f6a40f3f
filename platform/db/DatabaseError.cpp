#include "platform/db/DatabaseError.h"

namespace db {

DatabaseError::DatabaseError(const QString& message, int errorCode, const QString& sqlState, Cause cause)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_errorCode(errorCode)
    , m_sqlState(sqlState)
    , m_cause(cause)
{
}

} // namespace db
