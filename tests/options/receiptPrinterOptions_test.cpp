/*
 * Chooses a receipt printer in the options dialog and follows it to the settings file and back.
 * The first OK is refused for want of an address; the same dialog is then completed and accepted.
 * The result is read once with TReceiptPrinter::Read and once by opening the dialog again.
 */
#include "options/OptionsFixture.h"
#include "options/receiptPrinterOptions.h"
#include "platform/settings/IniFile.h"
#include "shop/receiptPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

namespace {

using ReceiptPrinterOptions = OptionsTest;

// The counter's printer is this PC's: it is kept in the settings file, read back as the
// receipt and the drawer take it, and a printer without an address is refused on its page.
TEST_F(ReceiptPrinterOptions, OkKeepsThePrinterAndTheDrawerInTheSettingsFileAndRefusesOneWithoutAnAddress)
{
    Start();
    Open([](TfOptions& d) {
        TReceiptPrinterOptions& printer = *d.gbReceiptPrinter;
        EXPECT_FALSE(printer.edAddress->isEnabled()) << "no printer: nothing to address";
        // Found by its data, so the test does not depend on the order of the list.
        printer.cbPrinter->setCurrentIndex(printer.cbPrinter->findData(int(escpos::PrinterAddress::Kind::Network)));
        EXPECT_TRUE(printer.edAddress->isEnabled());
        EXPECT_FALSE(printer.cbDrawerPin->isEnabled()) << "the drawer is not used yet";
        // Leaves for the first page, so that the page found in front after OK was brought there by
        // the refusal.
        d.pgOptions->setCurrentIndex(0);
        EXPECT_NE(Ok(d), int(QDialog::Accepted));
        EXPECT_EQ(d.pgOptions->currentWidget(), printer.parentWidget()) << "the page of the field refused comes to the front";
        Retype(printer.edAddress, "192.168.1.50:9101");
        printer.cbPaper->setCurrentIndex(1);
        printer.cbOpenDrawer->setChecked(true);
        EXPECT_TRUE(printer.cbDrawerPin->isEnabled());
        printer.cbDrawerPin->setCurrentIndex(1);
        printer.edDrawerOn->setValue(60);
        printer.edDrawerOff->setValue(240);
        return Ok(d);
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    // One box from two OKs: the second passed without complaint.
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Type the receipt printer's address: host or host:port")) << boxes.texts()[0].toStdString();

    // Read takes its values from the file, not from the dialog. Index 1 of the paper list comes
    // back as narrow with 32 columns, and index 1 of the pins as Pin5.
    const TReceiptPrinter kept = TReceiptPrinter::Read(settings::IniFile(shop.file(".ini")));
    EXPECT_EQ(kept.Address.kind, escpos::PrinterAddress::Kind::Network);
    EXPECT_EQ(kept.Address.target, "192.168.1.50:9101");
    EXPECT_TRUE(kept.Narrow);
    EXPECT_EQ(kept.Columns(), 32);
    EXPECT_TRUE(kept.OpenDrawer);
    EXPECT_EQ(kept.Pin, escpos::DrawerPin::Pin5);
    EXPECT_EQ(kept.DrawerOnMs, 60);
    EXPECT_EQ(kept.DrawerOffMs, 240);
    EXPECT_TRUE(SettingsFile().contains("\nPrinter=network\n")) << SettingsFile().toStdString();

    Open([](TfOptions& d) {
        const TReceiptPrinterOptions& printer = *d.gbReceiptPrinter;
        EXPECT_EQ(printer.edAddress->text(), "192.168.1.50:9101");
        EXPECT_EQ(printer.cbPaper->currentIndex(), 1);
        EXPECT_TRUE(printer.cbOpenDrawer->isChecked());
        EXPECT_EQ(printer.edDrawerOff->value(), 240);
        return int(QDialog::Rejected);
    });
}

} // namespace
