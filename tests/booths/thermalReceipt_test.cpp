#include "BoothsFixture.h"

#include "history/Checkout.h"
#include "history/CounterSale.h"
#include "history/extrasPicker.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/MoneyEdit.h"
#include "support/EscPosDecoder.h"
#include "support/RawPrinterPort.h"

#include <QAction>

namespace {

// The checkout of a booth on the counter's thermal printer in a shop that takes leva
// (2 for a euro) and writes their sign in Cyrillic: Berlin's call of 60 s costs 3.12, a
// coffee 1.20 with VAT, rounded up to 4.40 and paid with 10.00.
class ThermalCounter : public BoothsFixture
{
protected:
    void SetUp() override
    {
        BoothsFixture::SetUp();
        shop.database().isql("insert into EXTRA_ITEMS (EXTRA_ITEM_ID, NAME, PRICE_LOCAL, VAT) values (1, 'Coffee', 1.00, 20);"
                             "commit;");
    }

    void UsePrinter(const QString& AKind, const QString& AAddress, int APaperMm)
    {
        settings::IniFile(shop.file(".ini")).writeStrings("invoice", {{"UseEuro", "0"}, {"CurrencySign", u"лв."_qs}});
        settings::IniFile(shop.file(".ini"))
            .writeStrings("receipt", {{"Printer", AKind}, {"Address", AAddress}, {"PaperMm", QString::number(APaperMm)},
                                      {"OpenDrawer", "1"}, {"DrawerPin", "5"}, {"DrawerOnMs", "60"}, {"DrawerOffMs", "300"}});
    }

    // Starts booth01, calls Berlin and stops it; the checkout takes the coffee and 10.00.
    void PayAtCheckout()
    {
        Open([](TOptionsContainer& AOptions) {
            AOptions.Checkout = true;
            AOptions.RoundingStep = 0.10;
            AOptions.ExchangeRate = 2;
            AOptions.CurrencyCode = "BGN";
        });
        ui::ModalDialogs::setRunner([](QDialog& dialog) {
            auto* checkout = dynamic_cast<TfCheckout*>(&dialog);
            if (!checkout)
                return int(QDialog::Rejected);
            checkout->grExtras->SetQuantity(0, 1);
            checkout->edPaid->setValue(10.00);
            checkout->accept();
            return checkout->result();
        });
        Click(0);
        Call(101, "4930123", 60);
        Click(0);
    }

    // A printer that takes nothing leaves the payment stored: the drawer opens with its
    // key and the receipt is printed again from the calls window, each said in its box.
    void ExpectPrinterTroubleTold(const QString& AKind, const QString& AAddress)
    {
        UsePrinter(AKind, AAddress, 80);
        PayAtCheckout();
        EXPECT_EQ(Rows("select count(*) from PAYMENTS"), QStringList({"1"}));
        ASSERT_EQ(boxes.boxes.size(), 2) << Texts().toStdString();
        EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Warning);
        EXPECT_TRUE(boxes.texts()[0].startsWith(QString("The payment is stored, but the cash drawer did not open: the"
                                                         " receipt printer \"%1\" did not answer").arg(AAddress)))
            << Texts().toStdString();
        EXPECT_TRUE(boxes.texts()[0].endsWith("Open the drawer with its key.")) << Texts().toStdString();
        EXPECT_EQ(boxes.boxes[1].kind, ui::MessageBoxes::Kind::Error);
        EXPECT_TRUE(boxes.texts()[1].startsWith(QString("The receipt printer \"%1\" did not take the receipt:").arg(AAddress)))
            << Texts().toStdString();
        EXPECT_TRUE(invoices.isEmpty());
    }

