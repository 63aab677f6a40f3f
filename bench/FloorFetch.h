#pragma once

// The floor the calls fetches are measured against: a select's rows read into plain
// structs through the bare OO API, and the heap those rows keep.

#include "support/BareFirebird.h"

#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

inline std::size_t HeapInUse()
{
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;   // large blocks are mapped apart from the heap
}

// The output message of a prepared select: its buffer and where each field lies in it.
class FloorMessage
{
public:
    FloorMessage(Firebird::IMessageMetadata* AMeta, Firebird::ThrowStatusWrapper& AStatus)
        : FBuffer(AMeta->getMessageLength(&AStatus))
    {
        for (unsigned i = 0; i < AMeta->getCount(&AStatus); ++i)
            FAt.push_back(AMeta->getOffset(&AStatus, i));
    }

    unsigned char* Data() { return FBuffer.data(); }

    template <class T>
    void Copy(T& ATarget, unsigned AField) const
    {
        std::memcpy(&ATarget, &FBuffer[FAt[AField]], sizeof ATarget);
    }

    // A VARCHAR: its 2-byte length, then its bytes.
    std::string Text(unsigned AField) const
    {
        ISC_USHORT size;
        std::memcpy(&size, &FBuffer[FAt[AField]], sizeof size);
        return std::string(reinterpret_cast<const char*>(&FBuffer[FAt[AField] + sizeof size]), size);
    }

private:
    std::vector<unsigned char> FBuffer;
    std::vector<unsigned> FAt;
};

// A call's own columns, CALLS' first nine in the table's order, and its ten amounts.
struct FloorCall
{
    int callId, sessionId, callLengthS, billLengthS;
    std::string calledNum, routeName;
    ISC_TIMESTAMP connectTime;
    ISC_TIME callLengthR, billLengthR;
    double amounts[10];

    void ReadCallColumns(const FloorMessage& AMessage)
    {
        AMessage.Copy(callId, 0);
        AMessage.Copy(sessionId, 1);
        calledNum = AMessage.Text(2);
        AMessage.Copy(connectTime, 3);
        AMessage.Copy(callLengthS, 4);
        AMessage.Copy(callLengthR, 5);
        AMessage.Copy(billLengthS, 6);
        AMessage.Copy(billLengthR, 7);
        routeName = AMessage.Text(8);
    }
};

// Every row of ASelect into ARows (empty before), each read by ARead(row, message), in a
// transaction of its own; returns the heap the rows keep.
template <class Row, class Read>
std::size_t FetchFloorRows(BareFirebird& AFirebird, const char* ASelect, std::vector<Row>& ARows, Read ARead)
{
    auto& st = AFirebird.status();
    Firebird::ITransaction* tr = AFirebird.startTransaction();
    Firebird::IStatement* statement =
        AFirebird.attachment()->prepare(&st, tr, 0, ASelect, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* meta = statement->getOutputMetadata(&st);
    FloorMessage message(meta, st);
    const std::size_t before = HeapInUse();
    Firebird::IResultSet* cursor = statement->openCursor(&st, tr, nullptr, nullptr, meta, 0);
    while (cursor->fetchNext(&st, message.Data()) == Firebird::IStatus::RESULT_OK)
        ARead(ARows.emplace_back(), message);
    const std::size_t kept = HeapInUse() - before;
    cursor->close(&st);
    meta->release();
    statement->free(&st);
    tr->commit(&st);
    return kept;
}
