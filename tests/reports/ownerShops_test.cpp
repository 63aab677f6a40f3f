#include "platform/ui/FieldDisplay.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NumberFormat.h"
#include "reports/ReportsFixture.h"
#include "reports/ShopsSummary.h"
#include "reports/otherShopsDialog.h"

#include <QChartView>
#include <QFileDialog>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString ShopMoney(double AValue)
{
    return ui::formatFloat(ui::MoneyFormat, AValue);
}

QString ShopMinutes(double AValue)
{
    return ui::formatFloat(ui::OneDecimalFormat, AValue);
}

// Sofia: one session in leva on the 10th, a call of 1.00 with 0.20 VAT and 0.50 cost,
// 2.35 leva as billed (VAT 0.39, cost 0.98).
const char* const SofiaSql =
    "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('currency_code', 'BGN');"
    "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('exchange_rate', '1.95583');"
    "insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, NUM_CALLS, BOOTH_NUM,"
    " TOTAL_COST_EURO, TOTAL_COST_LOCAL) values (1, 1, 101, 0, '2026-03-10 10:00:00', '2026-03-10 10:10:00', 1, 'b1',"
    " 1.20, 2.35);"
    "insert into CALLS (CALL_ID, SESSION_ID, CALLED_NUM, CONNECT_TIME, CALL_LENGTH_S, BILL_LENGTH_S, ROUTE_NAME,"
    " PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, CONNECTION_FEE_EURO,"
    " CONNECTION_FEE_LOCAL, VAT_EURO, VAT_LOCAL) values (1, 1, '49', '2026-03-10 10:01:00', 60, 60, 'Germany', 0.50,"
    " 0.98, 1.00, 1.96, 0, 0, 0.20, 0.39);"
    "commit;";

class OwnerShopsTest : public ReportsTest
{
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        // This shop takes lei at 2 per euro, as the fixture's local amounts are.
        shop.database().isql("insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('currency_code', 'RON');"
                             "insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('exchange_rate', '2'); commit;");
        shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n[invoice]\nCompanyName=Leiden\n");
        sofia.isql(SofiaSql);
        answer = [this](QDialog& dialog) {
            if (auto* others = dynamic_cast<TfOtherShops*>(&dialog)) {
                for (const auto& [name, dbname] : {std::pair{QString("Sofia"), sofia.path()},
                                                   std::pair{QString("Varna"), sofia.path() + ".gone"}}) {
                    others->btnAddClick();
                    others->grShops->item(others->grShops->rowCount() - 1, 0)->setText(name);
                    others->grShops->item(others->grShops->rowCount() - 1, 1)->setText(dbname);
                }
                others->btnOkClick();
                return others->result();
            }
            if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
                files->selectFile(pdf);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
    }

    void Choose(const QString& ACurrency)
    {
        reports->cbShopsCurrency->setCurrentText(ACurrency);
        reports->cbShopsCurrencyChange();
    }

    QStringList ShopRows()
    {
        const ui::GridView& view = *reports->ShopsSummary()->grShops;
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < view.columnCount(); ++column)
                cells.append(view.model()->data(view.model()->index(row, column), Qt::DisplayRole).toString());
            rows.append(cells.join('|'));
        }
        QStringList footer;
        for (int column = 1; column < view.columnCount(); ++column)
            footer.append(view.footerText(column));
        return rows << footer.join('|');
    }

    TempDatabase sofia;
    QTemporaryDir folder;
    QString pdf = folder.filePath("shops.pdf");
};

} // namespace

