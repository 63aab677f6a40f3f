/*
 * Manages the life of one Firebird transaction, from turning parameter words into a parameter
 * block to commit or rollback. Each Transaction registers its private part with the database and
 * uses the database's attachment to start. An empty handle means not active: start() fills it, a
 * successful commit or rollback empties it, and the same object can then be started again. The
 * database must outlive the transaction, whose destructor still refers to it.
 */
#include "platform/db/Transaction.h"

#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/TransactionPrivate.h"

#include <QHash>
#include <ibase.h>

namespace db {

namespace {

unsigned char tpbTag(const QString& word)
{
    static const QHash<QString, unsigned char> tags{
        {"read", isc_tpb_read},
        {"write", isc_tpb_write},
        {"nowait", isc_tpb_nowait},
        {"wait", isc_tpb_wait},
        {"concurrency", isc_tpb_concurrency},
        {"consistency", isc_tpb_consistency},
        {"read_committed", isc_tpb_read_committed},
        {"rec_version", isc_tpb_rec_version},
        {"no_rec_version", isc_tpb_no_rec_version},
    };
    const auto it = tags.constFind(word.trimmed().toLower());
    if (it == tags.constEnd())
        throw DatabaseError(QStringLiteral("Unknown transaction parameter \"%1\"").arg(word));
    return it.value();
}

} // namespace

// Lets a statement obtain the handle without caring whether start() was called; the handle still
// belongs to the transaction.
Firebird::ITransaction* Transaction::Private::active(Transaction& owner)
{
    if (!handle)
        owner.start();
    return handle.get();
}

void Transaction::Private::releaseHandles()
{
    // Cursors depend on the transaction, so they go first. Dropping a handle that is still active
    // rolls the transaction back.
    cursors.releaseAll();
    handle.reset();
}

Transaction::Transaction(Database& database, const QStringList& parameters)
    : d(std::make_unique<Private>())
{
    d->database = &database;
    d->parameters = parameters;
    database.d_func()->transactions.add(d.get());
}

Transaction::~Transaction()
{
    d->releaseHandles();
    d->database->d_func()->transactions.remove(d.get());
}

Database& Transaction::database() const { return *d->database; }
QStringList Transaction::parameters() const { return d->parameters; }

void Transaction::start()
{
    if (isActive())
        return;
    Firebird::IAttachment* attachment = d->database->d_func()->checkedAttachment();
    QByteArray tags;
    // Words are translated before the server is involved, so an unknown one throws with nothing
    // started. Their order is kept in the block.
    for (const QString& word : d->parameters)
        tags.append(char(tpbTag(word)));
    detail::guarded([&] {
        detail::Status status;
        detail::Handle<Firebird::IXpbBuilder> tpb(
            detail::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::TPB, nullptr, 0));
        for (char tag : tags)
            tpb->insertTag(&status, static_cast<unsigned char>(tag));
        d->handle.reset(attachment->startTransaction(&status, tpb->getBufferLength(&status),
                                                     tpb->getBuffer(&status)));
    });
}

bool Transaction::isActive() const
{
    return bool(d->handle);
}

void Transaction::commit()
{
    if (!isActive())
        return;
    d->cursors.releaseAll();
    detail::guarded([&] {
        detail::Status status;
        d->handle->commit(&status);
        // Reached only when the commit succeeded and released the interface, so the handle must
        // not end it again. After a failed commit the transaction stays active and can be rolled
        // back.
        d->handle.forget();
    });
}

void Transaction::commitRetaining()
{
    if (!isActive())
        return;
    detail::guarded([&] {
        detail::Status status;
        d->handle->commitRetaining(&status);
    });
}

void Transaction::rollback()
{
    if (!isActive())
        return;
    d->cursors.releaseAll();
    try {
        detail::guarded([&] {
            detail::Status status;
            d->handle->rollback(&status);
            d->handle.forget();
        });
    } catch (const DatabaseError&) {
        // A transaction that cannot even roll back (connection lost) is gone
        // for us either way.
        d->handle.reset();
        throw;
    }
}

void Transaction::rollbackRetaining()
{
    if (!isActive())
        return;
    detail::guarded([&] {
        detail::Status status;
        d->handle->rollbackRetaining(&status);
    });
}

} // namespace db
