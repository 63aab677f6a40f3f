/*
 * Drives two booth windows with random actions for a set time, then checks the database against
 * two independent records: the cash ledger kept in memory and the calls the simulator says it
 * carried. Each step of the loop draws an action. Clicks and top-ups pass through Act, which names
 * the acting operator, while the dialogs they open are answered by Answer. The two share the
 * acting operator, the last offered deposit and the ledger, so the operator must be set before the
 * action runs. SettleEverything has to come before CheckInvariants, since the checks expect no
 * open rental.
 */
#include "TwoCountersFixture.h"

#include "booths/callKey.h"
#include "history/Checkout.h"
#include "service/ReplyValues.h"
#include "service/XMLRPC.h"
#include "shop/checkoutTotals.h"

#include <QAction>
#include <QElapsedTimer>
#include <QUrlQuery>
#include <cstdio>
#include <random>

// Two counters (root at A, ann at B) click the same prepaid booths at random: starts with
// deposits, top-ups, stops, checkouts paid or left unpaid, refreshes, reopened windows and
// faults on the service's answers. Against the database and the simulator's own record:
// every call is billed once in its rental, no two rentals of a booth overlap, each payment
// sets its own session's deposits against the bill once, a session is paid by the
// operator whose counter stopped it, and each operator's cash in the database is what
// crossed that operator's counter. DIALNOOK_SOAK_SECONDS and DIALNOOK_SOAK_SEED make a
// longer or a repeated run (scripts/soak.sh).

namespace {

class MoneySoak : public TwoCountersAtTheBooths
{
protected:
    void SetUp() override
    {
        TwoCountersAtTheBooths::SetUp();
        // Rentals start when they start: no two of a booth may overlap.
        sim.control("startlead", {{"seconds", "0"}});
        // Without the variable each run draws a fresh seed. Text that is not a number converts to
        // 0, which here means seed 0 and, for the seconds below, a loop that ends at once.
        const QByteArray seedText = qgetenv("DIALNOOK_SOAK_SEED");
        seed = seedText.isEmpty() ? std::random_device{}() : seedText.toUInt();
        const QByteArray secondsText = qgetenv("DIALNOOK_SOAK_SECONDS");
        seconds = secondsText.isEmpty() ? 15 : secondsText.toInt();
        random.seed(seed);
        std::printf("money soak seed %u, %d s\n", seed, seconds);
        // Flushed at once so that the seed is still in the output if the program dies during the
        // run.
        std::fflush(stdout);
        // Must follow the base SetUp, which installs a runner that deposits a fixed 5.00; this one
        // replaces it.
        ui::ModalDialogs::setRunner([this](QDialog& dialog) { return Answer(dialog); });
    }

    // Both ends of the distribution are included, so Pick(3) gives 0, 1 or 2, and below must be at
    // least 1. The choices share one generator, so an added or removed draw shifts the later
    // choices of a seeded run.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // The operator at the counter that acts now takes the deposits and the payments.
    int Answer(QDialog& dialog)
    {
        if (auto* deposit = dynamic_cast<TfDeposit*>(&dialog)) {
            const double amount = 1 + Pick(6);
            deposit->edAmount->setValue(amount);
            deposit->accept();
            // The offer is only noted here, because the start or top-up can still fail after the
            // dialog closes. Act decides whether it becomes cash.
            if (deposit->result() == QDialog::Accepted)
                FOffered = amount;
            return deposit->result();
        }
        if (auto* checkout = dynamic_cast<TfCheckout*>(&dialog)) {
            // One checkout in five is left unpaid and moves no cash.
            if (Pick(5) == 0)
                return int(QDialog::Rejected);   // the customer pays later, at the calls window
            const TCheckoutTotals& totals = checkout->Totals();
            // Overpays by 0, 1 or 2 so that change is also exercised.
            const double paid = totals.ToPayLocal + Pick(3);
            checkout->edPaid->setValue(paid);
            checkout->accept();
            // What stays in the drawer: 5 paid with 2 change and no refund adds 3, while nothing
            // paid and a refund of 2 takes 2 away. CheckInvariants sums the same three amounts
            // from PAYMENTS.
            if (checkout->result() == QDialog::Accepted)
                cash[acting] += paid - ChangeFor(totals, paid) - totals.RefundLocal;
            return checkout->result();
        }
        // Other dialogs are cancelled, so none can block the run.
        return int(QDialog::Rejected);
    }

