#pragma once

#include "platform/db/DataSet.h"
#include "platform/rtf/RecordSource.h"

namespace rtf {

// An open data set's cached rows as the template filler reads them; the data set's
// cursor is left where it is.
class DataSetRecords : public RecordSource
{
public:
    explicit DataSetRecords(const db::DataSet& dataSet)
        : dataSet(dataSet)
    {
    }

    int rowCount() const override { return dataSet.rowCount(); }
    QStringList fieldNames() const override { return dataSet.fieldNames(); }
    QVariant value(int row, const QString& field) const override { return dataSet.value(row, field); }

private:
    const db::DataSet& dataSet;
};

} // namespace rtf
