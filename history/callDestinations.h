#pragma once

#include "platform/rtf/RecordSource.h"
#include "shop/destination.h"

// An invoice's calls with one field more, DESTINATION: where each call's CALLED_NUM goes
// (country, place and kind of line). A field of that name the calls already have is left as it is.
class TCallDestinations : public rtf::RecordSource
{
public:
    explicit TCallDestinations(const rtf::RecordSource& ACalls);

    int rowCount() const override { return FCalls.rowCount(); }
    QStringList fieldNames() const override { return FFields; }
    QVariant value(int ARow, const QString& AField) const override;

private:
    const rtf::RecordSource& FCalls;
    QStringList FFields;
    QString FNumberField;   // empty: the calls have no number to look up
    mutable TDestinationCache FDestinations;
};
