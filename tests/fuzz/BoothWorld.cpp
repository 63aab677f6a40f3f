#include "BoothWorld.h"

#include "booths/booth.h"

#include <QApplication>
#include <cstdlib>
#include <thread>

namespace {

void StartApplication()
{
    static int argc = 1;
    static char name[] = "dialnook-fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

BoothWorld* world = nullptr;

} // namespace

BoothWorld& BoothWorld::Get()
{
    if (!world) {
        // The application and the world are kept to the end; the engine is let go of before
        // the database layer's own statics go (left to exit(), the embedded engine crashes).
        StartApplication();
        world = new BoothWorld;
        std::atexit(&db::Database::shutdownProvider);
    }
    return *world;
}

BoothWorld::BoothWorld()
{
    Files.isql(QStringLiteral("insert into RATES_GROUPS values (1, 'Standard', 20);\n"
                              "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                              " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO,"
                              " MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
                              " values (1, 1, '0049', 'Germany', 0.02, 0.05, 0.03, 0.075, 0.01, 0.025, 0.05, 0.125, 50);\n"
                              "commit;\n"));
    Database = Files.openDatabase();
    Read = std::make_unique<db::Transaction>(*Database, db::Transaction::ReadCommitted);
    Options = std::make_unique<TOptionsContainer>(*Database, Files.path() + QStringLiteral(".key"));
    Options->ExchangeRate = 2.5;
    Options->GraceTime = 5;
    Options->BillingStep1 = 30;
    Options->BillingStep2 = 6;
    Options->PrepaidBooths = true;   // the tiles with a deposit watch it too
    Lookup = std::make_unique<TRateLookup>(*Database, *Read, 1);
    Tiles = std::make_unique<TLiveTiles>(*Options, [this]() -> TRateLookup& { return *Lookup; });
    Board = std::make_unique<TBoothsContainer>(nullptr, QList<QPixmap>(), this);
    // The ids the seeds name, and the ends of the range a reply can carry.
    for (const int id : {1, 2, 3, -1, 0, 2147483647, -2147483647 - 1})
        Board->AddBooth()->BoothItem->ID = id;
    Server.enqueue(QByteArray("<response><status>0</status><session_id>S1</session_id></response>"));
    Client.Authorize(QStringLiteral("shop"), QStringLiteral("secret"));
    Client.SetStallLimit(2000);
    LongAgo.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
}
