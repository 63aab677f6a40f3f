#include "app/schemaUpgrade.h"

#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>

// Outside any namespace, as Qt requires: the steps live in a static library, whose
// resources are registered only when asked for.
static void RegisterUpgradeSteps()
{
    Q_INIT_RESOURCE(upgrade);
}

namespace {

const QString StepsFolder = QStringLiteral(":/upgrade");

// The steps built into the program, by number: "0002-what.sql" is step 2. Listed once:
// they cannot change while the program runs, and every start asks for the newest.
const QMap<int, QString>& Steps()
{
    static const QMap<int, QString> steps = [] {
        RegisterUpgradeSteps();
        QMap<int, QString> found;
        for (const QString& name : QDir(StepsFolder).entryList(QDir::Files)) {
            bool numbered = false;
            const int number = name.section('-', 0, 0).toInt(&numbered);
            if (numbered && name.endsWith(QLatin1String(".sql")))
                found.insert(number, StepsFolder + QLatin1Char('/') + name);
        }
        return found;
    }();
    return steps;
}

QString StepText(const QString& resource)
{
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// The same definition schema.sql gives a new database of that version.
QString VersionRecord(int version)
{
    // RDB$DATABASE holds exactly one row, so the view yields one row with the number. CREATE OR
    // ALTER serves both a database that has no such view yet and one that has it.
    return QStringLiteral("CREATE OR ALTER VIEW SCHEMA_VERSION (VERSION) AS SELECT %1 FROM RDB$DATABASE;").arg(version);
}

} // namespace

TSchemaUpgrade::Failed::Failed(int step, const QString& message)
    : std::runtime_error(message.toStdString()), FStep(step)
{
}

TSchemaUpgrade::TSchemaUpgrade(db::Database& database) : FDatabase(database) {}

int TSchemaUpgrade::ProgramVersion()
{
    const QMap<int, QString>& steps = Steps();
    return steps.isEmpty() ? 1 : steps.lastKey();
}

int TSchemaUpgrade::DatabaseVersion() const
{
    db::Transaction read(FDatabase, db::Transaction::ReadCommitted);
    db::Query version(FDatabase, read);
    version.setSql(QStringLiteral("select VERSION from SCHEMA_VERSION"));
    try {
        version.exec();
    } catch (const db::DatabaseError& failure) {
        // The first release had no version view: asking for it is cheaper than asking the
        // system tables first at every start of a database that has one.
        if (failure.sqlState() == QLatin1String("42S02"))
            return 1;
        throw;
    }
    const int number = version.next() ? version.value(0).toInt() : 1;
    version.close();
    read.commit();
    return number;
}

QString TSchemaUpgrade::BackUp(const QString& folder) const
{
    if (!QDir().mkpath(folder))
        throw db::DatabaseError(tr("Cannot make the folder %1.").arg(QDir::toNativeSeparators(folder)));
    // The name carries the version being upgraded to, not the one saved in the file. The time,
    // down to the second, keeps a second attempt's backup apart from the first.
    const QString file = folder
                         + QStringLiteral("/dialnook-%1-before-version-%2.fbk")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                               .arg(ProgramVersion());
    db::Backup(FDatabase).run(file);
    return file;
}

void TSchemaUpgrade::Apply() const
{
    const QMap<int, QString>& steps = Steps();
    for (auto step = steps.upperBound(DatabaseVersion()); step != steps.end(); ++step) {
        try {
            db::Script(StepText(step.value()) + VersionRecord(step.key())).run(FDatabase);
        } catch (const db::DatabaseError& failure) {
            throw Failed(step.key(), QString::fromUtf8(failure.what()));
        }
    }
}

QString TSchemaUpgrade::NewerMessage(int databaseVersion)
{
    return tr("This shop's database was made or upgraded by a newer Dialnook (schema version %1); this program"
              " knows versions up to %2. Install the newer Dialnook to open it.")
        .arg(databaseVersion)
        .arg(ProgramVersion());
}
