#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/detail/Fb.h"
#include "platform/db/detail/Resource.h"

namespace db {

struct Database::Private
{
    QString name;
    QString userName = QStringLiteral("SYSDBA");
    QString password;
    detail::Handle<Firebird::IAttachment> attachment;
    detail::ResourceList statements;     // queries' prepared statements
    detail::ResourceList transactions;
    std::unique_ptr<Transaction> trDefault;
    std::unique_ptr<Transaction> trDefaultUpdate;

    // The attachment, or a DatabaseError when the database is not open.
    Firebird::IAttachment* checkedAttachment() const;
};

} // namespace db
