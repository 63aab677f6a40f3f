#pragma once

#include "reconcile/CallMatching.h"
#include "reconcile/ProviderMapping.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace db {
class Database;
}

// Imports one provider's file: reads it by the mapping, sets it against the calls and
// sessions stored around its days and keeps the import with every line of its result,
// all in one transaction of its own, so a failure keeps nothing of it. Reads every other
// table and writes only the reconciliation's. May run on a worker thread: it uses only
// a transaction and statements of its own.
class TProviderImport
{
public:
    using TTell = std::function<void(const QString&)>;

    TProviderImport(db::Database& ADatabase, const TProviderMapping& AMapping, int AOperatorId);

    // Says what it does now through ATell; returns the kept import's id. Throws
    // TProviderFileError for a file that does not fit the mapping, DatabaseError when the
    // database refuses.
    int Run(const QString& AFileName, const QByteArray& AText, const TTell& ATell = {});

    const TReconcileResult& Result() const { return FResult; }

private:
    db::Database& FDatabase;
    TProviderMapping FMapping;
    int FOperatorId;
    TReconcileResult FResult;
};
