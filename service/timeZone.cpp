#include "service/timeZone.h"

#include <QTimeZone>

int GetTimeZoneBias()
{
    return -QDateTime::currentDateTime().offsetFromUtc();
}

QDateTime WallTimeInstant(const QDateTime& AWall)
{
    if (!AWall.isValid())
        return AWall;
    const QDateTime asUtc(AWall.date(), AWall.time(), QTimeZone::utc());
    const QTimeZone zone = QTimeZone::systemTimeZone();
    constexpr int HalfDay = 12 * 3600;
    // The offsets in force half a day either side: a change of the clocks between them
    // gives the wall time two readings, or none.
    const int before = zone.offsetFromUtc(asUtc.addSecs(-HalfDay));
    const int after = zone.offsetFromUtc(asUtc.addSecs(HalfDay));
    QDateTime instant;
    for (const int offset : {before, after}) {
        const QDateTime reading = asUtc.addSecs(-offset);
        if (zone.offsetFromUtc(reading) == offset && (!instant.isValid() || reading < instant))
            instant = reading;
    }
    return instant.isValid() ? instant : asUtc.addSecs(-before);
}
