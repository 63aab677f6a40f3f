#include "platform/db/Database.h"

#include "platform/db/Query.h"
#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/Identifier.h"

#include <QCoreApplication>
#include <QSet>
#include <ibase.h>

namespace db {

namespace {

// Every database alive in the process, so the provider is never shut down under
// an attachment that would later be detached through a dangling interface.
QSet<Database*>& liveDatabases()
{
    static QSet<Database*> set;
    return set;
}

// A non-zero answer vetoes the shutdown; other reasons, such as the fb_shutrsn_app_stopped that
// shutdownProvider() passes, get 0 and go ahead.
int refuseSignalShutdown(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

void registerShutdownOnce()
{
    static bool registered = false;
    // Without an application object the flag stays false, so a later open() tries again.
    if (!registered && QCoreApplication::instance()) {
        qAddPostRoutine(&Database::shutdownProvider);
        registered = true;
    }
}

// A name with no server in front ("host:", "inet://", "\\host\") is a file on this
// machine, which the embedded engine opens, or a server on this machine that holds it
// (through loopback). The remote provider can open no such name, yet it works out the
// password's proof for a server before it finds that out (7 M instructions, some 4 %
// of the program's start-up). A local file is opened by the client's other providers.
bool namesLocalFile(const QString& name)
{
    return !name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1String("\\\\"));
}

// The client's own list (firebird.conf's Providers) without the remote provider; empty when
// that would leave none.
QByteArray localProviders()
{
    detail::Handle<Firebird::IFirebirdConf> conf(detail::master()->getConfigManager()->getFirebirdConf());
    QStringList providers;
    for (const QString& provider : QString::fromLatin1(conf->asString(conf->getKey("Providers"))).split(QLatin1Char(',')))
        if (!provider.trimmed().isEmpty() && provider.trimmed().compare(QLatin1String("Remote"), Qt::CaseInsensitive) != 0)
            providers.append(provider.trimmed());
    return providers.isEmpty() ? QByteArray() : "Providers = " + providers.join(QStringLiteral(", ")).toLatin1();
}

} // namespace

Firebird::IAttachment* Database::Private::checkedAttachment() const
{
    if (!attachment)
        throw DatabaseError(QStringLiteral("Database is not open"));
    return attachment.get();
}

Database::Database(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->trDefault = std::make_unique<Transaction>(*this, Transaction::ReadCommitted);
    d->trDefaultUpdate = std::make_unique<Transaction>(*this, Transaction::WriteSnapshot);
    liveDatabases().insert(this);
}

Database::~Database()
{
    close();
    d->trDefault.reset();
    d->trDefaultUpdate.reset();
    liveDatabases().remove(this);
}

void Database::setDatabaseName(const QString& name) { d->name = name; }
QString Database::databaseName() const { return d->name; }
void Database::setUserName(const QString& userName) { d->userName = userName; }
QString Database::userName() const { return d->userName; }
void Database::setPassword(const QString& password) { d->password = password; }

// Copies the settings only: an attachment already open stays as it is, and the next open() uses
// the new ones.
void Database::setConnectionOf(const Database& other)
{
    d->name = other.d->name;
    d->userName = other.d->userName;
    d->password = other.d->password;
}

void Database::open()
{
    if (isOpen())
        return;
    detail::guarded([&] {
        detail::Status status;
        detail::Handle<Firebird::IXpbBuilder> dpb(
            detail::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&status, isc_dpb_user_name, d->userName.toUtf8().constData());
        dpb->insertString(&status, isc_dpb_password, d->password.toUtf8().constData());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        dpb->insertTag(&status, isc_dpb_utf8_filename);
        static const QByteArray local = localProviders();
        if (!local.isEmpty() && namesLocalFile(d->name))
            dpb->insertString(&status, isc_dpb_config, local.constData());
        detail::Handle<Firebird::IProvider> provider(detail::master()->getDispatcher());
        d->attachment.reset(provider->attachDatabase(&status, d->name.toUtf8().constData(),
            dpb->getBufferLength(&status), dpb->getBuffer(&status)));
    });
    registerShutdownOnce();
    emit opened();
}

void Database::close()
{
    if (!isOpen())
        return;
    // Emitted while the attachment is still valid, because EventAlerter lets go of its event
    // request in this signal.
    emit aboutToClose();
    // Statements go before the transactions their cursors run in, and the attachment goes last
    // because both depend on it.
    d->statements.releaseAll();
    d->transactions.releaseAll();
    d->attachment.reset();
}

bool Database::isOpen() const
{
    return bool(d->attachment);
}

void Database::cancelOperation()
{
    if (!isOpen())
        return;
    try {
        detail::guarded([&] {
            detail::Status status;
            d->attachment->cancelOperation(&status, fb_cancel_raise);
        });
    } catch (const DatabaseError& failure) {
        // The statement may have ended on its own meanwhile.
        if (failure.errorCode() != isc_nothing_to_cancel)
            throw;
    }
}

Transaction& Database::defaultTransaction()
{
    return *d->trDefault;
}

Transaction& Database::defaultUpdateTransaction()
{
    return *d->trDefaultUpdate;
}

qint64 Database::genId(const QString& generator, int step)
{
    Transaction& tr = defaultUpdateTransaction();
    // Must be read before exec(), which starts an idle transaction; read afterwards it would show
    // a batch and a fresh transaction alike.
    const bool ownTransaction = !tr.isActive();
    Query query(*this, tr);
    query.setSql(detail::generatorSql(generator, step));
    query.exec();
    query.next();
    const qint64 value = query.value(0).toLongLong();
    query.close();
    // Generators are outside transaction control: a transaction already under
    // way (a batch) is left for its owner to end.
    if (ownTransaction)
        tr.commit();
    return value;
}

void Database::shutdownProvider()
{
    // Closed databases stay in the set, but close() returns at once for them, so a second call
    // only repeats fb_shutdown.
    for (Database* database : liveDatabases())
        database->close();
    fb_shutdown(0, fb_shutrsn_app_stopped);
}

bool Database::keepEngineOnTerminationSignals()
{
    static bool registered = false;
    ISC_STATUS_ARRAY status = {};
    // The flag is set only on success: a refused registration is tried again by the next call, and
    // an accepted one is not repeated.
    if (!registered)
        registered = fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr) == 0;
    return registered;
}

} // namespace db