    // What the printer took: the drawer's pulse at the payment, then the receipt of
    // AColumns characters a line with every amount of the checkout and its sign.
    void ExpectReceipt(const QByteArray& ABytes, int AColumns)
    {
        EXPECT_EQ(Texts(), QString());
        EXPECT_TRUE(invoices.isEmpty()) << "no preview: the receipt went to the printer";
        EXPECT_EQ(Rows("select DUE_LOCAL, PAID_LOCAL, CHANGE_LOCAL from PAYMENTS"), QStringList({"4.4|10|5.6"}));
        const Printout printout = decodeEscPos(ABytes);
        ASSERT_TRUE(printout.error.isEmpty()) << printout.error.toStdString();
        EXPECT_EQ(printout.pulses, QList<DrawerPulse>({{1, 60, 300}}));
        EXPECT_EQ(printout.resets, 2) << "the drawer's job and the receipt's";
        EXPECT_EQ(printout.cutsAfterLine, QList<int>({int(printout.lines.size())})) << "cut once, at the end";
        // After the drawer's job: English text, the sign in Cyrillic, then no switch for
        // the digits both pages have.
        EXPECT_EQ(printout.pages.mid(1), QList<int>({19, 17}));
        const QStringList lines = printout.texts();
        const std::string joined = lines.join('\n').toStdString();
        for (const PrintedLine& line : printout.lines)
            EXPECT_LE(line.text.size(), line.large ? AColumns / 2 : AColumns) << line.text.toStdString();
        const auto line = [&lines](const QString& AStart) {
            const auto found = std::find_if(lines.begin(), lines.end(),
                                            [&AStart](const QString& ALine) { return ALine.trimmed().startsWith(AStart); });
            return found == lines.end() ? QString() : found->simplified();
        };
        EXPECT_EQ(line("RECEIPT"), "RECEIPT") << joined;
        EXPECT_EQ(line("Booth:"), "Booth: booth01");
        // A row too long for the roll goes on as a second line, its figures at the edge.
        const QString flowing = lines.join(' ').simplified();
        EXPECT_TRUE(flowing.contains(u"4930123 Germany - Berlin 0:01:00 3.12 лв. ---"_qs)) << joined;
        EXPECT_TRUE(flowing.contains(u"Calls: 1 0:01:00 3.12 лв. TOTAL"_qs)) << joined;
        EXPECT_TRUE(printout.find("Calls: 1")->bold);
        for (const QString& checkout : {u"Coffee: 1.20 лв."_qs, u"Rounding: 0.08 лв."_qs, u"Total due: 4.40 лв."_qs,
                                        u"Paid: 10.00 лв."_qs, u"Change: 5.60 лв."_qs})
            EXPECT_EQ(line(checkout.section(' ', 0, 0)), checkout) << joined;
        const PrintedLine* total = printout.find("TOTAL:");
        ASSERT_NE(total, nullptr) << joined;
        EXPECT_EQ(total->text.simplified(), u"TOTAL: 4.40 лв."_qs);
        EXPECT_TRUE(total->bold);
        EXPECT_TRUE(total->large);
    }
};

TEST_F(ThermalCounter, OnANetworkPrinterTheDrawerOpensAtThePaymentAndAn80mmReceiptFollows)
{
    RawPrinterPort network;
    UsePrinter("network", QString("127.0.0.1:%1").arg(network.port()), 80);
    PayAtCheckout();
    const QList<QByteArray> jobs = network.jobs(2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(decodeEscPos(jobs[0]).pulses.size(), 1) << "the drawer's own job, before the receipt";
    ExpectReceipt(jobs.join(), 48);
}

TEST_F(ThermalCounter, OnADeviceFileThe58mmReceiptFollowsTheDrawersPulse)
{
    const QString device = folder() + "/lp0";
    UsePrinter("device", device, 58);
    PayAtCheckout();
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectReceipt(file.readAll(), 32);
}

// Two coffees sold over the counter on the 58 mm roll: who sold them and when, no booth
// and no calls, and the sale's lines in leva.
TEST_F(ThermalCounter, ACounterSalePrintsItsReceiptWithoutBoothOrCalls)
{
    const QString device = folder() + "/lp0";
    UsePrinter("device", device, 58);
    Open([](TOptionsContainer& AOptions) {
        AOptions.RoundingStep = 0.50;
        AOptions.ExchangeRate = 2;
        AOptions.CurrencyCode = "BGN";
    });
    ui::ModalDialogs::setRunner([](QDialog& dialog) {
        auto* sale = dynamic_cast<TfCounterSale*>(&dialog);
        if (!sale)
            return int(QDialog::Rejected);
        sale->grExtras->SetQuantity(0, 2);
        sale->edPaid->setValue(5.00);
        sale->accept();
        return sale->result();
    });
    fBooths->aCounterSale->trigger();
    EXPECT_EQ(Texts(), QString());
    EXPECT_EQ(Rows("select CURRENCY_CODE, DUE_LOCAL, CHANGE_LOCAL from PAYMENTS"), QStringList({"BGN|2.5|2.5"}));
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Printout printout = decodeEscPos(file.readAll());
    ASSERT_TRUE(printout.error.isEmpty()) << printout.error.toStdString();
    QStringList lines;
    for (const QString& line : printout.texts())
        lines.append(line.simplified());
    const std::string joined = lines.join('\n').toStdString();
    for (const QString& line : {u"Counter sale"_qs, u"Operator: Root Admin"_qs, u"Coffee, 2 x 1.20: 2.40 лв."_qs,
                                u"Rounding: 0.10 лв."_qs, u"Total due: 2.50 лв."_qs, u"Paid: 5.00 лв."_qs,
                                u"Change: 2.50 лв."_qs, u"TOTAL: 2.50 лв."_qs})
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << joined;
    EXPECT_TRUE(lines.filter("Sold: ").size() == 1) << joined;
    EXPECT_TRUE(lines.filter("Booth").isEmpty() && lines.filter("Calls").isEmpty()) << joined;
    for (const PrintedLine& line : printout.lines)
        EXPECT_LE(line.text.size(), line.large ? 16 : 32) << line.text.toStdString();
}

TEST_F(ThermalCounter, ANetworkPrinterNobodyListensOnLeavesThePaymentStoredAndSaysWhatToDo)
{
    ExpectPrinterTroubleTold("network", "127.0.0.1:1");
}

TEST_F(ThermalCounter, ADeviceThatIsNotThereLeavesThePaymentStoredAndSaysWhatToDo)
{
    ExpectPrinterTroubleTold("device", folder() + "/missing/lp0");
}

} // namespace
