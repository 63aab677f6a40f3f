#pragma once

// A shop for the booth benchmarks: signed in to a simulator of N booths, the simulator's
// whole rate table as the working rates group, logged in without questions, no invoice.
#include "app/login.h"
#include "app/main.h"
#include "app/optionsContainer.h"
#include "booths/booths.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ModalDialogs.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QFile>
#include <QLineEdit>
#include <stdexcept>

class BoothsBenchShop
{
public:
    explicit BoothsBenchShop(int ABooths) : sim({QStringLiteral("--booths"), QString::number(ABooths)})
    {
        shop.addOperator(QStringLiteral("root"), QStringLiteral("pw"), true);
        shop.connectService(sim);
        LoadRates();
        previous = ui::ModalDialogs::setRunner([](QDialog& dialog) {
            auto* login = dynamic_cast<TfLogin*>(&dialog);
            if (!login)
                return int(QDialog::Rejected);
            login->edUsername->setText(QStringLiteral("root"));
            login->edPassword->setText(QStringLiteral("pw"));
            return int(QDialog::Accepted);
        });
    }

    ~BoothsBenchShop()
    {
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previous));
    }

    TfBooths& Open()
    {
        TfMain& main = shop.start();
        if (!main.Started())
            throw std::runtime_error("the program did not start");
        main.OptionsContainer->ConfirmBoothActions = false;
        main.aDialnookBooths->trigger();
        if (!fBooths)
            throw std::runtime_error("the booths window did not open");
        return *fBooths;
    }

    ServiceSim sim;
    ShopFixture shop;

private:
    // The simulator's routes with a 50 % margin, a fee and VAT, in group 1.
    void LoadRates()
    {
        QFile routes(TempDatabase::sourceDir() + QStringLiteral("/tools/service-sim/routes.csv"));
        if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("routes.csv not found");
        std::unique_ptr<db::Database> database = shop.database().openDatabase();
        {
            db::Transaction write(*database, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")});
            db::Query run(*database, write);
            run.setSql(QStringLiteral("insert into RATES_GROUPS values (1, 'Standard', 20)"));
            run.exec();
            run.setSql(QStringLiteral("insert into CONFIG values ('default_rates_group_id', '1')"));
            run.exec();
            db::Query insert(*database, write);
            insert.setSql(QStringLiteral(
                "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
                " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (1, :ROUTE, :NAME, :P, :P, :S, :S, :M, :M, 0.05, 0.05, 50)"));
            while (!routes.atEnd()) {
                const QString line = QString::fromUtf8(routes.readLine()).trimmed();
                const QStringList fields = line.split(QLatin1Char(';'));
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

    ui::ModalDialogs::Runner previous;
};
