#include "platform/ui/FieldDisplay.h"
#include "platform/ui/NumberFormat.h"
#include "reports/ReportsFixture.h"
#include "reports/ShiftReportDialog.h"
#include "support/EscPosDecoder.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

QString Cash(double AValue)
{
    return ui::formatFloat(ui::MoneyFormat, AValue);
}

QString CashRow(const QStringList& ACells)
{
    return ACells.join('|');
}

QString CashDay(int ADay)
{
    return ui::displayText(ui::Display::Text, QDate(2026, 3, ADay));
}

// A hand-made counter's history on top of the three days: ann takes a deposit of 10 on
// the 9th and, the same evening, the payment of that session (due 6.85, the rest of the
// deposit given back) and one paid 5.00 for 4.40 due (a coffee of 1.20, rounding 0.08),
// which she voids a minute later; bob takes a deposit of 5 on the 10th whose session is
// not paid yet, and gives 1.00 of ann's first payment back. The money given back counts
// to whoever gave it, on the day it left the drawer.
class CashSummaryTest : public ReportsTest
{
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        shop.database().isql(
            "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
            " values (1, 1, 2, '2026-03-09 09:10:00', 10, 'EUR');"
            "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
            " values (2, 4, 3, '2026-03-10 10:00:00', 5, 'EUR');"
            "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
            " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
            " values (1, 1, 2, '2026-03-09 09:41:00', 6.85, 0, 0, 6.85, 10, 0, 0, 3.15, 'EUR');"
            "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
            " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
            " values (2, 3, 2, '2026-03-09 23:59:00', 3.12, 1.2, 0.08, 4.40, 0, 5, 0.60, 0, 'EUR');"
            "insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL,"
            " CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
            " values (1, 2, 1, 1, 4.40, 'EUR', 'wrong booth', 2, 1, '2026-03-09 23:59:59.600');"
            "insert into PAYMENT_CORRECTIONS (CORRECTION_ID, PAYMENT_ID, CORRECTION_NO, KIND, AMOUNT_LOCAL,"
            " CURRENCY_CODE, REASON, OPERATOR_ID, AUTHORISED_BY, CORRECTED_AT)"
            " values (2, 1, 1, 2, 1.00, 'EUR', 'line dropped', 3, 1, '2026-03-10 11:00:00');"
            // ann counts 11.00 at the end of the 9th, 0.25 short.
            "insert into CASH_UPS (CASH_UP_ID, OPERATOR_ID, SHIFT_NO, SHIFT_START, CLOSED_AT, CURRENCY_CODE,"
            " EXPECTED_LOCAL, COUNTED_LOCAL, DIFFERENCE_LOCAL)"
            " values (1, 2, 1, null, '2026-03-09 23:59:30', 'EUR', 11.25, 11, -0.25);"
            "commit;");
    }
};

TEST_F(CashSummaryTest, EachShiftShowsTheMoneyItTookAndTheCashExpected)
{
    Open("root");
    EXPECT_EQ(Rows(TSummaryKind::Cash),
              QStringList({CashRow({"ann", CashDay(9), "EUR", "2", Cash(9.97), Cash(1.2), Cash(0.08), Cash(10), Cash(3.15),
                                Cash(4.40), Cash(0), Cash(6.85), Cash(11), Cash(-0.25)}),
                           CashRow({"bob", CashDay(10), "EUR", "0", Cash(0), Cash(0), Cash(0), Cash(5), Cash(0), Cash(0),
                                    Cash(1), Cash(4), "", ""})}))
        << "a shift without a count shows none";
    EXPECT_EQ(Footer(TSummaryKind::Cash), CashRow({"", "", "", "2", Cash(9.97), Cash(1.2), Cash(0.08), Cash(15), Cash(3.15),
                                               Cash(4.40), Cash(1), Cash(10.85), Cash(11), Cash(-0.25)}));

    // The 9th alone is read to the end of its last second: the void at 23:59:59.600 is in it.
    ShowDates(QDate(2026, 3, 9), QDate(2026, 3, 9));
    EXPECT_EQ(Rows(TSummaryKind::Cash),
              QStringList({CashRow({"ann", CashDay(9), "EUR", "2", Cash(9.97), Cash(1.2), Cash(0.08), Cash(10), Cash(3.15),
                                    Cash(4.40), Cash(0), Cash(6.85), Cash(11), Cash(-0.25)})}));
}

