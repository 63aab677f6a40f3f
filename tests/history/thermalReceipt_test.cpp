#include "history/thermalReceipt.h"
#include "platform/ui/Translations.h"
#include "shop/receiptPrinter.h"
#include "support/EscPosDecoder.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// A reprint in euro of two calls, one to a place with a Cyrillic name, in a shop whose
// company name and disclaimer are longer than the roll.
TThermalReceipt Reprint()
{
    TThermalReceipt receipt;
    receipt.CompanyName = QString(60, QLatin1Char('C'));
    receipt.Session.BoothNum = QStringLiteral("booth01");
    receipt.Session.InvoiceNo = 1042;
    receipt.Session.Copy = true;
    receipt.Sign = QStringLiteral("\u20AC");
    receipt.Calls = {{QStringLiteral("0035929001"), QStringLiteral("България - София"), 75, 0.604},
                     {QStringLiteral("0049301000003"), QStringLiteral("Germany - Berlin"), 3600, 1.2}};
    receipt.CallsTotal = 1.80;
    receipt.TotalDue = 1.80;
    receipt.Disclaimer = {QStringLiteral("Come again, and thank you for calling with us today at the counter")};
    return receipt;
}

// In the shop's language and its code page: the receipt's own words translated, the
// Cyrillic page chosen first and the euro's page only for its sign, numbers as the
// language writes them.
TEST(ThermalReceipt, PrintsInTheShopsLanguageAndItsCodePage)
{
    struct Case
    {
        const char* language;
        QStringList lines;   // each the start of a line, in order
        int firstPage;
    } const cases[] = {
        {"en", {"CCCC", "RECEIPT COPY", "No. 1042", "Booth: booth01", "0035929001 България - София", "0049301000003",
                "Calls: 2", "TOTAL: 1.80 \u20AC", "Come again"}, 19},
        {"bg", {"CCCC", "БЕЛЕЖКА КОПИЕ", "№ 1042", "Кабина: booth01", "0035929001 България - София", "0049301000003",
                "Разговори: 2", "ОБЩО: 1,80 \u20AC", "Come again"}, 17},
        {"ru", {"CCCC", "ЧЕК КОПИЯ", "№ 1042", "Кабина: booth01", "0035929001 България - София", "0049301000003",
                "Звонков: 2", "ИТОГО: 1,80 \u20AC", "Come again"}, 17},
    };
    for (const Case& c : cases) {
        ui::Translations::install(QString::fromLatin1(c.language));
        const Printout printout = decodeEscPos(Reprint().Bytes(48, TReceiptPrinter::ShopCodePage()));
        const QString point = QLocale().decimalPoint();
        ui::Translations::install(QStringLiteral("en"));
        ASSERT_TRUE(printout.error.isEmpty()) << c.language << ": " << printout.error.toStdString();
        EXPECT_EQ(printout.pages.value(0), c.firstPage) << c.language;
        const QStringList texts = printout.texts();
        int at = 0;
        for (const QString& start : c.lines) {
            while (at < texts.size() && !texts[at].trimmed().startsWith(start))
                ++at;
            EXPECT_LT(at, texts.size()) << c.language << ": no line \"" << start.toStdString() << "\" in its place\n"
                                        << texts.join('\n').toStdString();
        }
        for (const PrintedLine& line : printout.lines)
            EXPECT_LE(line.text.size(), line.large ? 24 : 48) << c.language << ": " << line.text.toStdString();
        // Each call's amount is its own total in cents; long texts go on between words.
        const QString flowing = texts.join(' ').simplified();
        EXPECT_TRUE(flowing.contains("Come again, and thank you for calling with us today at the counter")) << c.language;
        EXPECT_TRUE(texts.contains(QString(48, 'C')) && texts.contains(QString(12, 'C'))) << c.language << ": a word longer than the roll";
        for (const char* amount : {"0:01:15 0.60 \u20AC", "1:00:00 1.20 \u20AC", "1:01:15 1.80 \u20AC"})
            EXPECT_TRUE(flowing.contains(QString::fromUtf8(amount).replace('.', point)))
                << c.language << ": " << amount << "\n" << flowing.toStdString();
    }
}

} // namespace