    // Counts the recorded boxes that tell the operator to return a deposit. Only the difference
    // across one action matters, so the recorder must not be cleared while Act is running.
    int GivenBack()
    {
        return int(std::count_if(Boxes().boxes.cbegin(), Boxes().boxes.cend(), [](const ui::MessageBoxes::Box& ABox) {
            return ABox.text.contains(QStringLiteral("give it back to the customer"), Qt::CaseInsensitive);
        }));
    }

    TfBooths& Window(int ACounter) { return ACounter == 0 ? *windowA : *windowB; }

    // A click or a top-up at one counter: a deposit offered there is in its drawer once
    // the tile counts it.
    void Act(int ACounter, const std::function<void(TBooth&)>& AAction, int ABooth)
    {
        TfBooths& window = Window(ACounter);
        if (window.Board->Count() <= ABooth)
            return;
        acting = ACounter == 0 ? QStringLiteral("root") : QStringLiteral("ann");
        TBooth& booth = *window.Board->Booths(ABooth);
        // The action may destroy the tile. The pointer then turns null, and the checks below test
        // it before they touch the booth again.
        QPointer<TBooth> alive(&booth);
        const qint32 session = booth.BoothItem->LocalSessionID;
        const double before = booth.Deposit;
        const int givenBack = GivenBack();
        FOffered = 0;
        AAction(booth);
        // Stored, the tile counts it; refused, the operator was told to give it back.
        const bool sameSession = alive && booth.BoothItem->LocalSessionID == session;
        // A top-up is measured against the earlier deposit, a new session against zero. With 5 on
        // the tile and 3 offered, the same session must show 8; a fresh session started with 4
        // must show 4, whatever the previous one held. The small tolerance absorbs floating-point
        // error.
        if (FOffered > 0 && alive && booth.BoothItem->LocalSessionID != 0 && GivenBack() == givenBack
            && booth.Deposit - (sameSession ? before : 0) > FOffered - 1e-9)
            cash[acting] += FOffered;
    }

    void Click(int ACounter, int ABooth)
    {
        Act(ACounter, [](TBooth& ABoothTile) { ABoothTile.btnBooth->click(); }, ABooth);
    }

    void TopUp(int ACounter, int ABooth)
    {
        // Relies on the top-up being the first action of the tile; reordering the tile's actions
        // would make this trigger something else.
        Act(ACounter, [](TBooth& ABoothTile) { ABoothTile.actions().constFirst()->trigger(); }, ABooth);
    }

