#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A failure of the database layer. message() is the server's own text (as the
// client library formats it), with nothing of ours in front of it, so windows
// can show it as it stands.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString& message, int errorCode = 0, const QString& sqlState = {});

    QString message() const { return m_message; }
    // The primary ISC/GDS code (isc_lock_conflict, isc_io_error, ...); 0 for a
    // failure found by this layer itself (an unknown field, a bad identifier).
    int errorCode() const { return m_errorCode; }
    QString sqlState() const { return m_sqlState; }

private:
    QString m_message;
    int m_errorCode;
    QString m_sqlState;
};

} // namespace db