// A coffee ann sells over the counter on the 9th, without a session: 2.40 of extras,
// 5.00 paid and 2.60 given back, in her row's payments, extras and cash.
TEST_F(CashSummaryTest, ACounterSaleWithoutASessionCountsInItsOperatorsCash)
{
    shop.database().isql(
        "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
        " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE)"
        " values (3, null, 2, '2026-03-09 12:00:00', 0, 2.4, 0, 2.4, 0, 5, 2.6, 0, 'EUR'); commit;");
    Open("root");
    EXPECT_EQ(Rows(TSummaryKind::Cash).value(0),
              CashRow({"ann", CashDay(9), "EUR", "3", Cash(9.97), Cash(3.6), Cash(0.08), Cash(10), Cash(3.15), Cash(4.40),
                       Cash(0), Cash(9.25), Cash(11), Cash(-0.25)}));
}

TEST_F(CashSummaryTest, AnOperatorSeesOnlyOwnShifts)
{
    Open("bob");
    EXPECT_EQ(Rows(TSummaryKind::Cash).size(), 1);
    EXPECT_TRUE(Rows(TSummaryKind::Cash).value(0).startsWith("bob|"));
}

// ann's shift of the 9th from the Cash summary: its report on screen, saved as PDF and on
// the thermal printer's 80 mm roll, each with the figures worked out by hand: paid less the
// change 4.40, the deposit of 10.00 held and 3.15 of it given back, 11.25 expected, 11.00
// counted, 0.25 short. bob's day has no count, so no report.
TEST_F(CashSummaryTest, TheShiftReportOfARowReadsTheSameOnScreenOnA4AndOnTheRoll)
{
    QTemporaryDir folder;
    const QString roll = folder.filePath("roll.bin");
    shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n[invoice]\nCompanyName=Tulip Callshop\n"
                       "[receipt]\nPrinter=device\nAddress=" + roll.toUtf8() + "\nPaperMm=80\n");
    Open("root");
    reports->ShowSummary(TSummaryKind::Cash);
    const QString pdf = folder.filePath("shift.pdf");
    QString shown;
    answer = [&](QDialog& dialog) {
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
            files->selectFile(pdf);
            return int(QDialog::Accepted);
        }
        if (auto* report = dynamic_cast<TfShiftReport*>(&dialog)) {
            shown = report->tbReport->toPlainText();
            report->btnSaveAsPdf->click();
            report->btnReceipt->click();
        }
        return int(QDialog::Rejected);
    };
    reports->Summary(TSummaryKind::Cash).setRecNo(0);
    reports->aShiftReport->trigger();

    // The report's amounts: two decimals and the currency's sign.
    const auto eur = [](double AValue) { return QLocale().toString(AValue, 'f', 2) + QString::fromUtf8(" \u20AC"); };
    const QStringList figures = {"Shift 1 of ann", "Calls billed", "Payments", eur(9.97), eur(1.2), eur(0.08), eur(4.4),
                                 eur(10), eur(3.15), eur(11.25), eur(11), eur(-0.25)};
    const QString a4 = pdfText(pdf).simplified();
    const Printout printed = decodeEscPos([&] {
        QFile file(roll);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    EXPECT_TRUE(printed.error.isEmpty()) << printed.error.toStdString();
    const QString rollText = printed.texts().join('\n');
    for (const QString& figure : figures) {
        EXPECT_TRUE(shown.contains(figure)) << figure.toStdString() << " on screen:\n" << shown.toStdString();
        EXPECT_TRUE(a4.contains(figure)) << figure.toStdString() << " on A4:\n" << a4.toStdString();
        EXPECT_TRUE(rollText.contains(figure)) << figure.toStdString() << " on the roll:\n" << rollText.toStdString();
    }
    for (const QString& line : printed.texts())
        EXPECT_LE(line.size(), 48) << line.toStdString();
    for (const char* row : {"Deposits given back", "Expected in the drawer", "Difference"}) {
        const PrintedLine* line = printed.find(row);
        ASSERT_NE(line, nullptr) << row;
        EXPECT_EQ(line->text.size(), 48) << "the amount against the roll's edge: " << line->text.toStdString();
    }
    EXPECT_EQ(printed.cutsAfterLine.size(), 1);
    EXPECT_TRUE(shop.boxes.texts().contains("The shift report is saved in " + QDir::toNativeSeparators(pdf) + "."))
        << shop.boxes.texts().join("; ").toStdString();

    shop.boxes.boxes.clear();
    reports->Summary(TSummaryKind::Cash).setRecNo(1);
    reports->aShiftReport->trigger();
    EXPECT_EQ(shop.boxes.texts(), QStringList({"No shift of bob was closed with a count on "
                                               + QLocale().toString(QDate(2026, 3, 10), QLocale::ShortFormat) + "."}));
}

} // namespace
