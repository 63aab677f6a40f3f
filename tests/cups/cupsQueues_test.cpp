#include "history/PrintPreview.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/MessageRecorder.h"
#include "shop/receiptPrinter.h"
#include "support/CupsServer.h"
#include "support/EscPosDecoder.h"
#include "support/MemoryRecords.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString ReceiptQueue = QStringLiteral("receipts");
const QString InvoiceQueue = QStringLiteral("invoices");

// One scheduler for the program: starting CUPS costs a second or two, and the printing
// system must not have been asked before CUPS_SERVER names it.
class CupsQueues : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<CupsServer>();
        if (!server->failure().isEmpty())
            return;
        receiptFile = server->addRawQueue(ReceiptQueue, noReceiptQueue);
        pdfFolder = server->addPdfQueue(InvoiceQueue, noPdfQueue);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        if (!server->failure().isEmpty())
            GTEST_SKIP() << "no CUPS of the test's own here: " << server->failure().toStdString();
        QLocale::setDefault(QLocale::c());
        const QDir templates(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates");
        QFile::copy(templates.filePath("invoice-euro.rtf"), shop.filePath("invoice-euro.rtf"));
        preview.SetInvoiceFiles({shop.path(), shop.filePath("dialnook.ini")});
    }

    void writeSettings(const QByteArray& text)
    {
        QFile file(shop.filePath("dialnook.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[invoice]\r\nCompanyName=Corner Shop \xE2\x82\xAC\r\nCurrencySign=EUR\r\nDisclaimer=|Come again|\r\n" + text);
    }

    static QByteArray printed()
    {
        QFile file(receiptFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::unique_ptr<CupsServer> server;
    static QString receiptFile, noReceiptQueue, pdfFolder, noPdfQueue;
    QTemporaryDir shop;
    TfPrintPreview preview;
    ui::MessageRecorder boxes;
};

std::unique_ptr<CupsServer> CupsQueues::server;
QString CupsQueues::receiptFile, CupsQueues::noReceiptQueue, CupsQueues::pdfFolder, CupsQueues::noPdfQueue;

// The receipt as the checkout prints it, then the drawer's pulse, reach the printer as
// sent: every byte value passes the queue untouched (no filter of CUPS meddles), and the
// printer reads the receipt whole, the euro sign in its code page, cut before the pulse.
TEST_F(CupsQueues, ReceiptsAndTheDrawerPulseReachARawQueueUntouched)
{
    ASSERT_FALSE(receiptFile.isEmpty()) << noReceiptQueue.toStdString();
    QFile::remove(receiptFile);
    writeSettings("[receipt]\r\nPrinter=queue\r\nAddress=" + ReceiptQueue.toUtf8() + "\r\nOpenDrawer=1\r\nDrawerPin=5\r\n");
    const TReceiptPrinter thermal = TReceiptPrinter::Read(settings::IniFile(shop.filePath("dialnook.ini")));

    QByteArray everyByte;
    for (int value = 0; value < 256; ++value)
        everyByte.append(char(value));
    ASSERT_EQ(thermal.Send(everyByte), QString());
    ASSERT_TRUE(server->waitUntilPrinted(ReceiptQueue)) << server->logTail().toStdString();
    ASSERT_EQ(printed(), everyByte) << "the raw queue changed the bytes";

    QFile::remove(receiptFile);
    const MemoryRecords calls = invoiceCalls(2);
    preview.PrintInvoice(calls, "dsetCalls");
    ASSERT_EQ(thermal.PulseDrawer(), QString());
    ASSERT_TRUE(server->waitUntilPrinted(ReceiptQueue)) << server->logTail().toStdString();
    EXPECT_FALSE(preview.isVisible()) << "a thermal receipt needs no preview";

    const Printout printout = decodeEscPos(printed());
    ASSERT_TRUE(printout.error.isEmpty()) << printout.error.toStdString();
    const QStringList texts = printout.texts();
    for (const char* line : {"Corner Shop \xE2\x82\xAC", "0049301000001 Destination 1", "0049301000002 Destination 2", "Come again"})
        EXPECT_NE(printout.find(QString::fromUtf8(line)), nullptr) << line << "\n" << texts.join('\n').toStdString();
    EXPECT_EQ(printout.cutsAfterLine.size(), 1);
    ASSERT_EQ(printout.pulses.size(), 1);
    EXPECT_EQ(printout.pulses.first().pin, 1) << "pin 5";
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A queue the shop has since removed: the receipt is not lost silently; the cashier is
// told which printer and what CUPS said.
TEST_F(CupsQueues, AQueueThatIsGoneIsSaidByName)
{
    writeSettings("[receipt]\r\nPrinter=queue\r\nAddress=counter-gone\r\n");
    const TReceiptPrinter thermal = TReceiptPrinter::Read(settings::IniFile(shop.filePath("dialnook.ini")));
    const QString failure = thermal.Send("\x1b@");
    EXPECT_TRUE(failure.contains("\"counter-gone\" did not take the receipt")) << failure.toStdString();
    EXPECT_TRUE(failure.contains("does not exist")) << "lp's own reason: " << failure.toStdString();
}

// The A4 invoice, printed on a queue chosen in the print dialog, comes out of a real
// printer driver (cups-pdf) with the template's text on it.
TEST_F(CupsQueues, TheInvoicePrintsThroughACupsPdfQueue)
{
    if (pdfFolder.isEmpty())
        GTEST_SKIP() << noPdfQueue.toStdString();
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(InvoiceQueue)) << QPrinterInfo::availablePrinterNames().join(',').toStdString();
    writeSettings({});
    preview.execPrintDialog = [](QPrinter& printer) {
        printer.setPrinterName(InvoiceQueue);
        return true;
    };
    QTimer whenShown;   // the preview is modal: print once it shows, then close it
    QObject::connect(&whenShown, &QTimer::timeout, [&] {
        if (!preview.isVisible())
            return;
        whenShown.stop();
        preview.btnPrint->click();
        preview.btnCloseClick();
    });
    whenShown.start(0);
    const MemoryRecords calls = invoiceCalls(3);
    preview.PrintInvoice(calls, "dsetCalls");
    ASSERT_TRUE(server->waitUntilPrinted(InvoiceQueue)) << server->logTail().toStdString();

    const QStringList pdfs = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(',').toStdString() << "\n" << server->logTail().toStdString();
    const QString text = pdfText(QDir(pdfFolder).filePath(pdfs.first())).simplified();
    for (const char* part : {"Corner Shop \xE2\x82\xAC", "0049301000001", "0049301000002", "0049301000003", "7.20 EUR", "Come again"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
