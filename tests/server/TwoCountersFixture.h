#pragma once

#include "ServerEnvironment.h"

#include "booths/BoothsFixture.h"
#include "booths/depositDialog.h"
#include "platform/ui/MoneyEdit.h"

// Two counters of one shop, each with its booths window and its own attachment through
// the private server, at the simulator's booths. Counter A is the fixture's own window.
class TwoCountersAtTheBooths : public BoothsFixture
{
protected:
    void SetUp() override
    {
        BoothsFixture::SetUp();
        shop.addOperator("ann", "pw", false, "Ann", "Lee");
        const QString name = privateServer().databaseName(shop.database().path());
        shop.attachAs(name, FirebirdServer::user(), privateServer().password());
        counterB.connectService(sim);
        counterB.attachAs(name, FirebirdServer::user(), privateServer().password());
        ui::ModalDialogs::setRunner([](QDialog& dialog) {
            if (auto* deposit = dynamic_cast<TfDeposit*>(&dialog)) {
                deposit->edAmount->setValue(5.00);
                deposit->accept();
                return deposit->result();
            }
            return int(QDialog::Rejected);
        });
    }

    void TearDown() override
    {
        windowB.reset();
        counterB.stop();
        BoothsFixture::TearDown();
    }

    // Both counters take deposits; `checkout` asks for the money at the stop.
    void OpenA(bool checkout = false)
    {
        FCheckout = checkout;
        windowA = &Open([this](TOptionsContainer& AOptions) { Prepaid(AOptions); });
    }

    void OpenB(const QString& AUser = QStringLiteral("root"))
    {
        Prepaid(*counterB.open(AUser, true).OptionsContainer);
        windowB = std::make_unique<TfBooths>(*counterB.context());
        windowB->resize(524, 451);
        windowB->show();
    }

    void Prepaid(TOptionsContainer& AOptions) const
    {
        AOptions.PrepaidBooths = true;
        AOptions.Checkout = FCheckout;
    }

    // The boxes of both counters: the recorder made last answers them all.
    ui::MessageRecorder& Boxes() { return counterB.boxes; }
    QString BoxTexts() { return Boxes().texts().join("; "); }

    static TBooth& TileOf(TfBooths& AWindow) { return *AWindow.Board->Booths(0); }
    static void ClickOn(TfBooths& AWindow) { TileOf(AWindow).btnBooth->click(); }

    ShopFixture counterB;
    TfBooths* windowA = nullptr;
    std::unique_ptr<TfBooths> windowB;
    bool FCheckout = false;
};
