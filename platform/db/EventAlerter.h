#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

namespace db {

class Database;

// Listens for Firebird events. It registers when its database opens (or on
// registerEvents() while it is open) and unregisters when the database closes
// or the alerter is destroyed. The client's event thread only queues a call onto
// the alerter's thread; eventAlert is emitted there, once per event name that
// was posted, with the number of posts since the previous delivery.
class EventAlerter : public QObject
{
    Q_OBJECT
public:
    explicit EventAlerter(Database& database, QObject* parent = nullptr);
    ~EventAlerter() override;

    void setEvents(const QStringList& names);   // re-registers when registered
    QStringList events() const;

    void registerEvents();
    void unregisterEvents();
    bool isRegistered() const;

signals:
    void eventAlert(const QString& name, int count);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace db
