/*
 * Finds the session of a stored call by key: the constructor prepares the query once, and each
 * look-up sets the key, runs and closes it.
 */
#include "booths/storedCalls.h"

TStoredCalls::TStoredCalls(db::Database& ADatabase, db::Transaction& ATransaction) : FFind(ADatabase, ATransaction)
{
    FFind.setSql(QStringLiteral("SELECT SESSION_ID FROM CALLS WHERE CALL_KEY = :AKey"));
    FFind.prepare();
}

int TStoredCalls::SessionOf(const QString& AKey)
{
    FFind.setParam(QStringLiteral("AKey"), AKey);
    FFind.exec();
    const int session = FFind.next() ? FFind.value(0).toInt() : 0;
    FFind.close();
    return session;
}
