/*
 * Starts and ends Firebird transactions according to a fixed kind. Statements reach the
 * transaction through Private::active(), which starts it on demand, so after a commit the next
 * statement begins a new one. The cursors opened in it are listed here and are closed before the
 * transaction ends, which also takes their queries off the current row. Destroying an active
 * transaction rolls it back.
 */
#include "platform/db/Transaction.h"

#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/TransactionPrivate.h"

#include <ibase.h>
#include <vector>

namespace db {

namespace {

// Each Kind needs its own case: a value that falls through reaches Q_UNREACHABLE, which is
// undefined behaviour.
std::vector<unsigned char> parameterBlock(Transaction::Kind kind)
{
    switch (kind) {
    case Transaction::ReadCommitted:
        return {isc_tpb_read, isc_tpb_nowait, isc_tpb_read_committed, isc_tpb_rec_version};
    case Transaction::ReadSnapshot:
        return {isc_tpb_read, isc_tpb_nowait, isc_tpb_concurrency};
    case Transaction::WriteSnapshot:
        return {isc_tpb_write, isc_tpb_nowait, isc_tpb_concurrency};
    case Transaction::WriteCommitted:
        return {isc_tpb_write, isc_tpb_nowait, isc_tpb_read_committed, isc_tpb_rec_version};
    }
    Q_UNREACHABLE();
}

} // namespace

Firebird::ITransaction* Transaction::Private::active(Transaction& owner)
{
    if (!handle)
        owner.start();
    return handle.get();
}

void Transaction::Private::releaseHandles()
{
    // Cursors live inside the transaction, so they are closed while it still exists. Resetting the
    // handle then rolls back what was not committed.
    cursors.releaseAll();
    handle.reset();
}

Transaction::Transaction(Database& database, Kind kind)
    : d(std::make_unique<Private>())
{
    d->database = &database;
    d->kind = kind;
    database.d_func()->transactions.add(d.get());
}

// Uses the database's list, so the database must still exist at this point.
Transaction::~Transaction()
{
    d->releaseHandles();
    d->database->d_func()->transactions.remove(d.get());
}

Database& Transaction::database() const { return *d->database; }

// Has no effect on an active transaction, and throws when the database is not open.
void Transaction::start()
{
    if (isActive())
        return;
    Firebird::IAttachment* attachment = d->database->d_func()->checkedAttachment();
    const std::vector<unsigned char> tags = parameterBlock(d->kind);
    detail::guarded([&] {
        detail::Status status;
        // The builder owns the buffer passed to startTransaction(), so it has to live until that
        // call returns.
        detail::Handle<Firebird::IXpbBuilder> tpb(
            detail::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::TPB, nullptr, 0));
        for (unsigned char tag : tags)
            tpb->insertTag(&status, tag);
        d->handle.reset(attachment->startTransaction(&status, tpb->getBufferLength(&status),
                                                     tpb->getBuffer(&status)));
    });
}

bool Transaction::isActive() const
{
    return bool(d->handle);
}

// If the server refuses the commit, the handle is kept and the transaction stays active, so the
// caller can still roll back; its cursors are closed by then.
void Transaction::commit()
{
    if (!isActive())
        return;
    d->cursors.releaseAll();
    detail::guarded([&] {
        detail::Status status;
        d->handle->commit(&status);
        // The successful commit released the interface; ending the handle normally would roll back
        // through a dead pointer.
        d->handle.forget();
    });
}

// The handle is kept, so the transaction remains active and open cursors can go on fetching.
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
        // The caller still learns of the failure, but isActive() is already false and a later
        // statement starts afresh.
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
