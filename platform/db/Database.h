#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace db {

class Transaction;

// One attachment to a Firebird database. A plain path attaches through the
// embedded engine; "host:/path/file.fdb" reaches a Firebird server with the same
// code. The connection character set is UTF8 and the SQL dialect 3.
//
// The database owns the two shared transactions: defaultTransaction()
// (Transaction::ReadCommitted) for every select and defaultUpdateTransaction()
// (Transaction::WriteSnapshot) for every change.
//
// Transactions and queries made on a database must not outlive it; closing the
// database rolls back whatever is still active and frees every statement.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void setDatabaseName(const QString& name);
    QString databaseName() const;
    void setUserName(const QString& userName);
    QString userName() const;
    void setPassword(const QString& password);
    // The name, user and password of another database: a second attachment to it.
    void setConnectionOf(const Database& other);

    // Throws DatabaseError with the server's message (missing file, not a
    // database, file locked by another process, wrong password, ...).
    void open();
    void close();
    bool isOpen() const;

    // Stops the statement that runs on this attachment now, from any thread: it fails
    // with the engine's "operation was cancelled". Work that may be stopped runs on an
    // attachment of its own, so that nothing else is stopped with it.
    void cancelOperation();

    Transaction& defaultTransaction();
    Transaction& defaultUpdateTransaction();

    // Draws the generator's next value (step added) in the update transaction
    // and commits it at once. The name must be a plain identifier (letters,
    // digits, "_" and "$"); anything else is refused before reaching SQL.
    qint64 genId(const QString& generator, int step = 1);

    // Shuts the client's providers down (the embedded engine included). Call it
    // once every database is closed and before QApplication is destroyed:
    // leaving the embedded engine to exit() crashes. It is also registered as a
    // QCoreApplication post routine when the first database opens. Safe to call
    // more than once.
    static void shutdownProvider();

    // The client shuts its engine down when the process gets SIGINT or SIGTERM, under
    // a program that keeps running on a dead connection. A program that ends itself
    // on those signals calls this first, so that the engine stays up until it closes.
    // False when the client refused.
    static bool keepEngineOnTerminationSignals();

    struct Private;
    Private* d_func() const { return d.get(); }

signals:
    void opened();
    void aboutToClose();

private:
    std::unique_ptr<Private> d;
};

} // namespace db
