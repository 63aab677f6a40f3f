#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace db {
class Database;
}

// A fresh database made from app/schema.sql (or another schema file) in a folder of its own, removed
// with the fixture. The schema is run through isql-fb once per test process;
// every fixture then starts from a copy of that file, so a test pays only for
// the copy. Failures throw std::runtime_error with isql-fb's own message.
class TempDatabase
{
public:
    // schemaFile, relative to the source folder, makes the empty database: the program's
    // own schema, or an older one kept under tests/fixtures/schema/.
    explicit TempDatabase(const QString& schemaFile = QStringLiteral("app/schema.sql"));

    QString path() const { return m_path; }
    static QString user();
    static QString password();

    // The database opened through the program's own layer; the caller owns
    // the attachment and must drop it before the fixture.
    std::unique_ptr<db::Database> openDatabase() const;

    // Runs SQL text through isql-fb against this database and returns its
    // output; throws when isql-fb reports an error. isql-fb is a separate
    // process: with the embedded engine it cannot open a file that this
    // process holds attached.
    QString isql(const QString& sql) const;

    // The project's source folder (app/schema.sql, scripts/ live there).
    static QString sourceDir();

private:
    QTemporaryDir m_dir;
    QString m_path;
};
