/*
 * Reads the active administrators and checks a password against one of them. Both calls ask the
 * database afresh, so an operator who has lost the right or was made inactive drops out at the
 * next call.
 */
#include "operators/administrators.h"

#include "operators/passwordDigest.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace Administrators {

QList<TAdministrator> Active(db::Database& ADatabase)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query rows(ADatabase, read);
    rows.setSql(QStringLiteral("select OPERATOR_ID, USERNAME from OPERATORS where IS_ADMIN = 1 and ACTIVE = 1"
                               " order by USERNAME"));
    rows.exec();
    QList<TAdministrator> administrators;
    while (rows.next())
        administrators.append({rows.value(0).toInt(), rows.value(1).toString()});
    rows.close();
    read.commit();
    return administrators;
}

bool PasswordMatches(db::Database& ADatabase, int AOperatorID, const QString& APassword)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query row(ADatabase, read);
    row.setSql(QStringLiteral("select USERPASS from OPERATORS where OPERATOR_ID = :OPERATOR_ID and IS_ADMIN = 1"
                              " and ACTIVE = 1"));
    row.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
    row.exec();
    // With no matching row the && stops before the digest is read, and the answer is false. The
    // leading :: picks the global digest check; without it the name would find this function
    // itself.
    const bool matches = row.next() && ::PasswordMatches(APassword, row.value(0).toString());
    row.close();
    read.commit();
    return matches;
}

} // namespace Administrators
