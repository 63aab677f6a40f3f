#include "BoothsFixture.h"

#include "booths/callKey.h"
#include "service/ReplyValues.h"
#include "service/XMLRPC.h"

#include <QElapsedTimer>
#include <QUrlQuery>
#include <cstdio>
#include <random>

// Random faults on every booth request, refused stores, windows closed and the program
// ended at random points, against one invariant checked with the simulator's own record:
// every call it carried is billed once, in the session of the rental it was made in.
// DIALNOOK_SOAK_SECONDS and DIALNOOK_SOAK_SEED make a longer or a repeated run
// (scripts/soak.sh); the suite's run is short.

namespace {

struct SoakFigures
{
    int Steps = 0;
    int Clicks = 0;
    int CallsPlaced = 0;
    int Faults = 0;
    int RefusedStores = 0;
    int WindowsClosed = 0;
    int Restarts = 0;
};

class Soak : public BoothsFixture
{
protected:
    void SetUp() override
    {
        BoothsFixture::SetUp();
        // Rentals start when they start: no two of a booth may overlap.
        sim.control("startlead", {{"seconds", "0"}});
        const QByteArray seedText = qgetenv("DIALNOOK_SOAK_SEED");
        seed = seedText.isEmpty() ? std::random_device{}() : seedText.toUInt();
        const QByteArray secondsText = qgetenv("DIALNOOK_SOAK_SECONDS");
        seconds = secondsText.isEmpty() ? 20 : secondsText.toInt();
        random.seed(seed);
        std::printf("soak seed %u, %d s\n", seed, seconds);
        std::fflush(stdout);   // seen at once, also when the run dies
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // The client gives up after 300 ms: a delayed answer is a lost one.
    void ShortDeadlines()
    {
        shop.context()->XMLRPC->SetDeadline(300);
        shop.context()->XMLRPC->SetStallLimit(300);
    }

    // The simulator may be down for a while (the "down" fault): control requests wait for it.
    bool Control(const QString& command, const ServiceSim::Fields& fields)
    {
        try {
            sim.control(command, fields);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void ControlUntilUp(const QString& command, const ServiceSim::Fields& fields)
    {
        for (int attempt = 0; attempt < 100 && !Control(command, fields); ++attempt)
            QTest::qWait(100);
    }

    void RandomFault()
    {
        static const char* const actions[] = {"start", "stop", "state", "credit"};
        const QString action = actions[Pick(4)];
        ServiceSim::Fields fields{{"action", action}};
        switch (Pick(8)) {
        case 0: fields += {{"kind", "delay"}, {"ms", "500"}}; break;
        case 1: fields += {{"kind", "http"}, {"code", "500"}}; break;
        case 2: fields += {{"kind", "http"}, {"code", "500"}, {"applied", "1"}}; break;
        case 3: fields += {{"kind", "truncated"}}; break;
        case 4: fields += {{"kind", "malformed"}}; break;
        case 5: fields += {{"kind", "reset"}}; break;
        case 6: fields += {{"kind", "down"}, {"ms", "200"}}; break;
        default: fields += {{"kind", "refused"}}; break;
        }
        if (Control("fault", fields))
            ++figures.Faults;
    }

    // A customer's call, made only where the service lets the booth call; every number is
    // new, so no two calls share a key. Its length is made up, and the service's times are
    // the PC's: under a minute, it fits any rental it is made in (a longer one would be held
    // as longer than the rental).
    void RandomCall()
    {
        const QString booth = QString::number(101 + Pick(3));
        const QString number = QStringLiteral("49%1").arg(1000000 + figures.CallsPlaced * 7 + Pick(7));
        if (!Control("call", {{"id", booth}, {"number", number}}))
            return;
        Control("hangup", {{"id", booth}, {"length", QString::number(Pick(60))}});
        ++figures.CallsPlaced;
    }

    void ProgramEnded()
    {
        // Started again while the simulator may be down: sign-in retries as a person would.
        // A listener that was down comes back seconds late on a loaded machine, so the
        // retries are bounded by time, not by count.
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            try {
                Restart();
                break;
            } catch (const std::exception&) {
                if (waited.elapsed() > 60000)
                    throw;
                QTest::qWait(200);
            }
        }
        ShortDeadlines();
        ++figures.Restarts;
    }

    void WindowClosed()
    {
        boxes.answers = {ui::MessageBoxes::Answer::Yes};
        fBooths->aClose->trigger();
        boxes.answers.clear();
        Reopen();
        ++figures.WindowsClosed;
    }

    bool Owes(const TBooth& booth) const
    {
        return booth.PendingStop || booth.StopOwed() || booth.UnconfirmedStart.isValid()
               || booth.State() == TBoothState::InUse || booth.State() == TBoothState::InCall;
    }

    // One last click on each tile that owes or runs anything, until none does.
    void SettleEverything()
    {
        ControlUntilUp("clear", {});
        RefuseStores(false);
        for (int round = 0; round < 20; ++round) {
            ControlUntilUp("clear", {});
            if (!fBooths || fBooths->Board->Count() == 0)
                Reopen();
            fBooths->RefreshGuarded();
            bool owing = false;
            for (int i = 0; i < fBooths->Board->Count(); ++i)
                if (Owes(Tile(i))) {
                    owing = true;
                    Click(i);
                }
            if (!owing)
                return;
        }
    }

    QStringList SimulatorCallKeys()
    {
        const int bias = shop.context()->XMLRPC->TimeZoneBias();
        QStringList keys;
        for (const QByteArray& line : sim.post("/control/calls", QByteArray()).split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QUrlQuery call(QString::fromUtf8(line.trimmed()));
            keys.append(CallKey(call.queryItemValue("booth").toInt(),
                                ReplyValues::ToLocalTime(call.queryItemValue("connect").toLongLong(), bias),
                                call.queryItemValue("number", QUrl::FullyDecoded), call.queryItemValue("length").toInt()));
        }
        keys.sort();
        return keys;
    }

    void CheckInvariant()
    {
        const QStringList carried = SimulatorCallKeys();
        QStringList billed = Rows("select CALL_KEY from CALLS");
        billed.sort();
        EXPECT_EQ(billed, carried) << "every call carried is billed exactly once";
        EXPECT_EQ(Rows("select CALL_KEY from HELD_CALLS"), QStringList()) << "no genuine call is held";
        EXPECT_EQ(carried.size(), figures.CallsPlaced);
        EXPECT_TRUE(Rows("select SESSION_ID from CALLS c where not exists (select 1 from SESSIONS s where s.SESSION_ID ="
                         " c.SESSION_ID and c.CONNECT_TIME between s.START_DATE and s.STOP_DATE)")
                        .isEmpty())
            << "each call within its session's rental";
        EXPECT_TRUE(Rows("select a.SESSION_ID, b.SESSION_ID from SESSIONS a join SESSIONS b on a.BOOTH_ID = b.BOOTH_ID"
                         " and a.SESSION_ID <> b.SESSION_ID and a.START_DATE < b.STOP_DATE and b.START_DATE < a.STOP_DATE")
                        .isEmpty())
            << "no two rentals of a booth overlap";
        EXPECT_TRUE(Rows("select s.SESSION_ID from SESSIONS s where s.NUM_CALLS <> (select count(*) from CALLS c where"
                         " c.SESSION_ID = s.SESSION_ID) or abs(s.TOTAL_COST_EURO - (select sum(SELLING_PRICE_EURO +"
                         " CONNECTION_FEE_EURO + VAT_EURO) from CALLS c where c.SESSION_ID = s.SESSION_ID)) > 1e-9"
                         " or abs(s.TOTAL_COST_LOCAL - (select sum(SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL)"
                         " from CALLS c where c.SESSION_ID = s.SESSION_ID)) > 1e-9")
                        .isEmpty())
            << "each session's totals are the sums of its calls";
        EXPECT_TRUE(Rows("select SESSION_ID from SESSIONS where STOP_DATE is null").isEmpty()) << "nothing owed";
    }

    unsigned seed = 0;
    int seconds = 0;
    std::mt19937 random;
    SoakFigures figures;
};

} // namespace

TEST_F(Soak, EveryCallIsBilledOnceInItsRentalWhateverFails)
{
    SCOPED_TRACE(QStringLiteral("seed %1 (DIALNOOK_SOAK_SEED=%1 repeats this run)").arg(seed).toStdString());
    Open();
    ShortDeadlines();
    // Credit for every call of a long run: without it the service stops letting booths call.
    sim.control("credit", {{"credit", "1000000000"}});
    bool refusing = false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        ++figures.Steps;
        const int roll = Pick(100);
        if (roll < 35) {
            if (fBooths->Board->Count() == 0) {
                Reopen();
                continue;
            }
            Click(Pick(fBooths->Board->Count()));
            ++figures.Clicks;
        } else if (roll < 60) {
            RandomCall();
        } else if (roll < 75) {
            RandomFault();
        } else if (roll < 80) {
            refusing = !refusing;
            RefuseStores(refusing);
            figures.RefusedStores += refusing;
        } else if (roll < 85) {
            fBooths->RefreshGuarded();
        } else if (roll < 89) {
            WindowClosed();
        } else if (roll < 93) {
            ProgramEnded();
            refusing = false;
            RefuseStores(false);
        } else {
            QTest::qWait(Pick(60));
        }
        // The recorded boxes are not looked at here: keep the record small.
        if (boxes.boxes.size() > 100)
            boxes.boxes.clear();
    }
    SettleEverything();
    for (int i = 0; i < fBooths->Board->Count(); ++i)
        EXPECT_FALSE(Owes(Tile(i))) << Tile(i).btnBooth->accessibleName().toStdString();
    CheckInvariant();
    std::printf("soak seed %u: %d steps, %d clicks, %d calls placed, %d stored in %s sessions, %d faults, "
                "%d store refusals, %d windows closed, %d restarts, %s invoices\n",
                seed, figures.Steps, figures.Clicks, figures.CallsPlaced, Rows("select count(*) from CALLS").value(0).toInt(),
                qPrintable(Rows("select count(*) from SESSIONS").value(0)), figures.Faults, figures.RefusedStores,
                figures.WindowsClosed, figures.Restarts, qPrintable(QString::number(invoices.size())));
}