// Leiden's three days (tests/fixtures/reports/three-days.sql) beside Sofia's one session:
// a row each and their sum, in each currency the owner chooses, as worked out by hand;
// Varna cannot be reached and is named, never summed.
TEST_F(OwnerShopsTest, EachShopsRowAndTheirSumInTheCurrencyChosenMatchTheHandFigures)
{
    Open("root");
    TShopsSummary* shops = reports->ShopsSummary();
    ASSERT_NE(shops, nullptr);
    reports->grReports->setActiveLevel(reports->grReports->levelCount() - 1);
    ASSERT_TRUE(reports->ShopsShown());
    shops->btnOtherShops->click();
    EXPECT_EQ(reports->cbShopsCurrency->count(), 3) << "EUR and the two shops' own";

    // Leiden: 26 billed minutes, takings 8.28 EUR (16.56 lei), VAT 1.38, cost 1.95; Sofia: 1 minute,
    // takings 1.20 EUR (2.35 leva), VAT 0.20, cost 0.50.
    Choose("EUR");
    EXPECT_EQ(ShopRows(), QStringList({"Leiden|6|7|" + ui::formatFloat(ui::OneDecimalFormat, 26) + "|" + ShopMoney(8.28) + "|"
                                           + ShopMoney(1.38) + "|" + ShopMoney(1.95) + "|" + ShopMoney(4.95),
                                       "Sofia|1|1|" + ui::formatFloat(ui::OneDecimalFormat, 1) + "|" + ShopMoney(1.2) + "|" + ShopMoney(0.2)
                                           + "|" + ShopMoney(0.5) + "|" + ShopMoney(0.5),
                                       "7|8|" + ui::formatFloat(ui::OneDecimalFormat, 27) + "|" + ShopMoney(9.48) + "|" + ShopMoney(1.58)
                                           + "|" + ShopMoney(2.45) + "|" + ShopMoney(5.45)}));
    Choose("RON");
    const QStringList ron = ShopRows();
    EXPECT_TRUE(ron[0].contains("|" + ShopMoney(16.56) + "|")) << ron[0].toStdString();
    EXPECT_TRUE(ron[1].contains("|" + ShopMoney(2.4) + "|")) << ron[1].toStdString();
    EXPECT_TRUE(ron[2].contains("|" + ShopMoney(18.96) + "|")) << ron[2].toStdString();
    EXPECT_TRUE(shops->lbNotes->text().startsWith(
        "Amounts in RON; those of Sofia converted from EUR at 2.0000 RON per EUR, the rate of Leiden's settings."
        " Not reached, left out of the sums: Varna ("))
        << shops->lbNotes->text().toStdString();

    reports->aSaveAsPdf->trigger();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& expected : {QString("Shops report"), QString("Leiden"), QString("Varna"), ShopMoney(18.96)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();
}

// With other shops listed every summary sets them side by side: each shop's rows under
// its name, amounts in the currency chosen (Sofia's euro figures at Leiden's 2 lei, the
// counter's leva through Sofia's own rate), the sums over both; Varna is named, never
// summed. Each shop's money as the counter took it: Leiden 1.32 EUR and 1.68 lei on the
// 9th, Sofia 2.35 leva on the 10th and a deposit of 5 dollars on the 11th.
TEST_F(OwnerShopsTest, EverySummarySetsTheShopsSideBySideInTheCurrencyChosen)
{
    const char* const payment =
        "insert into PAYMENTS (PAYMENT_ID, SESSION_ID, OPERATOR_ID, PAID_AT, CALLS_LOCAL, EXTRAS_LOCAL, ROUNDING_LOCAL,"
        " DUE_LOCAL, DEPOSIT_LOCAL, PAID_LOCAL, CHANGE_LOCAL, REFUND_LOCAL, CURRENCY_CODE) values (%1);";
    shop.database().isql(QString(payment).arg("1, 1, 2, '2026-03-09 09:41:00', 1.68, 0, 0, 1.68, 0, 2, 0.32, 0, 'RON'")
                         + QString(payment).arg("2, 2, 2, '2026-03-09 14:31:00', 1.32, 0, 0, 1.32, 0, 1.32, 0, 0, 'EUR'")
                         + "commit;");
    sofia.isql(QString(payment).arg("1, 1, 1, '2026-03-10 10:11:00', 2.35, 0, 0, 2.35, 0, 2.35, 0, 0, 'BGN'")
               + "insert into SESSION_DEPOSITS (DEPOSIT_ID, SESSION_ID, OPERATOR_ID, TAKEN_AT, AMOUNT_LOCAL, CURRENCY_CODE)"
                 " values (1, 1, 1, '2026-03-11 10:11:00', 5, 'USD'); commit;");
    Open("root");
    reports->grReports->setActiveLevel(reports->grReports->levelCount() - 1);
    reports->ShopsSummary()->btnOtherShops->click();
    ASSERT_TRUE(reports->AcrossShops());
    Choose("RON");

    // Leiden's booths in lei, Sofia's euro figures at 2 lei; shares of both shops' 18.96.
    EXPECT_EQ(Rows(TSummaryKind::Booths),
              QStringList({"Leiden|booth03|1|2|" + ShopMinutes(13) + "|" + ShopMoney(9.36) + "|" + ShopMinutes(9.36 * 100 / 18.96),
                           "Leiden|booth02|3|3|" + ShopMinutes(10) + "|" + ShopMoney(5.52) + "|" + ShopMinutes(5.52 * 100 / 18.96),
                           "Leiden|booth01|2|2|" + ShopMinutes(3) + "|" + ShopMoney(1.68) + "|" + ShopMinutes(1.68 * 100 / 18.96),
                           "Sofia|b1|1|1|" + ShopMinutes(1) + "|" + ShopMoney(2.4) + "|" + ShopMinutes(2.4 * 100 / 18.96)}));
    EXPECT_EQ(Footer(TSummaryKind::Booths), "||7|8|" + ShopMinutes(27) + "|" + ShopMoney(18.96) + "|" + ShopMinutes(100));
    for (TSummaryKind kind : {TSummaryKind::Shifts, TSummaryKind::Days, TSummaryKind::Destinations, TSummaryKind::Hours}) {
        const QStringList rows = Rows(kind);
        EXPECT_EQ(Captions(kind).value(0), "Shop") << SummaryCaption(kind).toStdString();
        EXPECT_TRUE(rows.value(0).startsWith("Leiden|") && rows.last().startsWith("Sofia|"))
            << SummaryCaption(kind).toStdString() << ": " << rows.join('\n').toStdString();
        EXPECT_TRUE(Footer(kind).split('|').contains(ShopMoney(18.96)))
            << SummaryCaption(kind).toStdString() << ": " << Footer(kind).toStdString();
    }
    EXPECT_FALSE(reports->chvChart->isVisibleTo(reports.get()));
    EXPECT_TRUE(reports->lbShopsNotes->isVisibleTo(reports.get()));
    EXPECT_TRUE(reports->lbShopsNotes->text().contains("Not reached, left out of the sums: Varna ("))
        << reports->lbShopsNotes->text().toStdString();

    // The counter's money, a row per shift: Leiden's euro at its own 2 lei beside its lei,
    // Sofia's leva to euro at its 1.95583 and on to lei at Leiden's 2.
    const QString day9 = ui::displayText(ui::Display::Text, QDate(2026, 3, 9));
    const QString day10 = ui::displayText(ui::Display::Text, QDate(2026, 3, 10));
    const QString day11 = ui::displayText(ui::Display::Text, QDate(2026, 3, 11));
    const double sofiaCash = 2.35 / 1.95583 * 2;
    const QString zero = ShopMoney(0);
    EXPECT_EQ(Rows(TSummaryKind::Cash),
              QStringList({"Leiden|ann|" + day9 + "|RON|2|" + ShopMoney(4.32) + "|" + zero + "|" + zero + "|" + zero + "|"
                               + zero + "|" + zero + "|" + zero + "|" + ShopMoney(4.32) + "||",
                           "Sofia||" + day10 + "|RON|1|" + ShopMoney(sofiaCash) + "|" + zero + "|" + zero + "|" + zero
                               + "|" + zero + "|" + zero + "|" + zero + "|" + ShopMoney(sofiaCash) + "||",
                           "Sofia||" + day11 + "|RON|0||||||||||"}))
        << "dollars no shop's settings give a rate for stay blank";
    EXPECT_TRUE(Footer(TSummaryKind::Cash).contains("|" + ShopMoney(4.32 + sofiaCash) + "|"))
        << Footer(TSummaryKind::Cash).toStdString();

    // In leva: Leiden's euro figures at Sofia's rate, Sofia's as it took them.
    Choose("BGN");
    EXPECT_TRUE(Footer(TSummaryKind::Days).split('|').contains(ShopMoney(8.28 * 1.95583 + 2.35)))
        << Footer(TSummaryKind::Days).toStdString();

    reports->aSaveAsPdf->trigger();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString& expected : {QString("Days report, shops side by side"), QString("Amounts in BGN; those of Leiden"),
                                    QString("Not reached, left out of the sums: Varna"), ShopMoney(8.28 * 1.95583 + 2.35)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();

    // Without other shops each summary is this shop's alone again.
    answer = [](QDialog& dialog) {
        if (auto* others = dynamic_cast<TfOtherShops*>(&dialog)) {
            while (others->grShops->rowCount() > 0) {
                others->grShops->setCurrentCell(0, 0);
                others->btnRemoveClick();
            }
            others->btnOkClick();
            return others->result();
        }
        return int(QDialog::Rejected);
    };
    reports->grReports->setActiveLevel(reports->grReports->levelCount() - 1);
    reports->ShopsSummary()->btnOtherShops->click();
    EXPECT_FALSE(reports->AcrossShops());
    EXPECT_FALSE(reports->lbShopsNotes->isVisibleTo(reports.get()));
    EXPECT_EQ(Rows(TSummaryKind::Booths).value(0), "booth03|1|2|" + ShopMinutes(13) + "|" + ShopMoney(4.68) + "|"
                                                       + ShopMinutes(4.68 * 100 / 8.28));
}

// The list is taken only when each shop has a name of its own and a dbname, and a
// password has the user it is for; a kept password that cannot be opened stays kept
// while nobody types one, and its shop keeps it only under its own name.
TEST_F(OwnerShopsTest, TheListOfOtherShopsIsTakenWhole)
{
    struct ListCase
    {
        const char* Name;
        QList<TOtherShop> Rows;
        const char* Refusal;   // nullptr: accepted
    };
    const ListCase cases[] = {
        {"a shop with its own user", {{"Sofia", "sofia:/srv/s.fdb", "OWNER", "pw"}}, nullptr},
        {"a shop read as this one", {{"Sofia", "sofia:/srv/s.fdb"}}, nullptr},
        {"no dbname", {{"Sofia", ""}}, "Row 1: give the shop a name and the dbname"},
        {"the same name twice", {{"Sofia", "a"}, {"sofia", "b"}}, "Row 2: another shop is called sofia"},
        {"a password without its user", {{"Sofia", "a", "", "pw"}}, "Row 1: give the database user the password is for"},
    };
    for (const ListCase& c : cases) {
        shop.boxes.boxes.clear();
        TfOtherShops dialog(c.Rows);
        dialog.btnOkClick();
        EXPECT_EQ(dialog.result(), c.Refusal ? int(QDialog::Rejected) : int(QDialog::Accepted)) << c.Name;
        if (c.Refusal)
            EXPECT_TRUE(shop.boxes.texts().join(' ').contains(c.Refusal)) << c.Name << ": " << shop.boxes.texts().join(' ').toStdString();
        else
            EXPECT_EQ(dialog.Shops(), c.Rows) << c.Name;
    }

    TOtherShop unreadable{"Sofia", "a", "OWNER"};
    unreadable.PasswordUnreadable = true;
    TfOtherShops dialog({unreadable});
    EXPECT_TRUE(dialog.Shops().value(0).PasswordUnreadable) << "kept while nobody types one";
    const auto* dots = qobject_cast<const QStyledItemDelegate*>(dialog.grShops->itemDelegateForColumn(3));
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->displayText("pw", QLocale()), QString(2, QChar(0x2022))) << "never shown in the clear";
    dialog.grShops->item(0, 0)->setText("Sofia Centre");
    EXPECT_FALSE(dialog.Shops().value(0).PasswordUnreadable) << "not under another name";
    dialog.grShops->item(0, 0)->setText("Sofia");
    dialog.grShops->item(0, 3)->setText("new pw");
    EXPECT_FALSE(dialog.Shops().value(0).PasswordUnreadable) << "typed again";
    EXPECT_EQ(dialog.Shops().value(0).Password, "new pw");
}

TEST_F(OwnerShopsTest, AnOperatorHasNoViewAcrossShops)
{
    Open("ann");
    EXPECT_EQ(reports->ShopsSummary(), nullptr);
}
