#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace rtf {

// The rows a template repeats a block for: the filler reads them by row number, so it
// never moves the caller's cursor.
class RecordSource
{
public:
    virtual ~RecordSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    // field is one of fieldNames(), matched without regard to case by the filler.
    virtual QVariant value(int row, const QString& field) const = 0;
};

} // namespace rtf
