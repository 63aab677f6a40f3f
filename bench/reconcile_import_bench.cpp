// A month of a busy shop's provider file, 100,000 call records, imported against the
// 100,000 calls the counter stored for it: read by the mapping, matched call by call and
// kept with every line, beside reading the file alone (the floor of any import).

#include "platform/db/Database.h"
#include "reconcile/ProviderFile.h"
#include "reconcile/ProviderImport.h"
#include "support/TempDatabase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Sessions = 25000;
constexpr int CallsPerSession = 4;

// Sessions every 104 s from 1 February 2026, twelve booths, four calls each 20 s apart,
// every call to a number of its own.
const char* const MonthOfCalls = R"SQL(
insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (1, 'root', 'x', 1);
commit;
set term ^;
execute block as
  declare s integer = 0;
  declare c integer = 0;
  declare k integer;
  declare t timestamp;
  declare b integer;
begin
  while (s < 25000) do
  begin
    s = s + 1;
    t = dateadd(second, s * 104, timestamp '2026-02-01 00:00:00');
    b = mod(s * 31, 12) + 1;
    insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,
      TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (:s, 1, 100 + :b, 0, :t, dateadd(second, 100, :t), 4,
      'booth' || lpad(:b, 2, '0'), 0, 0);
    k = 0;
    while (k < 4) do
    begin
      c = c + 1;
      k = k + 1;
      insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, ROUTE_NAME,
        PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO,
        CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL)
      values (:c, :s, '49301' || lpad(:c, 6, '0'), dateadd(second, :k * 20, :t), 15, 15, 'Germany',
        mod(:c * 13, 97) / 100e0, 0, 0, 0, 0, 0, 0, 0);
    end
  end
end^
set term ;^
commit;
)SQL";

// The same calls as the provider writes them, its clock 5 s ahead; every hundredth has
// its cost changed.
QByteArray ProviderMonth()
{
    QByteArray file = "Account;Destination;Start;Seconds;Amount\n";
    file.reserve(6'000'000);
    const QDateTime base(QDate(2026, 2, 1), QTime(0, 0));
    int c = 0;
    for (int s = 1; s <= Sessions; ++s) {
        const QDateTime start = base.addSecs(qint64(s) * 104);
        const int booth = (s * 31) % 12 + 1;
        for (int k = 1; k <= CallsPerSession; ++k) {
            ++c;
            const double cost = ((c * 13) % 97) / 100.0 + (c % 100 == 0 ? 0.05 : 0);
            file += QStringLiteral("booth%1;0049301%2;%3;15;%4\n")
                        .arg(booth, 2, 10, QLatin1Char('0'))
                        .arg(c, 6, 10, QLatin1Char('0'))
                        .arg(start.addSecs(k * 20 + 5).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")))
                        .arg(QString::number(cost, 'f', 4).replace('.', ','))
                        .toUtf8();
        }
    }
    return file;
}

TProviderMapping Mapping()
{
    TProviderMapping mapping;
    mapping.DecimalMark = QLatin1Char(',');
    mapping.DateFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    return mapping;
}

void ReadFile(benchmark::State& state)
{
    const QByteArray file = ProviderMonth();
    for (auto _ : state) {
        const auto records = ReadProviderFile(file, Mapping());
        benchmark::DoNotOptimize(records.data());
    }
}

void ImportFile(benchmark::State& state)
{
    TempDatabase temp;
    temp.isql(QString::fromLatin1(MonthOfCalls));
    const QByteArray file = ProviderMonth();
    auto database = temp.openDatabase();
    for (auto _ : state) {
        TProviderImport import(*database, Mapping(), 1);
        import.Run(QStringLiteral("month.csv"), file);
        if (import.Result().Matched != Sessions * CallsPerSession * 99 / 100)
            state.SkipWithError("the month did not match as made");
    }
    state.counters["records"] = Sessions * CallsPerSession;
}

} // namespace

BENCHMARK(ReadFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::Database::shutdownProvider();
    return 0;
}
