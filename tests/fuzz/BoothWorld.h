#pragma once

#include "booths/boothHost.h"
#include "booths/boothsContainer.h"
#include "booths/liveTiles.h"
#include "booths/rateLookup.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "service/XMLRPC.h"
#include "shop/optionsContainer.h"
#include "support/RecordingServer.h"
#include "support/TempDatabase.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <memory>

// What a reply of the booths' service meets on the counter, built once per fuzz run: a
// signed-in client of a scripted service on loopback, a shop database with one priced
// route, the board with a few tiles and their live amounts. Each input is one reply the
// service gives.
class BoothWorld : public TBoothHost
{
public:
    static BoothWorld& Get();

    // The client's request of AOperation answered with AReply; false when it failed as
    // the program would tell the operator.
    template <typename Request>
    bool Answer(const QByteArray& AReply, Request&& ARequest)
    {
        Server.enqueue(AReply);
        bool answered = true;
        try {
            ARequest(Client);
        } catch (const std::exception&) {
            answered = false;
        }
        // No event loop runs between two inputs: the replies let go of are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return answered;
    }

    void BoothClick(TBooth&) override {}
    void ActiveBoothsChange(int) override {}
    void BoothPolled(TBooth& ABooth, const TBoothStateItem& AEntry) override { Tiles->Polled(ABooth, AEntry); }

    TempDatabase Files;
    std::unique_ptr<db::Database> Database;
    std::unique_ptr<db::Transaction> Read;
    std::unique_ptr<TOptionsContainer> Options;
    std::unique_ptr<TRateLookup> Lookup;
    RecordingServer Server;
    TXMLRPC Client{nullptr, Server.url()};
    std::unique_ptr<TBoothsContainer> Board;
    std::unique_ptr<TLiveTiles> Tiles;
    // Started a while before the first input: a tile's poll dated from it has aged, as
    // one does between two polls while its call goes on ticking.
    QElapsedTimer LongAgo;

private:
    BoothWorld();
};
