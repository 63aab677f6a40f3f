#pragma once

#include "platform/db/Transaction.h"
#include "platform/db/detail/Fb.h"
#include "platform/db/detail/Resource.h"

namespace db {

struct Transaction::Private : detail::Resource
{
    Database* database = nullptr;
    Transaction::Kind kind = Transaction::ReadCommitted;
    detail::Handle<Firebird::ITransaction> handle;
    detail::ResourceList cursors;    // open cursors that end with the transaction

    // The transaction, started first when it is not active.
    Firebird::ITransaction* active(Transaction& owner);
    void releaseHandles() override;
};

} // namespace db
