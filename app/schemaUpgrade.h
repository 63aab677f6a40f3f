#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace db {
class Database;
}

// The versions of a shop's database and the steps between them. The version is the
// number of the last step that made the database (app/upgrade/NNNN-what.sql, built
// into the program); a database without a version is of the first release, 1. Each
// step runs in one transaction of its own and records its number in the same one, so
// a database is always at one version or the next, never between two.
class TSchemaUpgrade
{
    Q_DECLARE_TR_FUNCTIONS(TSchemaUpgrade)
public:
    // A step that failed: every change of that step is undone, the earlier ones stay.
    class Failed : public std::runtime_error
    {
    public:
        Failed(int step, const QString& message);
        int Step() const { return FStep; }

    private:
        int FStep;
    };

    explicit TSchemaUpgrade(db::Database& database);

    // The version this program makes and reads: the number of its last step.
    static int ProgramVersion();
    // Read from the open database; throws DatabaseError when it cannot be read.
    int DatabaseVersion() const;

    // An online backup taken before the steps run, into folder (made when missing)
    // under a name saying what it is; returns the file. Throws DatabaseError with the
    // engine's message (no room on the disk, a folder that cannot be written, ...).
    QString BackUp(const QString& folder) const;
    // Applies every step after the database's version, in order. Throws Failed.
    void Apply() const;

    // What a shop's start or command line says when the database is newer.
    static QString NewerMessage(int databaseVersion);

private:
    db::Database& FDatabase;
};
