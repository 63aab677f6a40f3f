/*
 * Wraps another record source and adds one computed field to it; row count and other fields pass
 * straight through. The source is held by reference, so it must outlive this object.
 */
#include "history/callDestinations.h"

namespace {

const QString DestinationField = QStringLiteral("DESTINATION");

QString FieldNamed(const QStringList& AFields, const QString& AName)
{
    for (const QString& field : AFields)
        if (field.compare(AName, Qt::CaseInsensitive) == 0)
            return field;
    return {};
}

} // namespace

TCallDestinations::TCallDestinations(const rtf::RecordSource& ACalls)
    : FCalls(ACalls)
    , FFields(ACalls.fieldNames())
{
    if (!FieldNamed(FFields, DestinationField).isEmpty())
        return;
    // FNumberField is filled just when the field is added here; value() tests it to choose between
    // passing on and looking up.
    FNumberField = FieldNamed(FFields, QStringLiteral("CALLED_NUM"));
    if (!FNumberField.isEmpty())
        FFields.append(DestinationField);
}

QVariant TCallDestinations::value(int ARow, const QString& AField) const
{
    if (FNumberField.isEmpty() || AField.compare(DestinationField, Qt::CaseInsensitive) != 0)
        return FCalls.value(ARow, AField);
    return FDestinations.Of(FCalls.value(ARow, FNumberField).toString()).Text();
}
