/*
 * Sets up a whole shop around a booths window for benchmarks. The constructor starts the
 * simulator, adds the one operator, connects the shop to the simulator and fills the rates
 * straight into the database; Open then signs in and shows the window to be measured. Construction
 * and Open are separate steps, so a benchmark can leave the preparation out of its timing.
 */
#pragma once

// A shop for the booth benchmarks: signed in to a simulator of N booths, the simulator's
// whole rate table as the working rates group, signed in without questions, no invoice.
#include "booths/booths.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QFile>
#include <memory>
#include <stdexcept>

class BoothsBenchShop
{
public:
    // Its calls' made-up lengths fit their rentals: a start answers a time ten minutes back.
    explicit BoothsBenchShop(int ABooths)
        : sim({QStringLiteral("--booths"), QString::number(ABooths), QStringLiteral("--start-lead"), QStringLiteral("600")})
    {
        shop.addOperator(QStringLiteral("root"), QStringLiteral("pw"), true);
        shop.connectService(sim);
        LoadRates();
    }

    // The window works on the shop's context, so it goes before the shop is stopped.
    ~BoothsBenchShop()
    {
        window.reset();
        shop.stop();
    }

    // The window stays owned by this object: the reference ends with it, or with another call of
    // Open, which puts a new window in its place.
    TfBooths& Open()
    {
        TShop& context = shop.open(QStringLiteral("root"), true);
        context.OptionsContainer->ConfirmBoothActions = false;
        window = std::make_unique<TfBooths>(context);
        window->show();
        return *window;
    }

    // Declared before the shop, so it is destroyed after it and outlives the shop connected to it.
    ServiceSim sim;
    ShopFixture shop;
    std::unique_ptr<TfBooths> window;

private:
    // The simulator's routes with a 50 % margin, a fee and VAT, in group 1.
    void LoadRates()
    {
        QFile routes(TempDatabase::sourceDir() + QStringLiteral("/tools/service-sim/routes.csv"));
        if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("routes.csv not found");
        // A connection of its own, used only for loading. The inner block ends the queries and
        // their transaction before the connection is closed.
        std::unique_ptr<db::Database> database = shop.database().openDatabase();
        {
            db::Transaction write(*database, db::Transaction::WriteSnapshot);
            db::Query run(*database, write);
            run.setSql(QStringLiteral("insert into RATES_GROUPS values (1, 'Standard', 20)"));
            run.exec();
            run.setSql(QStringLiteral("insert into CONFIG values ('default_rates_group_id', '1')"));
            run.exec();
            // One statement serves every route, with only its parameters changing. A price of 0.10
            // gives P 0.10, S 0.15 and M 0.05, each written to both the euro and the local column.
            db::Query insert(*database, write);
            insert.setSql(QStringLiteral(
                "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
                " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (1, :ROUTE, :NAME, :P, :P, :S, :S, :M, :M, 0.05, 0.05, 50)"));
            while (!routes.atEnd()) {
                const QString line = QString::fromUtf8(routes.readLine()).trimmed();
                const QStringList fields = line.split(QLatin1Char(';'));
                // Passes over comment lines and whatever does not have exactly three fields; a
                // blank line splits into one field and is dropped here too.
                if (line.startsWith(QLatin1Char('#')) || fields.size() != 3)
                    continue;
                const double price = fields[2].toDouble();
                insert.setParam(QStringLiteral("ROUTE"), fields[0]);
                insert.setParam(QStringLiteral("NAME"), fields[1]);
                insert.setParam(QStringLiteral("P"), price);
                insert.setParam(QStringLiteral("S"), price * 1.5);
                insert.setParam(QStringLiteral("M"), price * 0.5);
                insert.exec();
            }
            write.commit();
        }
        database->close();
    }
};
