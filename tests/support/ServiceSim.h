#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs dialnook-service-sim on a free loopback port for the life of the object and
// drives its control interface. Throws std::runtime_error when the simulator fails.
class ServiceSim
{
public:
    using Fields = QList<QPair<QString, QString>>;

    // extra: further command-line options ("--booths", "4", "--routes", "50000", ...).
    explicit ServiceSim(const QStringList& extra = {});
    ~ServiceSim();
    ServiceSim(const ServiceSim&) = delete;
    ServiceSim& operator=(const ServiceSim&) = delete;

    QString url() const { return address; }
    const QString login = QStringLiteral("shop");
    const QString password = QStringLiteral("s3cret&=+pass");

    // POSTs to /control/<command>; throws unless the simulator answers "ok".
    void control(const QString& command, const Fields& fields);
    // POSTs a raw form body to the path and answers the reply body.
    QByteArray post(const QString& path, const QByteArray& body);

private:
    QProcess process;
    QString address;
};
