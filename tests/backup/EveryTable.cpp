/*
 * Turns a whole database into comparable text and restores backups with gbak, so that a test can
 * compare a restored copy with its original. Table names are collected first, then each table is
 * read with a query of its own.
 */
#include "EveryTable.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QProcess>
#include <stdexcept>

QMap<QString, QStringList> everyTable(db::Database& database)
{
    QStringList tables;
    {
        db::Query query(database, database.defaultTransaction());
        // Views have a stored definition in RDB$VIEW_BLR and are left out; a null system flag
        // counts as a user table.
        query.setSql("select trim(RDB$RELATION_NAME) from RDB$RELATIONS"
                     " where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null");
        query.exec();
        while (query.next())
            tables << query.value(0).toString();
        query.close();
    }
    QMap<QString, QStringList> contents;
    for (const QString& table : tables) {
        // The lookup creates the entry, so an empty table still appears in the map and differs
        // from a missing one.
        QStringList& rows = contents[table];
        db::Query query(database, database.defaultTransaction());
        query.setSql(QStringLiteral("select * from \"%1\" order by 1").arg(table));
        query.exec();
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.fieldCount(); ++i)
                fields << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
            rows << fields.join(QLatin1Char('|'));
        }
        query.close();
    }
    return contents;
}

QString restore(const QString& backup, const QString& database)
{
    QProcess gbak;
    // Error output is merged in, so the exception carries gbak's own explanation.
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral(DIALNOOK_GBAK), {"-c", "-user", TempDatabase::user(), "-password",
                                               TempDatabase::password(), backup, database});
    gbak.waitForFinished(120000);
    const QString output = QString::fromUtf8(gbak.readAll());
    if (gbak.exitStatus() != QProcess::NormalExit || gbak.exitCode() != 0)
        throw std::runtime_error("gbak -c failed:\n" + output.toStdString());
    return output;
}
