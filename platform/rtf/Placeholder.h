#pragma once

#include <QString>
#include <optional>

namespace rtf {

// One "[...]" of a template, as written between the brackets (see docs/invoice-templates.md):
//   [Name|format]            a named value
//   [dset.FIELD|format]      a field of the data set's current record
//   [sum dset.FIELD|format]  the field summed over every record
//   [count dset]             the number of records
//   [begin dset] [end dset]  the block repeated for every record
struct Placeholder
{
    enum class Kind { Value, Field, Sum, Count, Begin, End };

    Kind kind = Kind::Value;
    QString name;     // the value or data set name
    QString field;
    QString format;

    // Text between the brackets that is not a placeholder ("[1]", "[see note]") gives nothing:
    // it stays in the document as written.
    static std::optional<Placeholder> parse(const QString& inner);
};

} // namespace rtf
