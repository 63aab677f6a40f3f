#pragma once

#include <QGenericPlugin>

// Loaded into an unmodified, installed program by QT_QPA_GENERIC_PLUGINS=dialnookdriver
// (with QT_PLUGIN_PATH naming this plugin's folder), the way an accessibility driver
// would reach it: the shipped program keeps no seam of its own for tests.
class DriverPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")
public:
    QObject* create(const QString& key, const QString& parameters) override;
};
