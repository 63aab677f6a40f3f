/*
 * Gives Qt a new Driver for its own key, in any letter case, and null for another key.
 */
#include "DriverPlugin.h"

#include "Driver.h"

QObject* DriverPlugin::create(const QString& key, const QString&)
{
    return key.compare(QLatin1String("dialnookdriver"), Qt::CaseInsensitive) == 0 ? new Driver : nullptr;
}
