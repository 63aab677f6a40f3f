/*
 * Gives each fixture its own database file by copying an empty one that isql-fb built from a
 * schema. A map local to the constructor keeps one such template per schema file until the process
 * ends. The building and the later SQL both go through runIsql(), with connectPrefix() supplying
 * the opening statement, while openDatabase() attaches in this process instead. Failures end in
 * failDatabase(), which throws.
 */
#include "support/TempDatabase.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

[[noreturn]] void failDatabase(const QString& message)
{
    throw std::runtime_error(("TempDatabase: " + message).toStdString());
}

// Makes an SQL literal by doubling apostrophes: it's becomes 'it''s'.
QString quoted(const QString& text)
{
    return '\'' + QString(text).replace('\'', QLatin1String("''")) + '\'';
}

QString runIsql(const QString& input)
{
    QProcess isql;
    // Errors are merged into the output, so a failure message shows them next to what was printed
    // before them.
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // With -bail isql stops at the first error and exits with a nonzero code; otherwise later
    // statements would run on after a failed one.
    isql.start(QStringLiteral(DIALNOOK_ISQL), {QStringLiteral("-q"), QStringLiteral("-bail")});
    if (!isql.waitForStarted())
        failDatabase("cannot start " DIALNOOK_ISQL ": " + isql.errorString());
    isql.write(input.toUtf8());
    // isql reads statements until its input ends. Without this close the unlimited wait below
    // would never return.
    isql.closeWriteChannel();
    isql.waitForFinished(-1);
    const QString output = QString::fromUtf8(isql.readAll());
    if (isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        failDatabase("isql-fb failed:\n" + output);
    return output;
}

// The character set has to be chosen before the connection is made. The statement is left without
// its semicolon because CREATE DATABASE still needs its page size and character set, while isql()
// ends CONNECT at once.
QString connectPrefix(const QString& statement, const QString& path)
{
    return "SET NAMES UTF8;\n" + statement + ' ' + quoted(path) + " USER " + quoted(TempDatabase::user())
           + " PASSWORD " + quoted(TempDatabase::password());
}

// One empty database per process, made the first time a fixture needs it.
class Template
{
public:
    explicit Template(const QString& schemaFile)
    {
        if (!m_dir.isValid())
            failDatabase("cannot make a temporary folder: " + m_dir.errorString());
        m_path = m_dir.filePath(QStringLiteral("template.fdb"));
        const QString schemaPath = TempDatabase::sourceDir() + '/' + schemaFile;
        QFile schema(schemaPath);
        if (!schema.open(QIODevice::ReadOnly))
            failDatabase("cannot read " + schemaPath + ": " + schema.errorString());
        runIsql(connectPrefix(QStringLiteral("CREATE DATABASE"), m_path)
                + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;\n" + QString::fromUtf8(schema.readAll()));
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TempDatabase::TempDatabase(const QString& schemaFile)
{
    static std::map<QString, std::unique_ptr<Template>> emptyDatabases;
    // A new key starts as a null pointer. If building the template throws, the entry stays null
    // and the next fixture tries again.
    auto& emptyDatabase = emptyDatabases[schemaFile];
    if (!emptyDatabase)
        emptyDatabase = std::make_unique<Template>(schemaFile);
    if (!m_dir.isValid())
        failDatabase("cannot make a temporary folder: " + m_dir.errorString());
    m_path = m_dir.filePath(QStringLiteral("dialnook.fdb"));
    // The template is not attached at this point, since the isql-fb process that made it has
    // ended, so a plain file copy is complete.
    if (!QFile::copy(emptyDatabase->path(), m_path))
        failDatabase("cannot copy the empty database to " + m_path);
}

QString TempDatabase::user()
{
    return QStringLiteral("SYSDBA");
}

QString TempDatabase::password()
{
    return QStringLiteral("tulipfarm");
}

std::unique_ptr<db::Database> TempDatabase::openDatabase() const
{
    auto database = std::make_unique<db::Database>();
    database->setDatabaseName(m_path);
    database->setUserName(user());
    database->setPassword(password());
    database->open();
    return database;
}

QString TempDatabase::isql(const QString& sql) const
{
    return runIsql(connectPrefix(QStringLiteral("CONNECT"), m_path) + ";\n" + sql);
}

QString TempDatabase::sourceDir()
{
    // The environment variable wins over the path compiled in; an empty value counts as unset.
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value(QStringLiteral("DIALNOOK_SOURCE_DIR"));
    return fromEnvironment.isEmpty() ? QStringLiteral(DIALNOOK_SOURCE_ROOT) : fromEnvironment;
}
