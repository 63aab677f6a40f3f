/*
 * Drives the reports window's save, print and cash views on the fixture's three days and checks
 * what reaches the user. A dialog opened by an action is answered by the function held in answer,
 * so that has to be set before the action is triggered. A saved PDF is turned back into text by
 * pdftotext and searched for the expected captions and amounts. Message boxes are collected in
 * shop.boxes, where the tests read the outcome of a save.
 */
#include "platform/ui/NumberFormat.h"
#include "reports/ReportsFixture.h"
#include "shop/optionsContainer.h"
#include "support/QtPrinters.h"

#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include "platform/ui/PagePreview.h"

#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The text of a PDF as poppler reads it, in reading order.
QString PdfText(const QString& AFileName)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", AFileName, "-"});
    // A failed run returns its error as the text, so a search for expected words fails and prints
    // the reason. A check that a word is absent would pass on it, and needs a check for a present
    // word beside it.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + QString::fromUtf8(pdftotext.readAllStandardError());
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class ReportOutputTest : public ReportsTest
{
protected:
    // Saves the shown summary through the file dialog as the user would.
    QString SaveAsPdf(const QString& AName)
    {
        const QString file = folder.filePath(AName);
        // The path is captured by value because answer keeps the function after this method has
        // returned. It stays in force for later dialogs until a test replaces it.
        answer = [file](QDialog& dialog) {
            auto* files = dynamic_cast<QFileDialog*>(&dialog);
            if (!files)
                return int(QDialog::Rejected);
            files->selectFile(file);
            return int(QDialog::Accepted);
        };
        // The dialog is answered while trigger() runs. The path is returned whether or not a file
        // was written, so a caller learns of a failure from the message box or from the file.
        reports->aSaveAsPdf->trigger();
        return file;
    }

    QTemporaryDir folder;
};

