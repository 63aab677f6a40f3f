#include "BoothsFixture.h"

#include "booths/depositDialog.h"
#include "platform/ui/MoneyEdit.h"
#include "service/BoothsStatesList.h"

#include <QElapsedTimer>
#include <QLabel>

namespace {

// Prepaid booths that stop themselves, on the simulator's real clock at the board's
// default refresh period of 30 s. "00881" costs 6.00 a minute and 0.20 a call, VAT 20 %.
class PrepaidStop : public BoothsFixture
{
protected:
    void SetUp() override
    {
        BoothsFixture::SetUp();
        shop.database().isql(
            "insert into RATES (RATE_ID, RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL,"
            " MARGIN_PERCENT) values (3, 1, '00881', 'Satellite', 1.5, 3, 3, 6, 1.5, 3, 0.1, 0.2, 100);"
            "commit;");
    }

    // Prepaid with auto-stop, every start taking ADeposit.
    TfBooths& OpenPrepaid(double ADeposit, const std::function<void(TOptionsContainer&)>& AOptions = {})
    {
        ui::ModalDialogs::setRunner([ADeposit](QDialog& dialog) {
            auto* deposit = dynamic_cast<TfDeposit*>(&dialog);
            if (!deposit)
                return int(QDialog::Rejected);
            deposit->edAmount->setValue(ADeposit);
            deposit->accept();
            return deposit->result();
        });
        return Open([AOptions](TOptionsContainer& AOptionsContainer) {
            AOptionsContainer.PrepaidBooths = true;
            AOptionsContainer.PrepaidAutoStop = true;
            AOptionsContainer.BoothsRefreshPeriod = 30;
            if (AOptions)
                AOptions(AOptionsContainer);
        });
    }

    // Booth 101 started with a deposit of 1.00 and in a call to Berlin.
    void StartInACall()
    {
        OpenPrepaid(1.00);
        Click(0);
        ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
        sim.control("call", {{"id", "101"}, {"number", "4930123"}});
    }

    // A poll that finds the call at 16 s: 1.008 owed.
    static void PollFindsTheDepositUsedUp()
    {
        TBoothsStatesList list;
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = 101;
        entry.State = int(TBoothState::InCall);
        entry.CalledStation = "4930123";
        entry.RouteName = "Berlin";
        entry.SessionTime = 16;
        fBooths->Board->ShowStates(list);
    }

    // Waits on the event loop until AWhat holds, at most AMs.
    static bool WaitFor(const std::function<bool()>& AWhat, int AMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!AWhat()) {
            if (waited.elapsed() > AMs)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
};

TEST_F(PrepaidStop, AtTheDefaultRefreshABoothIsStoppedWithinOneStepOfItsDeposit)
{
    // Six-second steps: one costs 0.72. A short call, then one that runs into the deposit,
    // both between two of the board's own polls.
    OpenPrepaid(2.00, [](TOptionsContainer& AOptions) {
        AOptions.BillingStep1 = 6;
        AOptions.BillingStep2 = 6;
    });
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    sim.control("call", {{"id", "101"}, {"number", "881000111"}, {"length", "4"}});   // 6 s billed: 0.96
    QTest::qWait(6000);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse);
    ASSERT_EQ(Tile(0).Estimate.Calls(), 1) << "the short call was seen";
    sim.control("call", {{"id", "101"}, {"number", "881000222"}});
    // 1.04 left: the step from 7 s to 12 s would use it up.
    EXPECT_TRUE(WaitFor([this] { return Tile(0).State() == TBoothState::Free; }, 15000)) << Texts().toStdString();
    // Stopped in the step before (1.92 owed) or in the one that uses the deposit up (2.64).
    const QStringList billed = Rows("select BILL_LENGTH_S from CALLS order by CALL_ID");
    EXPECT_TRUE(billed == QStringList({"6", "6"}) || billed == QStringList({"6", "12"})) << billed.join(' ').toStdString();
    const QStringList total = Rows("select TOTAL_COST_LOCAL from SESSIONS");
    ASSERT_EQ(total.size(), 1);
    EXPECT_NEAR(total[0].toDouble(), 2.00, 0.72 + 1e-9);
    EXPECT_TRUE(Texts().isEmpty()) << Texts().toStdString();
}

TEST_F(PrepaidStop, AnAutoStopDueDuringAnotherRequestGoesAsSoonAsTheClientIsFree)
{
    StartInACall();
    // The deposit is found used up while booth02's start waits on the service.
    sim.control("fault", {{"kind", "delay"}, {"action", "start"}, {"ms", "600"}});
    QTimer::singleShot(100, [] { PollFindsTheDepositUsedUp(); });
    Click(1);
    ASSERT_EQ(Tile(1).State(), TBoothState::InUse) << Texts().toStdString();
    EXPECT_TRUE(Tile(0).AutoStopFailure.isEmpty()) << "refused as busy: " << Tile(0).AutoStopFailure.toStdString();
    EXPECT_TRUE(WaitFor([this] { return Tile(0).State() == TBoothState::Free; }, 1000));
    EXPECT_TRUE(Texts().isEmpty()) << Texts().toStdString();
}

TEST_F(PrepaidStop, AFailedAutoStopIsTriedAgainUntilItGoesThroughAndTheTileSaysSo)
{
    StartInACall();
    sim.control("fault", {{"kind", "refused"}, {"action", "stop"}, {"count", "2"}});
    PollFindsTheDepositUsedUp();

    ASSERT_TRUE(WaitFor([this] { return !Tile(0).lbNotice->isHidden(); }, 3000));
    EXPECT_EQ(Tile(0).lbNotice->text(), "Auto-stop retrying");
    EXPECT_TRUE(Tile(0).lbNotice->toolTip().startsWith("XMLRPC.BoothStop: ")) << Tile(0).lbNotice->toolTip().toStdString();
    EXPECT_TRUE(WaitFor([this] { return Tile(0).State() == TBoothState::Free; }, 6000));
    EXPECT_TRUE(Tile(0).lbNotice->isHidden());
    EXPECT_EQ(Rows("select NUM_CALLS from SESSIONS where STOP_DATE is not null"), QStringList({"1"}));
    EXPECT_TRUE(Texts().isEmpty()) << "no box for each try: " << Texts().toStdString();
}

TEST_F(PrepaidStop, ATopUpWhileTheAutoStopFailsEndsItsTriesAndTheBoothGoesOn)
{
    StartInACall();
    sim.control("fault", {{"kind", "refused"}, {"action", "stop"}, {"count", "100"}});
    PollFindsTheDepositUsedUp();
    ASSERT_TRUE(WaitFor([this] { return !Tile(0).AutoStopFailure.isEmpty(); }, 3000));
    Tile(0).actions().constFirst()->trigger();   // the top-up takes 1.00 more
    ASSERT_EQ(Tile(0).Deposit, 2.00);
    QTest::qWait(1500);
    EXPECT_EQ(Tile(0).State(), TBoothState::InCall);
    EXPECT_TRUE(Tile(0).lbNotice->isHidden()) << Tile(0).lbNotice->text().toStdString();
    EXPECT_TRUE(Texts().isEmpty()) << Texts().toStdString();
}

} // namespace
