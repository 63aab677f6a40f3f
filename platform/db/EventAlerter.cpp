#include "platform/db/EventAlerter.h"

#include "platform/db/Database.h"

namespace db {

struct EventAlerter::Private
{
    Database* database;
    QStringList names;
};

EventAlerter::EventAlerter(Database& database, QObject* parent) : QObject(parent), d(new Private{&database, {}}) {}
EventAlerter::~EventAlerter() = default;
void EventAlerter::setEvents(const QStringList& names) { d->names = names; }
QStringList EventAlerter::events() const { return d->names; }
void EventAlerter::registerEvents() {}
void EventAlerter::unregisterEvents() {}
bool EventAlerter::isRegistered() const { return false; }

} // namespace db
