#pragma once

#include <QStringList>
#include <memory>

namespace db {

class Database;

// A transaction with an explicit parameter block. Parameters are the
// isc_tpb_* words without the prefix: "read", "write", "nowait", "wait",
// "concurrency", "consistency", "read_committed", "rec_version",
// "no_rec_version". A statement that needs the transaction starts it when it is
// not active.
class Transaction
{
public:
    Transaction(Database& database, const QStringList& parameters);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database& database() const;
    QStringList parameters() const;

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
