/*
 * Builds the exception, keeping the message both as what() text and as a QString.
 */
#include "platform/db/DatabaseError.h"

namespace db {

DatabaseError::DatabaseError(const QString& message, int errorCode, const QString& sqlState)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_errorCode(errorCode)
    , m_sqlState(sqlState)
{
}

} // namespace db
