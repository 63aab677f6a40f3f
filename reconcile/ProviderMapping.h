#pragma once

#include <QString>

namespace db {
class Database;
}

// How a provider's call-records file is laid out: which column (counted from 1) holds
// each value, how its fields are separated, its decimal mark, how its connect times are
// written and in which time zone. The administrator sets it once; it is kept in the
// database and offered again with the next file.
struct TProviderMapping
{
    QChar Separator = QLatin1Char(';');
    QChar DecimalMark = QLatin1Char('.');
    // yyyy, MM, dd, HH, mm, ss and literal characters, as "dd.MM.yyyy HH:mm:ss".
    QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // "Local" for the counter's own clock, else a zone such as "UTC", "UTC+02:00" or
    // "Europe/Berlin".
    QString TimeZone = QStringLiteral("Local");
    int HeaderLines = 1;
    int BoothColumn = 1;
    int NumberColumn = 2;
    int ConnectColumn = 3;
    int LengthColumn = 4;
    int CostColumn = 5;
    // How far apart the provider's clock and ours may put one call's connect time.
    int ClockDifferenceS = 60;

    bool operator==(const TProviderMapping&) const = default;

    // The kept mapping, or the default one before any was kept.
    static TProviderMapping Load(db::Database& ADatabase);
    // Keeps it, committed in a transaction of its own.
    void Save(db::Database& ADatabase) const;
};
