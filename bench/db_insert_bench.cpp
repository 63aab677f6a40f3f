// Inserting fetched rates: 50,000 RATES rows in one transaction through one
// prepared statement, through Query and through the bare OO API (the floor).

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/BareFirebird.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

// Each benchmark makes its own temporary database holding one rates group, prepares its insert
// before the loop, and then times kRows executions plus the commit. InsertThroughQuery sets
// parameters by name, and InsertFloor writes the same values at offsets in a message buffer. Both
// take their texts from rates(), which is built beforehand. The table is not emptied between
// iterations, so the third one inserts into a table that already holds 100,000 rows.
constexpr int kRows = 50000;
// Must agree with P0 to P8 in kInsertSql and with priceNames; InsertFloor finds these parameters
// at positions 3 to 11.
constexpr int kPrices = 9;

const QString kInsertSql = QStringLiteral(
    "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
    " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
    " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (:ARatesGroupID, :ROUTE, :ROUTE_NAME, :P0, :P1, :P2, :P3,"
    " :P4, :P5, :P6, :P7, :P8)");

struct Rates
{
    QStringList routes;
    QStringList names;
    // The routes run from 0030000 to 0079999, distinct and all seven characters long.
    Rates()
    {
        for (int i = 0; i < kRows; ++i) {
            routes.append(QStringLiteral("00%1").arg(30000 + i));
            names.append(QStringLiteral("Destination number %1").arg(i));
        }
    }
};

const Rates& rates()
{
    static const Rates r;
    return r;
}

// The rows inserted by both benchmarks name group 1, so it has to be committed before their own
// connections start inserting.
void addGroup(const TempDatabase& temp)
{
    temp.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'bench', 0); commit;");
}

void InsertThroughQuery(benchmark::State& state)
{
    TempDatabase temp;
    addGroup(temp);
    db::Database db;
    db.setDatabaseName(temp.path());
    db.setUserName(TempDatabase::user());
    db.setPassword(TempDatabase::password());
    db.open();
    db::Query insert(db, db.defaultUpdateTransaction());
    insert.setSql(kInsertSql);
    insert.prepare();
    const QStringList priceNames{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            insert.setParam("ARatesGroupID", 1);
            insert.setParam("ROUTE", rates().routes[i]);
            insert.setParam("ROUTE_NAME", rates().names[i]);
            for (int p = 0; p < kPrices; ++p)
                insert.setParam(priceNames[p], 0.01 * (i + p));
            insert.exec();
        }
        // The commit is timed as part of the batch. The next iteration goes on with the same
        // transaction object and the same Query, without another call to prepare().
        db.defaultUpdateTransaction().commit();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void InsertFloor(benchmark::State& state)
{
    TempDatabase temp;
    addGroup(temp);
    BareFirebird fb(temp.path());
    auto& st = fb.status();
    QString positional = kInsertSql;
    // The bare API knows only positional parameters. Each name becomes a question mark, and the
    // order of the names in kInsertSql decides the field numbers used below: 0 for the group, 1
    // and 2 for the texts, then the prices.
    positional.replace(QRegularExpression(":[A-Za-z0-9_]+"), "?");
    Firebird::ITransaction* tr = fb.startTransaction();
    Firebird::IStatement* statement = fb.attachment()->prepare(&st, tr, 0, positional.toUtf8().constData(), 3,
                                                               Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* meta = statement->getInputMetadata(&st);
    // The zeros also serve as the null flags, where 0 means that a value is present; the loop
    // writes values only and leaves the flags alone.
    std::vector<unsigned char> buffer(meta->getMessageLength(&st), 0);
    std::vector<unsigned> offsets;
    for (unsigned i = 0; i < meta->getCount(&st); ++i)
        offsets.push_back(meta->getOffset(&st, i));
    // Writes a VARCHAR as its two-byte length and then the bytes. Remains of a longer earlier text
    // may stay behind it, as the length marks the end. The text must fit the column, since nothing
    // here checks it.
    const auto putText = [&](unsigned field, const QString& text) {
        const QByteArray bytes = text.toUtf8();
        const auto size = ISC_USHORT(bytes.size());
        std::memcpy(&buffer[offsets[field]], &size, sizeof size);
        std::memcpy(&buffer[offsets[field] + sizeof size], bytes.constData(), size);
    };
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            const ISC_LONG group = 1;
            std::memcpy(&buffer[offsets[0]], &group, sizeof group);
            putText(1, rates().routes[i]);
            putText(2, rates().names[i]);
            for (int p = 0; p < kPrices; ++p) {
                // Same formula as in InsertThroughQuery: row 10 stores 0.13 for p = 3.
                const double price = 0.01 * (i + p);
                std::memcpy(&buffer[offsets[3 + p]], &price, sizeof price);
            }
            statement->execute(&st, tr, meta, buffer.data(), nullptr, nullptr);
        }
        // Committing ends the transaction, so tr must be replaced before the next execute. The
        // statement belongs to the attachment and stays prepared across the change.
        tr->commit(&st);
        tr = fb.startTransaction();
    }
    // The loop leaves a freshly started transaction with nothing in it, so rolling it back loses
    // no rows.
    tr->rollback(&st);
    meta->release();
    statement->free(&st);
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(InsertFloor)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InsertThroughQuery)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Without this call the first rates() would run inside the timed loop of whichever benchmark
    // comes first, and its time would include building 100,000 strings.
    rates();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::Database::shutdownProvider();
    return 0;
}
