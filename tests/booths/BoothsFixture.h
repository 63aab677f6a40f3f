#pragma once

#include "app/main.h"
#include "booths/booth.h"
#include "booths/booths.h"
#include "booths/boothsContainer.h"
#include "history/PrintPreview.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

// A shop signed in to the simulator (three booths, 101 to 103, named booth01 to booth03)
// with a working rates group 1 ("0049" at 0.60 a minute, "004930" at 1.20, fee 0.10, VAT 20),
// logged in as an administrator, without confirmations. Every invoice shown is recorded
// as its text and closed.
class BoothsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shop.addOperator("root", "pw", true, "Root", "Admin");
        shop.connectService(sim);
        shop.database().isql(
            "insert into RATES_GROUPS values (1, 'Standard', 20);"
            "insert into RATES_GROUPS values (2, 'Other', 0);"
            "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
            " MARGIN_PERCENT) values (1, 1, '0049', 'Germany', 0.3, 0.6, 0.6, 1.2, 0.3, 0.6, 0.1, 0.2, 100);"
            "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
            " MARGIN_PERCENT) values (2, 1, '004930', 'Berlin', 0.6, 1.2, 1.2, 2.4, 0.6, 1.2, 0.1, 0.2, 100);"
            "insert into CONFIG values ('default_rates_group_id', '1');"
            "insert into CONFIG values ('confirm_booth_actions', '0');"
            "commit;"
            // A test's way to make the database refuse a stop's store (RefuseStores).
            "create table TEST_REFUSED_STORES (REFUSED smallint);"
            "create exception E_TEST_STORE_REFUSED 'The test refuses this store.';"
            "set term ^ ;"
            "create trigger TEST_REFUSE_CALLS for CALLS before insert as begin"
            " if (exists (select 1 from TEST_REFUSED_STORES)) then exception E_TEST_STORE_REFUSED; end^"
            "set term ; ^"
            "commit;");
        QFile::copy(TempDatabase::sourceDir() + "/templates/invoice-euro.rtf", folder() + "/invoice-euro.rtf");
        preview.SetInvoiceFiles({folder(), shop.file(".ini")});
        fPrintPreview = &preview;
        previousRunner = ui::ModalDialogs::setRunner([](QDialog& dialog) {
            return int(SignInWith(dialog, "root", "pw") ? QDialog::Accepted : QDialog::Rejected);
        });
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (!preview.isVisible())
                return;
            invoices.append(preview.RxRichEdit.toPlainText());
            preview.btnCloseClick();
        });
        closer.start(5);
    }

    void TearDown() override
    {
        closer.stop();
        booths.reset();
        shop.stop();
        fPrintPreview = nullptr;
        ui::ModalDialogs::setRunner(std::move(previousRunner));
    }

    QString folder() const { return QFileInfo(shop.executablePath()).absolutePath(); }

    // Starts the program; `options` may change the settings before a window opens.
    TfMain& StartShop(const std::function<void(TOptionsContainer&)>& options = {})
    {
        TfMain& main = shop.start();
        EXPECT_TRUE(main.Started()) << boxes.texts().join("; ").toStdString();
        EXPECT_TRUE(main.aDialnookBooths->isEnabled()) << boxes.texts().join("; ").toStdString();
        if (options)
            options(*main.Shop().OptionsContainer);
        boxes.boxes.clear();
        return main;
    }

    // The booths window on the shop's context, signed in to the simulator, sized as the
    // command opens it; `options` may change the settings before the window opens.
    TfBooths& Open(const std::function<void(TOptionsContainer&)>& options = {})
    {
        TShop& context = shop.open("root", true);
        if (options)
            options(*context.OptionsContainer);
        return Reopen();
    }

    // A new booths window on the context opened already, as the Booths command opens it again.
    TfBooths& Reopen()
    {
        booths.reset();
        booths = std::make_unique<TfBooths>(*shop.context());
        booths->resize(524, 451);
        booths->show();
        return *booths;
    }

    // Starts the program and opens the window through the main window's command.
    TfBooths& OpenThroughCommand()
    {
        StartShop().aDialnookBooths->trigger();
        if (!fBooths)
            throw std::runtime_error("the booths window did not open");
        return *fBooths;
    }

    TBooth& Tile(int index) const { return *fBooths->Board->Booths(index); }

    void Click(int index) { Tile(index).btnBooth->click(); }

    // A call of `seconds` made from a started booth, recorded at once by the service.
    void Call(int boothId, const QString& number, int seconds)
    {
        sim.control("call", {{"id", QString::number(boothId)}, {"number", number}});
        sim.control("hangup", {{"id", QString::number(boothId)}, {"length", QString::number(seconds)}});
    }

    // Rows of a query as "a|b|c", read in a transaction of their own (what is committed).
    QStringList Rows(const QString& sql)
    {
        db::Database& database = shop.context()->dbDialnook;
        db::Transaction read(database, db::Transaction::ReadCommitted);
        db::Query query(database, read);
        query.setSql(sql);
        query.exec();
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.fieldCount(); ++i)
                fields.append(query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
            rows.append(fields.join('|'));
        }
        query.close();
        read.commit();
        return rows;
    }

    // Runs a statement in a transaction of its own and commits it.
    void Execute(const QString& sql)
    {
        db::Database& database = shop.context()->dbDialnook;
        db::Transaction write(database, db::Transaction::WriteSnapshot);
        db::Query query(database, write);
        query.setSql(sql);
        query.exec();
        write.commit();
    }

    QString Texts() const { return boxes.texts().join("; "); }

    // While on, every store of a stop's calls fails in the database.
    void RefuseStores(bool refuse)
    {
        Execute(refuse ? "insert into TEST_REFUSED_STORES values (1)" : "delete from TEST_REFUSED_STORES");
    }

    // The program ended without closing anything (killed, or a power cut) and started
    // again on the same files: a new context and a new booths window.
    TfBooths& Restart()
    {
        booths.reset();
        shop.stop();
        boxes.boxes.clear();
        return Open();
    }

    // Calls of minutes are placed in rentals of a second: the start answers a time ten
    // minutes back, so they fit in their rentals.
    ServiceSim sim{{"--booths", "3", "--start-lead", "600"}};
    ShopFixture shop;
    std::unique_ptr<TfBooths> booths;
    ui::MessageRecorder boxes;
    TfPrintPreview preview;
    QTimer closer;
    QStringList invoices;
    ui::ModalDialogs::Runner previousRunner;
};
