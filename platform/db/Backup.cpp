/*
 * Runs a backup through Firebird's service manager and passes its output on line by line. The
 * constructor copies the connection details, so run() does not need the Database object
 * afterwards. run() attaches to the service, starts the backup and then queries it until the
 * output ends. The service name, the path and the clean-up after a failure all depend on the same
 * split of the database name at its server colon.
 */
#include "platform/db/Backup.h"

#include "platform/db/Database.h"
#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/Fb.h"

#include <QFile>
#include <array>
#include <ibase.h>

namespace db {

namespace {

// Where the server part of a name ends: "host:/path" and "host/port:/path" name a
// server, a plain path (no colon, or one at the start) a local file.
qsizetype serverColon(const QString& name)
{
    // In "host/3050:/data/a.fdb" the first colon is at 9 and ends the server part. "/data/a:b.fdb"
    // starts with a slash, so its colon belongs to the path and the result is -1.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon > 0 && !name.startsWith(QLatin1Char('/')) ? colon : -1;
}

} // namespace

Backup::Backup(const Database& database)
    : m_name(database.databaseName())
    , m_user(database.userName())
    , m_password(database.d_func()->password)
{
}

QString Backup::serviceManagerOf(const QString& databaseName)
{
    const qsizetype colon = serverColon(databaseName);
    return colon < 0 ? QStringLiteral("service_mgr") : databaseName.left(colon + 1) + QStringLiteral("service_mgr");
}

QString Backup::pathOnServer(const QString& databaseName)
{
    const qsizetype colon = serverColon(databaseName);
    return colon < 0 ? databaseName : databaseName.mid(colon + 1);
}

void Backup::run(const QString& file, const Progress& progress) const
{
    const bool local = serverColon(m_name) < 0;
    // Noted before the service starts: afterwards a file that was already there cannot be told
    // from one this run began.
    const bool existed = QFile::exists(file);
    try {
        detail::guarded([&] {
            detail::Status status;
            detail::Handle<Firebird::IXpbBuilder> attach(
                detail::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::SPB_ATTACH, nullptr, 0));
            attach->insertString(&status, isc_spb_user_name, m_user.toUtf8().constData());
            attach->insertString(&status, isc_spb_password, m_password.toUtf8().constData());
            attach->insertTag(&status, isc_spb_utf8_filename);
            detail::Handle<Firebird::IProvider> provider(detail::master()->getDispatcher());
            detail::Handle<Firebird::IService> service(provider->attachServiceManager(
                &status, serviceManagerOf(m_name).toUtf8().constData(), attach->getBufferLength(&status),
                attach->getBuffer(&status)));

            detail::Handle<Firebird::IXpbBuilder> start(
                detail::util()->getXpbBuilder(&status, Firebird::IXpbBuilder::SPB_START, nullptr, 0));
            start->insertTag(&status, isc_action_svc_backup);
            start->insertString(&status, isc_spb_dbname, pathOnServer(m_name).toUtf8().constData());
            start->insertString(&status, isc_spb_bkp_file, file.toUtf8().constData());
            start->insertTag(&status, isc_spb_verbose);
            service->start(&status, start->getBufferLength(&status), start->getBuffer(&status));

            // One line of gbak's output per answer; an empty line means it has finished,
            // and a failure of the backup comes back as the error of this query.
            const unsigned char want[] = {isc_info_svc_line};
            std::array<unsigned char, 16384> answer{};
            for (;;) {
                service->query(&status, 0, nullptr, sizeof want, want, unsigned(answer.size()), answer.data());
                if (answer[0] != isc_info_svc_line)
                    break;
                // Byte 0 is the item code and the next two hold the length, low byte first: 5, 0
                // means five bytes of text from offset 3. With that header, at most 16381 bytes of
                // text fit in the buffer.
                const auto length = unsigned(isc_portable_integer(answer.data() + 1, 2));
                if (length == 0 || length + 3 > answer.size())
                    break;
                if (progress)
                    progress(QString::fromUtf8(reinterpret_cast<const char*>(answer.data()) + 3, int(length)));
            }
            service->detach(&status);
            // A successful detach has already released the interface, so the handle must let go of
            // its pointer or it would be released twice.
            service.forget();
        });
    } catch (const DatabaseError&) {
        // For a server database the path is on the server's disk, so nothing is deleted here. A
        // file that existed before the run stays as well.
        if (local && !existed)
            QFile::remove(file);
        throw;
    }
}

} // namespace db
