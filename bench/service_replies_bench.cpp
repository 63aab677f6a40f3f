// Service replies on loopback from the simulator: the whole GetRates of 50,000 routes, the
// bare HTTP transfer of the same reply, and a bare pugixml parse with field extraction
// as the floor the client's own parsing and list building is measured against
// (client share = GetRates - transfer). Also a poll of 500 booths' states.
#include "service/XMLRPC.h"
#include "support/ServiceSim.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

// The simulator is declared before the client because members are built in that order and the
// client needs the simulator's URL. The constructor body then logs in, so the session id that
// RatesBody sends exists by the time anyone can call it.
struct Fixture
{
    ServiceSim sim{{QStringLiteral("--routes"), QStringLiteral("50000"), QStringLiteral("--booths"), QStringLiteral("500")}};
    TXMLRPC client{nullptr, sim.url()};
    Fixture() { client.Authorize(sim.login, sim.password); }

    // Fetches the price list without the client's code and waits in a local event loop for the
    // reply. The access manager is new on each call, so no connection is reused from the call
    // before and setting one up is part of the measured transfer.
    QByteArray RatesBody()
    {
        QNetworkAccessManager http;
        QNetworkRequest request{QUrl(sim.url())};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = http.post(request, "a=rates&session_id=" + client.SessionID().toUtf8());
        QEventLoop loop;
        // The reply finishes through the event loop, which is not running between the post and
        // this line, so the signal cannot be missed.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        delete reply;
        return body;
    }
};

// Built on first use and then shared, so one simulator and one login serve all four benchmarks.
// The first call must come after main has made the application object.
Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void GetRates50k(benchmark::State& state)
{
    for (auto _ : state) {
        TRatesList rates;
        Shared().client.GetRates(rates);
        if (rates.Count() != 50000)
            state.SkipWithError("wrong route count");
    }
}

void RatesTransferOnly(benchmark::State& state)
{
    // With 50,000 routes this limit means 20 bytes a route, so an error reply or an empty body is
    // reported instead of counting as a very fast transfer.
    for (auto _ : state)
        if (Shared().RatesBody().size() < 1000000)
            state.SkipWithError("no price list came");
}

void RatesBarePugixml(benchmark::State& state)
{
    // Fetched once, outside the loop, so no network time enters the floor. Parsing works on a copy
    // that load_buffer makes, which leaves these bytes unchanged for the next pass.
    const QByteArray body = Shared().RatesBody();
    struct Rate
    {
        QString route, name;
        double price;
    };
    for (auto _ : state) {
        pugi::xml_document document;
        document.load_buffer(body.constData(), static_cast<std::size_t>(body.size()));
        std::vector<Rate> rates;
        // The fields are copied into strings and a number because a list that outlives the parsed
        // document needs that much work at least.
        for (pugi::xml_node rate : document.child("response").child("rates").children())
            rates.push_back({QString::fromUtf8(rate.child_value("route")), QString::fromUtf8(rate.child_value("name")),
                             std::strtod(rate.child_value("price"), nullptr)});
        if (rates.size() != 50000)
            state.SkipWithError("wrong route count");
    }
}

void BoothsStates500(benchmark::State& state)
{
    for (auto _ : state) {
        TBoothsStatesList states;
        Shared().client.BoothsStates(states);
        if (states.Count() != 500)
            state.SkipWithError("wrong booth count");
    }
}

} // namespace

BENCHMARK(GetRates50k)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RatesTransferOnly)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RatesBarePugixml)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BoothsStates500)->Unit(benchmark::kMillisecond)->MinTime(1);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