    // Turns a command the simulator refuses into false, so that a random step which does not fit
    // the current state is skipped instead of ending the test.
    bool Control(const QString& command, const ServiceSim::Fields& fields)
    {
        try {
            sim.control(command, fields);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void RandomCall()
    {
        const QString booth = QString::number(101 + Pick(3));
        // Each placed call has its own block of seven numbers, so no two share one: after two
        // calls the third draws from 491000014 to 491000020. A refused call leaves the counter
        // alone, so its block is used again.
        const QString number = QStringLiteral("49%1").arg(1000000 + callsPlaced * 7 + Pick(7));
        if (!Control("call", {{"id", booth}, {"number", number}}))
            return;
        // Under a minute, a made-up length fits any rental it is made in (a longer one
        // would be held as longer than its rental).
        Control("hangup", {{"id", booth}, {"length", QString::number(Pick(60))}});
        ++callsPlaced;
    }

    void RandomFault()
    {
        static const char* const actions[] = {"start", "stop", "state"};
        ServiceSim::Fields fields{{"action", actions[Pick(3)]}};
        switch (Pick(3)) {
        case 0: fields += {{"kind", "http"}, {"code", "500"}}; break;
        case 1: fields += {{"kind", "http"}, {"code", "500"}, {"applied", "1"}}; break;
        default: fields += {{"kind", "reset"}}; break;
        }
        // Adds one only if the simulator accepted the fault.
        faults += Control("fault", fields);
    }

    void Reopen(int ACounter)
    {
        // Closing may ask for confirmation, so a Yes is prepared. It is cleared at the end, or an
        // unused answer would go to some later box.
        Boxes().answers = {ui::MessageBoxes::Answer::Yes};
        if (ACounter == 0) {
            windowA->aClose->trigger();
            // The qualified name is needed because the Reopen declared here hides the base one.
            // The pointer is taken anew since the window is a new one.
            windowA = &BoothsFixture::Reopen();
        } else {
            windowB->aClose->trigger();
            windowB = std::make_unique<TfBooths>(*counterB.context());
            windowB->show();
        }
        Boxes().answers.clear();
    }

    // True while a tile still has a running rental or a start or stop that is not settled. The end
    // of the test uses the same rule to judge whether settling worked.
    static bool Owes(const TBooth& ABooth)
    {
        return ABooth.PendingStop || ABooth.StopOwed() || ABooth.UnconfirmedStart.isValid()
               || ABooth.State() == TBoothState::InUse || ABooth.State() == TBoothState::InCall;
    }

    void SettleEverything()
    {
        Control("clear", {});
        // A click may leave a tile needing another, so rounds repeat until one finds nothing owed.
        // After 20 rounds it gives up silently, and the test's own Owes checks report what is
        // left.
        for (int round = 0; round < 20; ++round) {
            bool owing = false;
            for (int counter = 0; counter < 2; ++counter) {
                // Refreshed first, so that this counter judges its tiles after the other counter's
                // clicks.
                Window(counter).RefreshGuarded();
                for (int i = 0; i < Window(counter).Board->Count(); ++i)
                    if (Owes(*Window(counter).Board->Booths(i))) {
                        owing = true;
                        Click(counter, i);
                    }
            }
            if (!owing)
                return;
        }
    }

    // Builds keys with the program's own CallKey, after shifting the connect times to local time
    // with the shop's bias, so that they can be compared as text with CALLS.CALL_KEY.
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

    void CheckInvariants()
    {
        // The differences only, each with its booth's rentals: the lists run to thousands.
        QStringList billed = Rows("select CALL_KEY from CALLS");
        const QStringList carried = SimulatorCallKeys();
        QStringList unbilled;
        // Each carried call strikes out one stored key. With K1, K1, K2 stored and K1, K3 carried,
        // K3 ends up unbilled, and K1 and K2 remain as billed twice or without a call. An unbilled
        // key is listed with the rentals of its booth within five seconds of its connect time.
        for (const QString& key : carried)
            if (billed.removeOne(key))
                continue;
            else
                unbilled.append(key + QStringLiteral(" in ")
                                + Rows(QStringLiteral("select SESSION_ID, START_DATE, STOP_DATE, LAST_CDR_ID, STOPPED_BY from"
                                                      " SESSIONS where BOOTH_ID = %1 and START_DATE < dateadd(5 second to"
                                                      " cast('%2' as timestamp)) and coalesce(STOP_DATE, START_DATE) >"
                                                      " dateadd(-5 second to cast('%2' as timestamp)) order by START_DATE")
                                           .arg(key.section(QLatin1Char('|'), 0, 0).toInt())
                                           .arg(key.section(QLatin1Char('|'), 1, 1)))
                                      .join(QStringLiteral("; ")));
        EXPECT_EQ(unbilled, QStringList()) << "every call carried is billed";
        EXPECT_EQ(billed, QStringList()) << "no call is billed twice or without being carried";
        EXPECT_EQ(Rows("select CALL_KEY from HELD_CALLS"), QStringList()) << "no genuine call is held";
        // The strict comparisons let one rental start at the very moment another stops. An open
        // rental has no stop date and drops out of this join; the next check catches it.
        EXPECT_EQ(Rows("select a.SESSION_ID, b.SESSION_ID from SESSIONS a join SESSIONS b on a.BOOTH_ID = b.BOOTH_ID"
                       " and a.SESSION_ID <> b.SESSION_ID and a.START_DATE < b.STOP_DATE and b.START_DATE < a.STOP_DATE"),
                  QStringList())
            << "no two rentals of a booth overlap";
        EXPECT_EQ(Rows("select SESSION_ID from SESSIONS where STOP_DATE is null"), QStringList()) << "nothing owed";
        EXPECT_EQ(Rows("select p.SESSION_ID from PAYMENTS p where abs(p.DEPOSIT_LOCAL - (select coalesce(sum(d.AMOUNT_LOCAL), 0)"
                       " from SESSION_DEPOSITS d where d.SESSION_ID = p.SESSION_ID)) > 1e-9"),
                  QStringList())
            << "each payment sets its own session's deposits against the bill";
        // The comparison treats a missing stopper as different, so a paid session without one is
        // reported too.
        EXPECT_EQ(Rows("select p.SESSION_ID from PAYMENTS p join SESSIONS s on s.SESSION_ID = p.SESSION_ID"
                       " where s.STOPPED_BY is distinct from p.OPERATOR_ID"),
                  QStringList())
            << "a session is paid by the operator who stopped it";
        for (const QString& user : {QStringLiteral("root"), QStringLiteral("ann")}) {
            // Deposits the operator took plus the net of the payments; the coalesce calls make an
            // operator without rows count as 0.
            const double stored =
                Rows(QStringLiteral("select (select coalesce(sum(d.AMOUNT_LOCAL), 0) from SESSION_DEPOSITS d"
                                    " where d.OPERATOR_ID = o.OPERATOR_ID) + (select coalesce(sum(p.PAID_LOCAL"
                                    " - p.CHANGE_LOCAL - p.REFUND_LOCAL), 0) from PAYMENTS p where p.OPERATOR_ID ="
                                    " o.OPERATOR_ID) from OPERATORS o where o.USERNAME = '%1'")
                         .arg(user))
                    .value(0)
                    .toDouble();
            EXPECT_NEAR(stored, cash[user], 1e-6) << "the cash " << user.toStdString() << " took and gave";
        }
    }

    unsigned seed = 0;
    int seconds = 0;
    std::mt19937 random;
    QString acting = QStringLiteral("root");
    // The expected cash per user name, built only from what the dialogs and tiles showed and never
    // read from the database.
    QMap<QString, double> cash;
    double FOffered = 0;

    int callsPlaced = 0;
    int faults = 0;
};

} // namespace

TEST_F(MoneySoak, EveryCentIsKeptOnceWhateverTwoCountersClick)
{
    SCOPED_TRACE(QStringLiteral("seed %1 (DIALNOOK_SOAK_SEED=%1 repeats this run)").arg(seed).toStdString());
    FCheckout = true;
    OpenA(true);
    OpenB("ann");
    // Large enough that the credit does not run out during the run.
    sim.control("credit", {{"credit", "1000000000"}});
    int clicks = 0;
    QElapsedTimer clock;
    clock.start();
    // Out of 100 draws, about 35 are clicks, 10 top-ups, 25 calls, 8 refreshes, 5 faults, 3
    // reopened windows and 14 short waits.
    while (clock.elapsed() < seconds * 1000) {
        const int roll = Pick(100);
        const int counter = Pick(2);
        if (roll < 35) {
            Click(counter, Pick(3));
            ++clicks;
        } else if (roll < 45) {
            TopUp(counter, Pick(3));
        } else if (roll < 70) {
            RandomCall();
        } else if (roll < 78) {
            Window(counter).RefreshGuarded();
        } else if (roll < 83) {
            RandomFault();
        } else if (roll < 86) {
            Reopen(counter);
        } else {
            // Lets the event loop run for up to 39 ms, so timers and queued events of both windows
            // get their turn.
            QTest::qWait(Pick(40));
        }
        // Keeps the record short. Between two steps this is harmless to Act, which compares counts
        // within one step.
        if (Boxes().boxes.size() > 100)
            Boxes().boxes.clear();
    }
    SettleEverything();
    for (int counter = 0; counter < 2; ++counter)
        for (int i = 0; i < Window(counter).Board->Count(); ++i)
            EXPECT_FALSE(Owes(*Window(counter).Board->Booths(i)))
                << Window(counter).Board->Booths(i)->btnBooth->accessibleName().toStdString();
    CheckInvariants();
    std::printf("money soak seed %u: %d clicks, %d calls placed, %s stored in %s sessions, %s deposits, %s payments, "
                "%d faults, cash root %.2f ann %.2f\n",
                seed, clicks, callsPlaced, qPrintable(Rows("select count(*) from CALLS").value(0)),
                qPrintable(Rows("select count(*) from SESSIONS").value(0)),
                qPrintable(Rows("select count(*) from SESSION_DEPOSITS").value(0)),
                qPrintable(Rows("select count(*) from PAYMENTS").value(0)), faults, cash.value("root"), cash.value("ann"));
}
