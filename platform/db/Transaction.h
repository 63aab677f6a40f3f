#pragma once

#include <memory>

namespace db {

class Database;

// A transaction of one of the kinds below, each a fixed parameter block. A statement
// that needs the transaction starts it when it is not active.
class Transaction
{
public:
    // None of them waits for a row another transaction holds: the statement fails at once
    // with a conflict (isWriteConflict()).
    enum Kind {
        // Read only; each statement sees what is committed when it runs (read_committed,
        // rec_version). The database's default transaction.
        ReadCommitted,
        // Read only; every statement sees the database as it stood when the transaction
        // started (concurrency).
        ReadSnapshot,
        // Writes in one snapshot: a row another transaction changed after this one started
        // is a conflict (concurrency). The database's default update transaction.
        WriteSnapshot,
        // Writes; each statement sees what others committed meanwhile (read_committed,
        // rec_version).
        WriteCommitted,
    };

    Transaction(Database& database, Kind kind);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() const;

    void start();
    bool isActive() const;
    // Committing or rolling back closes the open cursors of the queries that
    // run in this transaction; the retaining forms keep them and the context.
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    struct Private;
    Private* d_func() const { return d.get(); }

private:
    std::unique_ptr<Private> d;
};

} // namespace db
