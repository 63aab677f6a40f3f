/*
 * Takes one session with three calls from a temporary database through the invoice preview and
 * checks what is filled, saved and stored. PrintInvoice reads the open data set and leaves the
 * filled template as temp.rtf in a scratch folder, which is read back as plain text. A
 * zero-interval timer closes the preview, since the call returns only after that. The same session
 * is printed twice, and the second pass also saves a PDF, so the checks on the copy mark and the
 * stored number depend on the first pass having run.
 */
#include "history/PrintPreview.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtf/Reader.h"
#include "support/QtPrinters.h"
#include "support/TempDatabase.h"

#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ModalDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

// The calls query of the calls window, on a real database: the filler reads the data set's
// rows in order, from the first whatever the cursor's place, and leaves the cursor on the first;
// the session's booth, operator, times and invoice number come from its row.
TEST(PrintInvoiceDataSet, FillsTheInvoiceFromTheCallsQuery)
{
    // The expected texts have a decimal point; a default QLocale would otherwise follow the
    // machine's settings.
    QLocale::setDefault(QLocale::c());
    TempDatabase temp;
    // The rows are chosen so that the sums can be checked by hand: the totals are 1.40, 2.40 and
    // 3.40, together the session's 7.20. INVOICE_NO is left out of the session row, so the first
    // print has to supply it.
    temp.isql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) values (1, 'ann', '0123456789abcdef0123456789abcdef', 'Ann', 'Lee', 0);"
              "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,"
              " TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (7, 1, 3, 0, '2024-03-05 14:30:00', '2024-03-05 15:10:00', 3, 'Booth 3', 7.2, 846);"
              "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
              " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
              " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (1, 7, '0049301000001', '2024-03-05 14:40:00', 67, '00:01:07', 120, '00:02:00', "
              "'Germany', 0.6, 70.5, 1.25, 146.875, 0.1, 11.75, 0.05, 5.875);"
              "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
              " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
              " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (2, 7, '0049301000002', '2024-03-05 14:50:00', 127, '00:02:07', 180, '00:03:00', "
              "'Germany mobile', 1.1, 129.25, 2.25, 264.375, 0.1, 11.75, 0.05, 5.875);"
              "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
              " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO,"
              " SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (3, 7, '0033140000003', '2024-03-05 15:00:00', 187, '00:03:07', 240, '00:04:00', "
              "'France', 1.6, 188, 3.25, 381.875, 0.1, 11.75, 0.05, 5.875);"
              "commit;");
    db::Database database;
    database.setDatabaseName(temp.path());
    database.setUserName(TempDatabase::user());
    database.setPassword(TempDatabase::password());
    database.open();
    db::DataSet calls(database);
    // Template fields address the data set by this name, as in [dsetCalls.CALLED_NUM].
    calls.setObjectName("dsetCalls");
    calls.setSelectSql("SELECT CALL_ID, CALLS.SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, CALL_LENGTH_R, BILL_LENGTH_S,"
                       " BILL_LENGTH_R, ROUTE_NAME, PURCHASING_PRICE_EURO, SELLING_PRICE_EURO, CONNECTION_FEE_EURO,"
                       " PURCHASING_PRICE_LOCAL, SELLING_PRICE_LOCAL, CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL,"
                       " (SELLING_PRICE_EURO + CONNECTION_FEE_EURO + VAT_EURO) AS TOTAL_EURO,"
                       " (SELLING_PRICE_LOCAL + CONNECTION_FEE_LOCAL + VAT_LOCAL) AS TOTAL_LOCAL"
                       " FROM CALLS WHERE SESSION_ID = :SESSION_ID ORDER BY CONNECT_TIME");
    calls.setParam("SESSION_ID", 7);
    calls.open();
    // Leaves the cursor on the third call, so a filler that started at the cursor would miss the
    // first two.
    calls.last();

    QTemporaryDir shop;
    // No dialnook.ini is written here, so the expected amounts end in a blank instead of a
    // currency sign.
    QFile::copy(qEnvironmentVariable("DIALNOOK_SOURCE_DIR") + "/templates/invoice-euro.rtf", shop.filePath("invoice-euro.rtf"));
    TfPrintPreview preview;
    preview.SetInvoiceFiles({shop.path(), shop.filePath("dialnook.ini")});
    // The timer keeps firing through both prints. Its handler must check for a visible window
    // because it can also fire before the preview is up.
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (preview.isVisible())
            preview.btnCloseClick();
    });
    close.start(0);
    // Gives an empty string if temp.rtf can't be opened, which makes the text checks below fail
    // with their output.
    auto print = [&] {
        preview.PrintInvoice(calls);
        QFile filled(shop.filePath("temp.rtf"));
        if (!filled.open(QIODevice::ReadOnly))
            return QString();
        QTextDocument document;
        rtf::readRtf(filled.readAll(), document);
        return document.toPlainText();
    };

    // The first invoice numbers the session; a reprint shows the same number as a copy.
    const QString text = print();
    EXPECT_EQ(calls.recNo(), 0);
    // The last parts check the sums: 67 + 127 + 187 = 381 seconds is 0:06:21, 120 + 180 + 240 =
    // 540 is 0:09:00, and the prices 1.25 + 2.25 + 3.25 make 6.75 before fees and VAT.
    const QStringList inOrder = {"INVOICE \nNo. 1\nDate: 05.03.2024", "Booth: Booth 3", "Operator: Ann Lee", "Start: 05.03.2024 14:30",
                                 "Stop: 05.03.2024 15:10", "0049301000001\nGermany\nGermany, Berlin (fixed line)\n14:40\n0:01:07\n0:02:00\n1.25 \n0.10 \n0.05 \n1.40 ",
                                 "0049301000002\nGermany mobile", "0033140000003\nFrance", "Calls (3)\n\n\n0:06:21\n0:09:00\n6.75 ",
                                 "Amount due: 7.20"};
    // Each search starts where the previous part was found. After a miss it starts at the last
    // character, so later parts fail too: read the first failure first.
    qsizetype at = 0;
    for (const QString& part : inOrder) {
        at = text.indexOf(part, at);
        EXPECT_GE(at, 0) << part.toStdString() << "\n" << text.toStdString();
    }
    // Saved as PDF under the booth's name and the session's end, and said so.
    ui::MessageRecorder boxes;
    QString offered;
    // Answers the save dialog without showing it: notes the name it offers, picks copy.pdf and
    // accepts. Other dialogs run as usual. The runner refers to locals of this test, so the
    // previous one must be put back before they go.
    const auto previous = ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        auto* files = dynamic_cast<QFileDialog*>(&dialog);
        if (!files)
            return dialog.exec();
        offered = files->selectedFiles().value(0);
        files->selectFile(shop.filePath("copy.pdf"));
        return int(QDialog::Accepted);
    });
    // The first handler has to go, because it would run before the new one and close the window
    // before the save button is clicked.
    QObject::disconnect(&close, nullptr, nullptr, nullptr);
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (!preview.isVisible())
            return;
        preview.saveButton->click();
        preview.btnCloseClick();
    });
    EXPECT_TRUE(print().contains("INVOICE COPY\nNo. 1\n"));
    ui::ModalDialogs::setRunner(previous);
    // The blank in "Booth 3" becomes a hyphen, and the stop time 15:10 becomes 1510.
    EXPECT_TRUE(offered.endsWith("/invoice-Booth-3-2024-03-05-1510.pdf")) << offered.toStdString();
    EXPECT_EQ(boxes.texts(), QStringList({"The document is saved in " + QDir::toNativeSeparators(shop.filePath("copy.pdf")) + "."}));
    // Needs pdftotext on the path; if it doesn't start, the output is empty and the check fails.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {shop.filePath("copy.pdf"), "-"});
    pdftotext.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QRegularExpression("INVOICE COPY\\s+No. 1")));
    // Still 1 after two prints, so the reprint took no number of its own.
    db::Query stored(database, database.defaultTransaction());
    stored.setSql("select INVOICE_NO from SESSIONS where SESSION_ID = 7");
    stored.exec();
    ASSERT_TRUE(stored.next());
    EXPECT_EQ(stored.value(0).toInt(), 1) << "stored with the session";
    // The query and the data set are closed before the database they work on.
    stored.close();
    calls.close();
    database.close();
}
