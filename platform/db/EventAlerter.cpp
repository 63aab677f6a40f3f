#include "platform/db/EventAlerter.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/detail/DatabasePrivate.h"
#include "platform/db/detail/Fb.h"

#include <QPointer>
#include <atomic>
#include <cstring>
#include <mutex>

namespace db {

namespace {

constexpr char kEventBlockVersion = 1;
constexpr int kCountBytes = 4;

// The event parameter block: a version byte, then for each name its length,
// its bytes and a little-endian count of the posts seen so far.
QByteArray eventBlock(const QStringList& names)
{
    QByteArray block(1, kEventBlockVersion);
    for (const QString& name : names) {
        const QByteArray bytes = name.toUtf8();
        if (bytes.isEmpty() || bytes.size() > 255)
            throw DatabaseError(QStringLiteral("Invalid event name \"%1\"").arg(name));
        block.append(char(bytes.size()));
        block.append(bytes);
        block.append(kCountBytes, '\0');
    }
    return block;
}

quint32 countAt(const QByteArray& block, qsizetype at)
{
    quint32 count = 0;
    for (int i = kCountBytes - 1; i >= 0; --i)
        count = (count << 8) | quint8(block[at + i]);
    return count;
}

// Receives deliveries on the client's event thread and only queues them onto
// the alerter's thread. Firebird holds references to it while events are
// queued, so it lives until the last of them lets go.
class Callback : public Firebird::IEventCallbackImpl<Callback, Firebird::CheckStatusWrapper>
{
public:
    using Deliver = std::function<void(QByteArray)>;

    Callback(QObject* receiver, Deliver deliver) : m_receiver(receiver), m_deliver(std::move(deliver)) {}

    void addRef() override { ++m_refs; }
    int release() override
    {
        if (--m_refs == 0) {
            delete this;
            return 0;
        }
        return 1;
    }

    void eventCallbackFunction(unsigned length, const ISC_UCHAR* events) override
    {
        QByteArray counts(reinterpret_cast<const char*>(events), qsizetype(length));
        std::lock_guard lock(m_mutex);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, [deliver = m_deliver, counts] { deliver(counts); },
                                      Qt::QueuedConnection);
    }

    // After this no delivery reaches the receiver.
    void disconnect()
    {
        std::lock_guard lock(m_mutex);
        m_receiver = nullptr;
    }

private:
    std::atomic<int> m_refs{1};
    std::mutex m_mutex;
    QObject* m_receiver;
    Deliver m_deliver;
};

} // namespace

struct EventAlerter::Private
{
    EventAlerter* q = nullptr;
    Database* database = nullptr;
    QStringList names;
    QByteArray block;                       // counts as last delivered
    detail::Handle<Firebird::IEvents> events;
    Callback* callback = nullptr;           // our reference while registered
    bool baseline = false;                  // the first delivery only gives the current counts
    quint64 registration = 0;               // tells deliveries of an earlier registration apart

    void queue();
    void delivered(quint64 from, const QByteArray& counts);
    void unregister();
};

void EventAlerter::Private::queue()
{
    Firebird::IAttachment* attachment = database->d_func()->checkedAttachment();
    detail::guarded([&] {
        detail::Status status;
        events.reset(attachment->queEvents(&status, callback, unsigned(block.size()),
                                           reinterpret_cast<const unsigned char*>(block.constData())));
    });
}

void EventAlerter::Private::delivered(quint64 from, const QByteArray& counts)
{
    if (!callback || from != registration || counts.size() != block.size())
        return;   // from an earlier registration
    // A fired request is finished; it only has to be let go.
    if (events) {
        events->release();
        events.forget();
    }
    QList<QPair<QString, int>> posted;
    qsizetype at = 1;
    for (const QString& name : names) {
        at += 1 + quint8(block[at]);
        const quint32 before = countAt(block, at);
        const quint32 now = countAt(counts, at);
        if (!baseline && now != before)
            posted.append({name, int(now - before)});
        at += kCountBytes;
    }
    block = counts;
    baseline = false;
    queue();
    const QPointer<EventAlerter> guard(q);
    for (const auto& [name, count] : posted) {
        if (!guard)
            return;
        emit q->eventAlert(name, count);
    }
}

void EventAlerter::Private::unregister()
{
    if (!callback)
        return;
    callback->disconnect();
    events.reset();
    callback->release();
    callback = nullptr;
}

EventAlerter::EventAlerter(Database& database, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->database = &database;
    connect(&database, &Database::opened, this, [this] {
        if (!d->names.isEmpty())
            registerEvents();
    });
    connect(&database, &Database::aboutToClose, this, &EventAlerter::unregisterEvents);
}

EventAlerter::~EventAlerter()
{
    d->unregister();
}

void EventAlerter::setEvents(const QStringList& names)
{
    const bool wasRegistered = isRegistered();
    unregisterEvents();
    d->names = names;
    if (wasRegistered)
        registerEvents();
}

QStringList EventAlerter::events() const { return d->names; }

void EventAlerter::registerEvents()
{
    if (isRegistered() || d->names.isEmpty())
        return;
    d->block = eventBlock(d->names);
    d->baseline = true;
    const quint64 registration = ++d->registration;
    d->callback = new Callback(this, [this, registration](const QByteArray& counts) {
        d->delivered(registration, counts);
    });
    try {
        d->queue();
    } catch (const DatabaseError&) {
        d->unregister();
        throw;
    }
}

void EventAlerter::unregisterEvents()
{
    d->unregister();
}

bool EventAlerter::isRegistered() const { return d->callback != nullptr; }

} // namespace db
