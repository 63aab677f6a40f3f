#pragma once

#include <QtGlobal>

// The service's mark of a booth's start: the id of its last call record then. A stop
// sends it back and is told the calls made after it. Unknown when the start's answer was
// lost or the booth ran without a start of ours: the service then reports the booth's
// whole history, and only the calls made since the customer's start are hers.
class TCallMark
{
public:
    TCallMark() = default;   // unknown
    static TCallMark Of(qint32 ARecordID) { return TCallMark(ARecordID); }
    // As SESSIONS.LAST_CDR_ID and the service's lastcdrid field write it: -1 for unknown.
    static TCallMark FromStored(qint32 AStored) { return AStored == UnknownStored ? TCallMark() : TCallMark(AStored); }

    bool Known() const { return FKnown; }
    qint32 Stored() const { return FKnown ? FRecordID : UnknownStored; }
    bool operator==(const TCallMark&) const = default;

private:
    explicit TCallMark(qint32 ARecordID) : FKnown(true), FRecordID(ARecordID) {}

    static constexpr qint32 UnknownStored = -1;
    bool FKnown = false;
    qint32 FRecordID = 0;
};
