#pragma once

#include <QString>
#include <functional>

namespace db {

class Database;

// An online backup in gbak's format, made by Firebird's services API on the engine
// that serves the database: the embedded engine of this process for a local file (so
// it works while the file is locked to the program), the server for "host:/path". The
// file is written where that engine runs. Uses the database's own name, user and
// password; the database need not be open.
class Backup
{
public:
    using Progress = std::function<void(const QString& line)>;

    explicit Backup(const Database& database);

    // Writes the backup to file, reporting each line of gbak's verbose output as it
    // comes. Throws DatabaseError with the engine's message (a folder that does not
    // exist, no room on the disk, a wrong password, ...); a local file that a failed
    // backup had begun is removed.
    void run(const QString& file, const Progress& progress = {}) const;

    // The service manager and the database path as that service sees them:
    // "service_mgr" and the path itself for a local file, "host/port:service_mgr" and
    // the path after the colon for a server.
    static QString serviceManagerOf(const QString& databaseName);
    static QString pathOnServer(const QString& databaseName);

private:
    QString m_name;
    QString m_user;
    QString m_password;
};

} // namespace db
