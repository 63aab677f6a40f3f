// Reading 200,000 calls: into a DataSet, and through the bare OO API into
// plain structs (the floor). Both report the heap they keep per row.

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/BareFirebird.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

// Both benchmarks run kSelect against one database that callsDatabase() fills a single time, and
// call heapInUse() just before and just after the rows are read, so the difference is what reading
// them has added. FetchIntoDataSet leaves the storing to db::DataSet, while FetchFloor copies the
// fields by position out of Firebird's message buffer into CallRow. The variable kept is
// overwritten in each iteration, so bytes_per_row reports the last one. main() shuts the provider
// down only after both benchmarks have returned.
constexpr int kRows = 200000;

// FetchFloor reads these columns by position: 0 to 8 are the ids, texts, times and lengths, 9 to
// 16 the eight stored amounts, 17 and 18 the two totals. A column added to CALLS or moved within
// it shifts those positions.
const char* const kSelect =
    "select c.*, SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO as TOTAL_EURO,"
    " SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL as TOTAL_LOCAL from CALLS c";

// The figure covers the whole process, so only the difference between two calls means something.
std::size_t heapInUse()
{
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;   // large blocks are mapped apart from the heap
}

// One database with the calls, made once for the process.
const TempDatabase& callsDatabase()
{
    static const TempDatabase temp = [] {
        TempDatabase t;
        // The calls inserted below name session 1, so it is committed first, where the connection
        // opened next can see it.
        t.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS) values (1, 'op', 'x');"
               "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
               " values (1, 1, 1, 0, current_timestamp); commit;");
        db::Database db;
        db.setDatabaseName(t.path());
        db.setUserName(TempDatabase::user());
        db.setPassword(TempDatabase::password());
        db.open();
        db::Query insert(db, db.defaultUpdateTransaction());
        // Seven parameters fill sixteen columns. P alone sets the eight amounts, so for i = 1000
        // each is 1.0 and both totals in kSelect come to 3.0.
        insert.setSql("insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S, BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)"
                    " values (:ID, 1, :NUM, :T, :S, :R, :S, :R, :NAME, :P, :P, :P, :P, :P, :P, :P, :P)");
        const QDateTime start(QDate(2024, 5, 1), QTime(9, 0));
        for (int i = 0; i < kRows; ++i) {
            insert.setParam("ID", i + 1);
            // The counter is padded to sixteen digits, so call 42 gets 00300000000000000042 and
            // the numbers are twenty characters long whatever i is.
            insert.setParam("NUM", QStringLiteral("0030%1").arg(i, 16, 10, QChar('0')));
            insert.setParam("T", start.addSecs(i));
            insert.setParam("S", i % 3600);
            insert.setParam("R", QTime(0, 0).addSecs(i % 3600));
            // The fixed part has 27 characters and i at most six digits, so the dots bring the
            // names to exactly 40 and the rows hold equally long text.
            insert.setParam("NAME", QStringLiteral("Destination of call number %1").arg(i).leftJustified(40, '.'));
            insert.setParam("P", 0.001 * i);
            insert.exec();
        }
        db.defaultUpdateTransaction().commit();
        return t;
    }();
    return temp;
}

void FetchIntoDataSet(benchmark::State& state)
{
    db::Database db;
    db.setDatabaseName(callsDatabase().path());
    db.setUserName(TempDatabase::user());
    db.setPassword(TempDatabase::password());
    db.open();
    std::size_t kept = 0;
    for (auto _ : state) {
        db::DataSet calls(db);
        calls.setSelectSql(kSelect);
        // Taken once the data set has its statement text, so kept counts what open() adds.
        const std::size_t before = heapInUse();
        calls.open();
        kept = heapInUse() - before;
        if (calls.rowCount() != kRows)
            state.SkipWithError("wrong row count");
        // Releasing the rows stays out of the timing. The destructor of calls runs after the clock
        // resumes, on a data set already closed.
        state.PauseTiming();
        calls.close();
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = double(kept) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Numbers and times stay in Firebird's binary form, so the sizes 4 and 8 copied in FetchFloor must
// match these types. The strings own their text because the message buffer is overwritten by the
// next fetch.
struct CallRow
{
    int callId, sessionId, callLengthS, billLengthS;
    std::string calledNum, routeName;
    ISC_TIMESTAMP connectTime;
    ISC_TIME callLengthR, billLengthR;
    double amounts[10];
};

void FetchFloor(benchmark::State& state)
{
    const TempDatabase& temp = callsDatabase();
    BareFirebird fb(temp.path());
    auto& st = fb.status();
    std::size_t kept = 0;
    for (auto _ : state) {
        Firebird::ITransaction* tr = fb.startTransaction();
        Firebird::IStatement* statement = fb.attachment()->prepare(&st, tr, 0, kSelect, 3,
                                                                   Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = statement->getOutputMetadata(&st);
        std::vector<unsigned> at;
        for (unsigned i = 0; i < meta->getCount(&st); ++i)
            at.push_back(meta->getOffset(&st, i));
        std::vector<unsigned char> buffer(meta->getMessageLength(&st));
        // A VARCHAR arrives as a two-byte length followed by that many bytes, with no terminator
        // to rely on. Null flags are not read, which holds as long as the fill gives these columns
        // a value.
        const auto text = [&](unsigned field) {
            ISC_USHORT size;
            std::memcpy(&size, &buffer[at[field]], sizeof size);
            return std::string(reinterpret_cast<const char*>(&buffer[at[field] + sizeof size]), size);
        };
        const std::size_t before = heapInUse();
        // No reserve() is made, so the floor includes the vector's spare room: where capacity
        // doubles, 200,000 rows sit in space for 262,144.
        std::vector<CallRow> rows;
        Firebird::IResultSet* cursor = statement->openCursor(&st, tr, nullptr, nullptr, meta, 0);
        while (cursor->fetchNext(&st, buffer.data()) == Firebird::IStatus::RESULT_OK) {
            CallRow& r = rows.emplace_back();
            std::memcpy(&r.callId, &buffer[at[0]], 4);
            std::memcpy(&r.sessionId, &buffer[at[1]], 4);
            r.calledNum = text(2);
            std::memcpy(&r.connectTime, &buffer[at[3]], 8);
            std::memcpy(&r.callLengthS, &buffer[at[4]], 4);
            std::memcpy(&r.callLengthR, &buffer[at[5]], 4);
            std::memcpy(&r.billLengthS, &buffer[at[6]], 4);
            std::memcpy(&r.billLengthR, &buffer[at[7]], 4);
            r.routeName = text(8);
            for (int i = 0; i < 10; ++i)
                std::memcpy(&r.amounts[i], &buffer[at[9 + i]], 8);
        }
        // The cursor is still open here, so heap memory the client holds for it counts as well.
        kept = heapInUse() - before;
        cursor->close(&st);
        meta->release();
        statement->free(&st);
        tr->commit(&st);
        if (rows.size() != kRows)
            state.SkipWithError("wrong row count");
        // Destroying the rows with their strings is not part of the fetch, so it happens with the
        // clock stopped.
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
    state.counters["bytes_per_row"] = double(kept) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(FetchFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FetchIntoDataSet)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Filling here, ahead of Initialize(), keeps the long setup out of the benchmark functions;
    // even a run that only lists the benchmarks pays for it.
    callsDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::Database::shutdownProvider();
    return 0;
}