// The four amounts are the totals of the period and agree with each other: takings 8.28 less VAT
// 1.38 less purchasing cost 1.95 leave a margin of 4.95.
TEST_F(ReportOutputTest, ShiftReportPdfCarriesTheCompanyThePeriodTheTotalsAndTheChart)
{
    shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n"
                       "[invoice]\nCompanyName=Tulip Callshop\nCompanyAddress=12 Canal Street, Leiden\n");
    Open("root");
    const QString text = PdfText(SaveAsPdf("shift.pdf"));
    EXPECT_EQ(shop.boxes.texts(), QStringList({"The report is saved in " + QDir::toNativeSeparators(folder.filePath("shift.pdf")) + "."}));
    // Dates and amounts are formatted here through the locale and formatFloat, not typed as text,
    // so the comparison doesn't depend on the machine's separators or date order.
    for (const QString& expected :
         {QString("Tulip Callshop"), QString("12 Canal Street, Leiden"), QString("Shifts report"),
          QLocale().toString(QDate(2026, 3, 9), QLocale::ShortFormat), QLocale().toString(QDate(2026, 3, 11), QLocale::ShortFormat),
          QString("Amounts in EUR"), QString("Margin"), QString("Total"), ui::formatFloat(ui::MoneyFormat, 8.28),
          ui::formatFloat(ui::MoneyFormat, 1.38), ui::formatFloat(ui::MoneyFormat, 1.95), ui::formatFloat(ui::MoneyFormat, 4.95),
          QString("Takings per day and operator, EUR")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
}

TEST_F(ReportOutputTest, OperatorsPdfHasNoPurchasingFigure)
{
    Open("ann");
    reports->ShowSummary(TSummaryKind::Days);
    const QString text = PdfText(SaveAsPdf("days.pdf"));
    // This line and the next must find their text, which also shows that the PDF was read and that
    // the absence checked after them means something. The 6.60 is ann's two days, 0.84 and 5.76.
    EXPECT_TRUE(text.contains("Days report, operator ann")) << text.toStdString();
    EXPECT_TRUE(text.contains(ui::formatFloat(ui::MoneyFormat, 6.60))) << text.toStdString();
    // The shortened word also matches a caption that is cut off or broken after those letters.
    EXPECT_FALSE(text.contains("Purcha") || text.contains("Margin")) << text.toStdString();
}

TEST_F(ReportOutputTest, TheCashReportIsSavedAsPdfWithTheCashExpected)
{
    // The payment balances: calls 3.12, extras 1.20 and rounding 0.08 make 4.40 due, and 5 paid
    // less 0.60 change leaves the same 4.40 as the cash expected.
    shop.database().isql("insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL,"
                         " ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
                         " values (1, 1, 2, '2026-03-09 09:41:00', 3.12, 1.2, 0.08, 4.40, 0, 5, 0.60, 0, 'EUR'); commit;");
    Open("root");
    reports->ShowSummary(TSummaryKind::Cash);
    const QString text = PdfText(SaveAsPdf("cash.pdf"));
    EXPECT_EQ(shop.boxes.texts(), QStringList({"The report is saved in " + QDir::toNativeSeparators(folder.filePath("cash.pdf")) + "."}));
    for (const QString& expected : {QString("Cash report"), QString("Cash expected"), QString("Amounts in \u20AC"),
                                    ui::formatFloat(ui::MoneyFormat, 4.40), QString("Cash expected per shift")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
}

// The shop changed from the euro to leva: the money counted before stays in euro, in the
// window and in its PDF, which name the currency of what they show.
TEST_F(ReportOutputTest, TheCashSummaryNamesTheCurrencyItsMoneyWasCountedIn)
{
    // The first arg() fills both places of %1, so payment and session share a number; the next two
    // give the day and the currency. Arguments 2, 11 and "BGN" make payment 2 of session 2 on the
    // 11th in leva.
    const char* const payment = "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL,"
                                " EXTRAS_LOCAL, ROUNDING_LOCAL, DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL,"
                                " REFUND_LOCAL, CURRENCY_CODE) values (%1, %1, 2, '2026-03-%2 09:41:00', 3.12, 1.2,"
                                " 0.08, 4.40, 0, 5, 0.60, 0, '%3');";
    shop.database().isql(QString(payment).arg(1).arg(9).arg("EUR") + QString(payment).arg(2).arg(11).arg("BGN")
                         + "commit;");
    // One day holds just the euro payment, so the legend can name a single currency although the
    // shop's own is changed to leva below.
    Open("root", QDate(2026, 3, 9), QDate(2026, 3, 9));
    shop.context()->OptionsContainer->ExchangeRate = 1.95583;
    shop.context()->OptionsContainer->CurrencyCode = "BGN";
    // The options are changed in memory under an open window, which takes them over in this call.
    reports->WMSettingsChanged();
    reports->ShowSummary(TSummaryKind::Cash);
    EXPECT_TRUE(reports->rbEuro->isHidden() && reports->rbLocal->isHidden()) << "no choice of currency for cash";
    EXPECT_EQ(reports->lbCurrencyLegend->text(), "Amounts in \u20AC");
    EXPECT_TRUE(PdfText(SaveAsPdf("euro.pdf")).contains("Amounts in \u20AC"));

    // The longer period takes in both payments. With two currencies there is no common total, so
    // the footer goes and the legend points to the rows.
    ShowDates(QDate(2026, 3, 9), QDate(2026, 3, 11));
    EXPECT_EQ(Rows(TSummaryKind::Cash).size(), 2);
    EXPECT_EQ(reports->lbCurrencyLegend->text(), "Amounts in the currency of each row");
    EXPECT_FALSE(reports->View(TSummaryKind::Cash).isFooterVisible()) << "euro and leva added up";
    QStringList series;
    for (const auto& s : reports->ShownChart().Series)
        series.append(s.Name);
    EXPECT_EQ(series, QStringList({"ann, EUR", "ann, BGN"})) << "a bar of each currency";
    const QString both = PdfText(SaveAsPdf("both.pdf"));
    EXPECT_TRUE(both.contains("Amounts in the currency of each row") && both.contains("BGN") && both.contains("EUR"))
        << both.toStdString();

    // Leaving the cash summary has to bring the currency choice back, as hiding it belongs to that
    // summary and not to the window.
    reports->ShowSummary(TSummaryKind::Shifts);
    EXPECT_FALSE(reports->rbLocal->isHidden()) << "the calls are shown in either currency";
}

TEST_F(ReportOutputTest, UnwritablePdfIsExplainedAndCancelledDialogWritesNothing)
{
    Open("root");
    // The subfolder is never created, so the file can't be opened for writing although the dialog
    // was accepted.
    SaveAsPdf("no-such-folder/shift.pdf");
    // Stops the test here on a wrong count, because the next line reads the first box.
    ASSERT_EQ(shop.boxes.boxes.size(), 1);
    EXPECT_TRUE(shop.boxes.boxes[0].text.startsWith("Cannot write")) << shop.boxes.boxes[0].text.toStdString();

    // Replaces the accepting answer that SaveAsPdf left behind.
    answer = [](QDialog&) { return int(QDialog::Rejected); };
    reports->aSaveAsPdf->trigger();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ReportOutputTest, PrintShowsTheReportInAPreview)
{
    Open("root");
    reports->ShowSummary(TSummaryKind::Hours);
    int pages = 0;
    QString pdfName;
    // Two dialogs are nested here: the preview's save button opens a file dialog while the preview
    // is still being answered. The inner answer is therefore set before the click.
    answer = [&](QDialog& dialog) {
        if (auto* preview = dynamic_cast<ui::PagePreview*>(&dialog)) {
            pages = preview->pageCount();
            // Save as PDF from the preview offers the report's name.
            answer = [&](QDialog& files) {
                // With no file selected, value(0) gives an empty string and the name check at the
                // end fails instead of the index.
                if (auto* chooser = dynamic_cast<QFileDialog*>(&files))
                    pdfName = chooser->selectedFiles().value(0);
                return int(QDialog::Rejected);
            };
            preview->saveButton->click();
        }
        return int(QDialog::Accepted);
    };
    reports->aPrint->trigger();
    // The count starts at 0, so this also fails if no PagePreview was opened.
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(pdfName.endsWith("hours-2026-03-09-2026-03-11.pdf")) << pdfName.toStdString();
}
