/*
 * Checks what a customer can read on the second screen and on the pole display, first from plain
 * values and then through a running shop. The first tests hand made-up booth and checkout records
 * to the functions that turn them into text, and page the display over a booth list they control.
 * The CustomerScreen tests start the shop with both displays configured, answer its modal dialogs
 * through a runner, and compare the display with the booth's tile, the PAYMENTS table and the
 * recorded pole output. They call Refresh themselves before reading booth rows, so they need not
 * wait for the display's timer.
 */
#include "BoothsFixture.h"

#include "booths/customerDisplay.h"
#include "booths/depositDialog.h"
#include "history/Checkout.h"
#include "history/CounterSale.h"
#include "history/extrasPicker.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/MoneyEdit.h"
#include "service/BoothsStatesList.h"
#include "support/PoleScreen.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>

namespace {

using Lines = QList<QPair<QString, QString>>;

TEST(CustomerLines, ARowSaysWhatTheBoothCostsSoFar)
{
    struct Case
    {
        const char* name;
        TBoothLive booth;
        TCustomerRow row;
    };
    // The base case for the calls: 3725 s is 1 h, 2 min and 5 s, so the row must read 1:02:05, and
    // a cost of 1.675 must appear as 1.68. The variants below change one thing each.
    TBoothLive inCall{"booth01", 3725, true, 30, "4930123", "Germany, Berlin", 2.88, 1.675, std::nullopt, "\u20AC"};
    TBoothLive unknownPlace = inCall;
    // With no destination the row falls back to the called number, so the customer still sees what
    // is being charged.
    unknownPlace.Destination.clear();
    TBoothLive noRate = inCall;
    // A missing rate blanks only the price per minute; the cost so far stays.
    noRate.PricePerMinute.reset();
    TBoothLive between{"booth02", 59, false, 0, {}, {}, std::nullopt, 0.5, 9.5, "BGN"};
    TBoothLive spent = between;
    // A deposit overdrawn by 1.25 is shown as 0.00, never as a negative amount left.
    spent.DepositLeft = -1.25;
    TBoothLive foundRunning = between;   // a session opened for the stop of a booth found running
    // A negative duration means the start is not known: the time stays blank instead of showing
    // 0:00:00. The deposit is reset too, and that blanks the last column, unlike a used-up
    // deposit, which shows 0.00.
    foundRunning.RentalSeconds = -1;
    foundRunning.DepositLeft.reset();
    const Case cases[] = {
        {"in a call", inCall, {"booth01", "1:02:05", "Germany, Berlin", "2.88 \u20AC/min", "1.68 \u20AC", ""}},
        {"a number the plans do not place", unknownPlace, {"booth01", "1:02:05", "4930123", "2.88 \u20AC/min", "1.68 \u20AC", ""}},
        {"no rate for the number", noRate, {"booth01", "1:02:05", "Germany, Berlin", "", "1.68 \u20AC", ""}},
        {"prepaid, between calls", between, {"booth02", "0:00:59", "", "", "0.50 BGN", "9.50 BGN"}},
        {"prepaid, deposit used up", spent, {"booth02", "0:00:59", "", "", "0.50 BGN", "0.00 BGN"}},
        {"its start not known", foundRunning, {"booth02", "", "", "", "0.50 BGN", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomerRow(c.booth), c.row) << c.name << ": " << CustomerRow(c.booth).Destination.toStdString() << " | "
                                               << CustomerRow(c.booth).PerMinute.toStdString();
}

// The totals round up to the step of 0.1, so 3.12 becomes 3.20 due (the nearest step would be
// 3.10). Change is then counted from the rounded sum: 5.00 - 3.20 = 1.80.
TEST(CustomerLines, ACheckoutSaysDuePaidAndChangeOrTheDepositBack)
{
    struct Case
    {
        const char* name;
        double calls, deposit;
        std::optional<double> paid;
        Lines lines;
    };
    // The deposit decides which lines appear. One of 2.00 leaves 3.20 - 2.00 = 1.20 to pay, and
    // 2.00 paid on top gives 0.80 change; one of 10.00 covers the bill, so 6.80 goes back and no
    // payment line is shown. Paying 3.00 against 3.20 turns the change line into 0.20 missing.
    const Case cases[] = {
        {"nothing typed yet", 3.12, 0, std::nullopt, {{"Amount due", "3.20 BGN"}}},
        {"paid with change", 3.12, 0, 5.0, {{"Amount due", "3.20 BGN"}, {"Paid", "5.00 BGN"}, {"Change", "1.80 BGN"}}},
        {"paid too little", 3.12, 0, 3.0, {{"Amount due", "3.20 BGN"}, {"Paid", "3.00 BGN"}, {"Missing", "0.20 BGN"}}},
        {"deposit short of the bill", 3.12, 2, 2.0,
         {{"Amount due", "3.20 BGN"}, {"Deposit", "2.00 BGN"}, {"To pay", "1.20 BGN"}, {"Paid", "2.00 BGN"}, {"Change", "0.80 BGN"}}},
        {"deposit over the bill", 3.12, 10, std::nullopt,
         {{"Amount due", "3.20 BGN"}, {"Deposit", "10.00 BGN"}, {"Deposit back", "6.80 BGN"}}},
    };
    for (const Case& c : cases) {
        TCheckoutLive checkout;
        checkout.Totals = CheckoutTotals(c.calls, {}, c.deposit, 0.1);
        checkout.Paid = c.paid;
        // Change is worked out only for a typed amount; with none, the 0 must not produce a line
        // of its own, as the first case checks.
        checkout.Change = c.paid ? ChangeFor(checkout.Totals, *c.paid) : 0;
        checkout.Unit = "BGN";
        EXPECT_EQ(CheckoutLines(checkout), c.lines) << c.name;
    }
}

// Thirty booths at 14 rows a page make pages of 14, 14 and 2, so the second page starts with
// booth14.
TEST(CustomerDisplay, RowsThatDoNotFitTakeTurnsByPages)
{
    QList<TBoothLive> booths;
    for (int i = 0; i < 30; ++i)
        booths.append({QStringLiteral("booth%1").arg(i), i, false, 0, {}, {}, std::nullopt, 0, std::nullopt, "BGN"});
    // The display gets its booths by calling this function, which reads the local list by
    // reference; that is how the shorter list further down reaches it at the next Refresh.
    TfCustomerDisplay display([&booths] { return booths; });
    // Pages turn by counting Refresh calls, so a timer left running could add its own and turn a
    // page early.
    display.Timer.stop();
    display.resize(1280, 720);   // 48 px lines: 14 rows under the captions
    display.show();
    display.Refresh();
    ASSERT_EQ(display.Pages(), 3);
    EXPECT_EQ(display.PageRows().constFirst().Booth, "booth0");
    // One Refresh stands for one second, so the loop passes a page's whole time without waiting
    // for it.
    for (int second = 0; second < TfCustomerDisplay::PageSeconds; ++second)
        display.Refresh();
    EXPECT_EQ(display.PageRows().constFirst().Booth, "booth14") << "the next page after its seconds";
    // The second page is showing when the list shrinks to 3 booths; the display has to come back
    // to a page that still exists instead of showing an empty one.
    booths.resize(3);
    display.Refresh();
    EXPECT_EQ(display.Pages(), 1);
    EXPECT_EQ(display.PageRows().size(), 3) << "fewer booths: one page, whatever page was shown";
    EXPECT_FALSE(display.grab().isNull());
}

// The display the settings file asks for, on the simulator's booths and a real database:
// Berlin costs 2.40 a minute and 0.20 a call, VAT 20 %.
class CustomerScreen : public BoothsFixture
{
protected:
    // Both settings have to be in the file before a test calls StartShop, since the tests expect
    // the display to exist once the shop is up.
    void SetUp() override
    {
        BoothsFixture::SetUp();
        settings::IniFile(shop.file(".ini")).writeStrings("config", {{"customer_display", "window"},
                                                                     {"pole_display", pole.filePath("ttyUSB0")}});
    }

    // Decodes all that has been written to the recorder so far into the screen as it stands now.
    // If the file cannot be opened, the decoder gets no bytes.
    PoleScreen PoleShows() const
    {
        QFile recorder(pole.filePath("ttyUSB0"));
        return decodeCd5220(recorder.open(QIODevice::ReadOnly) ? recorder.readAll() : QByteArray());
    }

    QTemporaryDir pole;   // a recorder where the pole display's port would be

    // Booth 101 in a call to ANumber for ASeconds; in use between calls for no number.
    void PollShowsCall(const QString& ANumber, int ASeconds)
    {
        TBoothsStatesList list;
        TBoothStateItem& entry = *list.Items(list.Add());
        entry.ID = 101;
        entry.State = int(ANumber.isEmpty() ? TBoothState::InUse : TBoothState::InCall);
        entry.CalledStation = ANumber;
        entry.RouteName = "Berlin";
        entry.SessionTime = ASeconds;
        fBooths->Board->ShowStates(list);
    }
};

// Follows one prepaid booth from no rows at all, through a call, to the pause after it, and checks
// the row against the tile at each step that matters.
TEST_F(CustomerScreen, ShowsEachBoothInUseAsItsTileDoes)
{
    TfMain& main = StartShop([](TOptionsContainer& AOptions) { AOptions.PrepaidBooths = true; });
    ASSERT_TRUE(fCustomerDisplay && fCustomerDisplay->isVisible()) << "the settings file asks for a window";
    // Takes a deposit of 10.00 whenever the deposit dialog opens; another dialog is left as it is
    // and reports its unchanged result.
    ui::ModalDialogs::setRunner([](QDialog& dialog) {
        if (auto* deposit = dynamic_cast<TfDeposit*>(&dialog)) {
            deposit->edAmount->setValue(10.00);
            deposit->accept();
        }
        return dialog.result();
    });
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    fCustomerDisplay->Refresh();
    EXPECT_TRUE(fCustomerDisplay->Rows().isEmpty());

    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    PollShowsCall("4930123", 30);   // (2.40 x 30 / 60 + 0.20) x 1.2
    fCustomerDisplay->Refresh();
    ASSERT_EQ(fCustomerDisplay->Rows().size(), 1);
    const TCustomerRow row = fCustomerDisplay->Rows().constFirst();
    EXPECT_EQ(row.Booth, Tile(0).BoothNum());
    // Only the start of the time is compared, because the rental's clock runs on while the test
    // does.
    EXPECT_TRUE(row.Time.startsWith("0:00:")) << row.Time.toStdString();
    EXPECT_EQ(row.Destination, Tile(0).Country());
    EXPECT_TRUE(row.Destination.startsWith("Germany")) << row.Destination.toStdString();
    // Prices for the customer include VAT: 2.40 x 1.2 = 2.88 a minute. The fee per call is not
    // part of this rate, but it is part of the cost so far.
    EXPECT_EQ(row.PerMinute, "2.88 \u20AC/min");
    EXPECT_EQ(row.SoFar, "1.68 \u20AC");
    // The running call already counts against the deposit: 10.00 - 1.68 = 8.32.
    EXPECT_EQ(row.Left, "8.32 \u20AC");
    // The tile tells the same time and price.
    EXPECT_TRUE(Tile(0).lbSessionTime->text().endsWith("\u00B7 2.88 \u20AC/min")) << Tile(0).lbSessionTime->text().toStdString();
    EXPECT_TRUE(Tile(0).lbStarted->text().contains("\u00B7 0:00:")) << Tile(0).lbStarted->text().toStdString();

    // An empty number puts the booth back to in use between calls: its row stays, while the price
    // per minute goes from both the row and the tile.
    PollShowsCall("", 0);
    fCustomerDisplay->Refresh();
    EXPECT_EQ(fCustomerDisplay->Rows().constFirst().PerMinute, "") << "no call, no price";
    EXPECT_FALSE(Tile(0).lbSessionTime->text().contains("/min"));
}

// No rounding step is set here, so 60 s cost (2.40 + 0.20) x 1.2 = 3.12 and stay 3.12 due, and
// 5.00 paid gives 1.88 change.
TEST_F(CustomerScreen, FollowsTheCheckoutAndShowsTheChangeAfterThePayment)
{
    TfMain& main = StartShop([](TOptionsContainer& AOptions) { AOptions.Checkout = true; });
    ASSERT_TRUE(fCustomerDisplay);
    Lines whileOpen;
    ui::ModalDialogs::setRunner([&whileOpen](QDialog& dialog) {
        auto* checkout = dynamic_cast<TfCheckout*>(&dialog);
        if (!checkout)
            return int(QDialog::Rejected);
        QTest::keyClicks(checkout->edPaid, "5");
        // Read before accept, while the dialog is still open: this proves that the display follows
        // the typing and not just the finished payment.
        whileOpen = fCustomerDisplay->CheckoutShown();
        checkout->accept();
        return checkout->result();
    });
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    Click(0);
    Call(101, "4930123", 60);   // 3.12
    Click(0);
    const Lines paid{{"Amount due", "3.12 \u20AC"}, {"Paid", "5.00 \u20AC"}, {"Change", "1.88 \u20AC"}};
    EXPECT_EQ(whileOpen, paid) << Texts().toStdString();
    EXPECT_EQ(Rows("select PAID_LOCAL, CHANGE_LOCAL from PAYMENTS"), QStringList({"5|1.88"}));
    EXPECT_EQ(fCustomerDisplay->CheckoutShown(), paid) << "the change stays on screen after the dialog";
    // From here on the name means the decoded screen and hides the fixture's directory. The screen
    // is expected to hold the last two of the three lines, each filled to 20 characters with the
    // amount at the right.
    const PoleScreen pole = PoleShows();
    EXPECT_TRUE(pole.error.isEmpty()) << pole.error.toStdString();
    EXPECT_EQ(pole.lines, QStringList({"Paid          5.00 \u20AC", "Change        1.88 \u20AC"})) << "the pole display beside it";
    // The booth was freed by the second click, so no row is left for it.
    fCustomerDisplay->Refresh();
    EXPECT_TRUE(fCustomerDisplay->Rows().isEmpty());
    EXPECT_FALSE(fCustomerDisplay->grab().isNull());
}

// Two coffees sold over the counter show on the display as a checkout does.
TEST_F(CustomerScreen, FollowsACounterSale)
{
    // The price is stored without VAT: two at 1.00 with 20 % make 2.40 due, and 5.00 paid leaves
    // 2.60 change.
    shop.database().isql("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.00, 20);"
                         "commit;");
    TfMain& main = StartShop();
    ASSERT_TRUE(fCustomerDisplay);
    Lines whileOpen;
    ui::ModalDialogs::setRunner([&whileOpen](QDialog& dialog) {
        auto* sale = dynamic_cast<TfCounterSale*>(&dialog);
        if (!sale)
            return int(QDialog::Rejected);
        sale->grExtras->SetQuantity(0, 2);
        QTest::keyClicks(sale->edPaid, "5");
        whileOpen = fCustomerDisplay->CheckoutShown();
        sale->accept();
        return sale->result();
    });
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    fBooths->aCounterSale->trigger();
    const Lines paid{{"Amount due", "2.40 \u20AC"}, {"Paid", "5.00 \u20AC"}, {"Change", "2.60 \u20AC"}};
    EXPECT_EQ(whileOpen, paid) << Texts().toStdString();
    EXPECT_EQ(fCustomerDisplay->CheckoutShown(), paid) << "the change stays on screen after the dialog";
}

} // namespace
