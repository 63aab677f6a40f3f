// A stop's reply (BoothStop) as any service could send it, through the client's reading and
// the pricing of its calls, to the figures the store keeps: billed lengths never below
// zero nor below what a call lasted, selling amounts and totals finite, and a purchasing
// price that is no finite amount (a cost near the largest double at the exchange rate)
// held by the checks before the store, which judge what the service says a call cost.
#include "FuzzInput.h"

#include "BoothWorld.h"
#include "booths/callPricing.h"
#include "booths/implausibleCall.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool AHolds, const char* AWhat)
{
    if (AHolds)
        return;
    std::fprintf(stderr, "stop reply priced wrong: %s\n", AWhat);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BoothWorld& world = BoothWorld::Get();
    TBoothItem item;
    item.ID = 1;
    item.LastCDRID = TCallMark::Of(7);
    TCallsList calls;
    if (!world.Answer(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                      [&](TXMLRPC& client) { client.BoothStop(item, calls); }))
        return 0;
    const TBillingSettings settings = BillingSettingsOf(*world.Options);
    double totalEuro = 0;
    double totalLocal = 0;
    for (int i = 0; i < calls.Count(); ++i) {
        const TCallItem& call = *calls.Items(i);
        const TCallRow row =
            PriceCall(call, *world.Lookup, settings, world.Options->ExchangeRate, totalEuro, totalLocal, [](const QString&) {});
        Require(call.SessionLength < 0 || row.BillLengthS >= 0, "a negative billed length");
        Require(row.BillLengthS == 0 || row.BillLengthS >= call.SessionLength, "billed less than it lasted");
        Require(std::isfinite(row.TotalEuro()) && std::isfinite(row.TotalLocal()), "a call's total");
        // Whatever the rental, a cost that is no amount in either currency is held, never billed.
        Require(ImplausibleCall(row, TRental{}) != THeldReason::None
                    || (std::isfinite(row.PurchasingPriceEuro) && std::isfinite(row.PurchasingPriceLocal)),
                "a purchasing price that is no finite amount billed");
    }
    Require(std::isfinite(totalEuro) && std::isfinite(totalLocal), "the session's totals");
    return 0;
}
