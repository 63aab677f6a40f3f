/*
 * Keeps the file layout in a single table row with the id 1, which Load reads and Save writes. A
 * new setting needs its column in both methods and in the statement of Save, or it falls back to
 * its default with the next Load.
 */
#include "reconcile/ProviderMapping.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

TProviderMapping TProviderMapping::Load(db::Database& ADatabase)
{
    // Starts from the defaults of the struct; they are what the caller gets when the table has no
    // row yet.
    TProviderMapping mapping;
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query query(ADatabase, read);
    // The columns are read by name, so their order in the table does not matter.
    query.setSql(QStringLiteral("select * from PROVIDER_MAPPING where MAPPING_ID = 1"));
    query.exec();
    if (query.next()) {
        // Separator and decimal mark are one character each, stored as text; front() takes the
        // first.
        mapping.Separator = query.value(QStringLiteral("FIELD_SEPARATOR")).toString().front();
        mapping.DecimalMark = query.value(QStringLiteral("DECIMAL_MARK")).toString().front();
        mapping.DateFormat = query.value(QStringLiteral("DATE_FORMAT")).toString();
        mapping.TimeZone = query.value(QStringLiteral("TIME_ZONE")).toString();
        mapping.HeaderLines = query.value(QStringLiteral("HEADER_LINES")).toInt();
        mapping.BoothColumn = query.value(QStringLiteral("BOOTH_COLUMN")).toInt();
        mapping.NumberColumn = query.value(QStringLiteral("NUMBER_COLUMN")).toInt();
        mapping.ConnectColumn = query.value(QStringLiteral("CONNECT_COLUMN")).toInt();
        mapping.LengthColumn = query.value(QStringLiteral("LENGTH_COLUMN")).toInt();
        mapping.CostColumn = query.value(QStringLiteral("COST_COLUMN")).toInt();
        mapping.ClockDifferenceS = query.value(QStringLiteral("CLOCK_DIFFERENCE_S")).toInt();
    }
    query.close();
    read.commit();
    return mapping;
}

void TProviderMapping::Save(db::Database& ADatabase) const
{
    // Committed after the statement has run; if it throws, commit is not reached.
    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    db::Query query(ADatabase, write);
    // Matching on MAPPING_ID, which is fixed at 1, the first Save inserts the row and later ones
    // overwrite it, so there is one layout for the whole database and the last Save wins.
    query.setSql(QStringLiteral(
        "update or insert into PROVIDER_MAPPING (MAPPING_ID, FIELD_SEPARATOR, DECIMAL_MARK, DATE_FORMAT, TIME_ZONE,"
        " HEADER_LINES, BOOTH_COLUMN, NUMBER_COLUMN, CONNECT_COLUMN, LENGTH_COLUMN, COST_COLUMN, CLOCK_DIFFERENCE_S)"
        " values (1, :SEPARATOR, :DECIMAL_MARK, :DATE_FORMAT, :TIME_ZONE, :HEADER_LINES, :BOOTH_COLUMN, :NUMBER_COLUMN,"
        " :CONNECT_COLUMN, :LENGTH_COLUMN, :COST_COLUMN, :CLOCK_DIFFERENCE_S) matching (MAPPING_ID)"));
    // A QChar is passed as a text of one character, which is what Load takes apart again. A tab is
    // stored as the tab itself, not by the name the dialog shows.
    query.setParam(QStringLiteral("SEPARATOR"), QString(Separator));
    query.setParam(QStringLiteral("DECIMAL_MARK"), QString(DecimalMark));
    query.setParam(QStringLiteral("DATE_FORMAT"), DateFormat);
    query.setParam(QStringLiteral("TIME_ZONE"), TimeZone);
    query.setParam(QStringLiteral("HEADER_LINES"), HeaderLines);
    query.setParam(QStringLiteral("BOOTH_COLUMN"), BoothColumn);
    query.setParam(QStringLiteral("NUMBER_COLUMN"), NumberColumn);
    query.setParam(QStringLiteral("CONNECT_COLUMN"), ConnectColumn);
    query.setParam(QStringLiteral("LENGTH_COLUMN"), LengthColumn);
    query.setParam(QStringLiteral("COST_COLUMN"), CostColumn);
    query.setParam(QStringLiteral("CLOCK_DIFFERENCE_S"), ClockDifferenceS);
    query.exec();
    write.commit();
}
