/*
 * Drives the journal window and the main window's journal commands against a real shop database,
 * with no person at the screen. Modal dialogs are answered by a runner that the fixture installs,
 * which takes its answers from fields the tests set before triggering an action. The window tests
 * insert a fixed set of entries, open the window over them, and compare what the grid, the PDF or
 * the workbook then holds. The verification test instead lets the program write its own entries,
 * alters them between two runs, and reads the message box that follows.
 */
#include "app/main.h"
#include "reports/journalWindow.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/shop.h"
#include "support/PdfText.h"
#include "support/ShopFixture.h"
#include "support/SpreadsheetReader.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Four entries of two operators over three days, as the window reads them; their hashes
// are no concern of the window's.
const char* const EntriesSql =
    "insert into JOURNAL values (1, '2026-03-01 10:00:00', 100, 'sign-in', 'ann', '', '', 'h1');"
    "insert into JOURNAL values (2, '2026-03-01 10:05:00', 100, 'rate-edit', 'Retail: 0049 Germany',"
    " 'SELLING_PRICE_EURO=0.1', 'SELLING_PRICE_EURO=0.12', 'h2');"
    "insert into JOURNAL values (3, '2026-03-02 09:00:00', 101, 'sign-in', 'bob', '', '', 'h3');"
    "insert into JOURNAL values (4, '2026-03-03 23:59:59', 100, 'options-save', 'CONFIG', 'grace_time=5',"
    " 'grace_time=3', 'h4');"
    "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (100, 'ann', 'x', 0);"
    "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN) values (101, 'bob', 'x', 0);"
    "commit;";

class JournalWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        shop.addOperator("root", "pw", true);
        shop.addOperator("clerk", "pw", false);
        // The lambda reads user, chosen and filter when a dialog opens, not now, so a test can
        // change them between one dialog and the next.
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (SignInWith(dialog, user, "pw"))
                return int(QDialog::Accepted);
            if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
                // With an empty filter the dialog keeps the one it opened with.
                if (!filter.isEmpty())
                    files->selectNameFilter(filter);
                files->selectFile(chosen);
                return int(QDialog::Accepted);
            }
            // A dialog that is neither a sign-in nor a file choice is cancelled, so it can't hold
            // up the run.
            return int(QDialog::Rejected);
        });
    }

    // The window goes before the shop it was opened on is stopped. The runner is put back last,
    // because it captures this fixture and must still answer dialogs raised during the stop.
    void TearDown() override
    {
        window.reset();
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previous));
    }

    TfJournal& Open()
    {
        // The rows go in before the window exists, so both operators are there when it is built.
        shop.database().isql(EntriesSql);
        window = std::make_unique<TfJournal>(shop.open("root"));
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference can't do.
        EXPECT_TRUE(window->Opened()) << shop.boxes.texts().join("; ").toStdString();
        // The entries have fixed dates, so the range is set to span them whatever day the test
        // runs on.
        window->Days.edStartDate->setDate(QDate(2026, 3, 1));
        window->Days.edStopDate->setDate(QDate(2026, 3, 3));
        return *window;
    }

    // The entries shown, as "number|operator|kind".
    QStringList Shown() const
    {
        // Cells are looked up by column name, so moving a column doesn't disturb the tests. The
        // display role gives the caption a person reads, such as "Rate edited" for the stored
        // rate-edit.
        const ui::GridView& view = *window->grJournal;
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (const char* column : {"colEntryNo", "colOperator", "colKind"})
                cells.append(view.model()->data(view.model()->index(row, view.columnIndex(column)), Qt::DisplayRole).toString());
            rows.append(cells.join('|'));
        }
        return rows;
    }

    ShopFixture shop;
    QString user = "root";
    QString chosen;
    QString filter;
    std::unique_ptr<TfJournal> window;
    QTemporaryDir folder;

private:
    ui::ModalDialogs::Runner previous;
};

TEST_F(JournalWindowTest, TheEntriesAreFilteredByDaysOperatorAndKind)
{
    TfJournal& journal = Open();
    struct TCase
    {
        const char* Name;
        QDate From, To;
        const char* Operator;   // empty: all
        const char* Kind;       // empty: all
        QStringList Shown;
    };
    // Entry 4 is stamped 23:59:59 on the last day, so a range ending at that day's midnight would
    // lose it. In the last case the days leave entries 1 to 3, the operator leaves 1 and 2, and
    // the kind leaves 1.
    const TCase cases[] = {
        {"every entry", {2026, 3, 1}, {2026, 3, 3}, "", "",
         {"1|ann|Sign-in", "2|ann|Rate edited", "3|bob|Sign-in", "4|ann|Options saved"}},
        {"one day, to its last second", {2026, 3, 3}, {2026, 3, 3}, "", "", {"4|ann|Options saved"}},
        {"one operator", {2026, 3, 1}, {2026, 3, 3}, "bob", "", {"3|bob|Sign-in"}},
        {"one kind", {2026, 3, 1}, {2026, 3, 3}, "", "Sign-in", {"1|ann|Sign-in", "3|bob|Sign-in"}},
        {"operator and kind", {2026, 3, 1}, {2026, 3, 2}, "ann", "Sign-in", {"1|ann|Sign-in"}},
    };
    // One window serves all the cases, so each sets all four filters, with index 0 standing for
    // all; otherwise the previous case's choice would carry over. The grid is read straight after,
    // with no refresh in between.
    for (const TCase& c : cases) {
        journal.Days.edStartDate->setDate(c.From);
        journal.Days.edStopDate->setDate(c.To);
        journal.cbOperator->setCurrentIndex(*c.Operator ? journal.cbOperator->findText(c.Operator) : 0);
        journal.cbKind->setCurrentIndex(*c.Kind ? journal.cbKind->findText(c.Kind) : 0);
        EXPECT_EQ(Shown(), c.Shown) << c.Name;
    }
}

TEST_F(JournalWindowTest, TheChosenEntriesAreSavedAsPdfAndExported)
{
    // Written before the shop is opened; the company name is looked for in the PDF below.
    shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n[invoice]\nCompanyName=Tulip Callshop\n");
    TfJournal& journal = Open();
    journal.cbOperator->setCurrentIndex(journal.cbOperator->findText("ann"));
    chosen = folder.filePath("journal.pdf");
    journal.aSaveAsPdf->trigger();
    const QString text = pdfText(chosen);
    for (const char* expected : {"Tulip Callshop", "Journal", "Operator: ann", "Rate edited", "Retail: 0049 Germany",
                                 "SELLING_PRICE_EURO=0.12"})
        EXPECT_TRUE(text.contains(expected)) << expected << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains("bob")) << text.toStdString();

    // The PDF was saved while filter was still empty; from here the dialog is told to pick the
    // workbook format.
    chosen = folder.filePath("journal.xlsx");
    filter = "Excel 2007 workbook (*.xlsx)";
    journal.aExportToExcel->trigger();
    const QList<SpreadsheetSheet> sheets = readSpreadsheet(chosen);
    ASSERT_EQ(sheets.size(), 1);
    // Fatal, because the next lines index into the rows. They are the heading, then entries 1, 2
    // and 4, so rows[2] is the rate edit.
    ASSERT_EQ(sheets[0].rows.size(), 4) << "the heading and ann's three entries";
    EXPECT_EQ(sheets[0].rows[0].value(0), "No.");
    EXPECT_EQ(sheets[0].rows[2].value(3), "Rate edited");
}

// The command says whether the chain holds, and where it breaks once isql has changed
// or removed an entry behind the program's back.
TEST_F(JournalWindowTest, VerifyJournalFindsAnEntryEditedOrDeletedWithIsql)
{
    struct TCase
    {
        const char* Name;
        const char* Tampering;
        QString Said;
    };
    const TCase cases[] = {
        {"untouched", "", "The journal holds: entries 1 to 3 are as they were written."},
        {"edited", "update JOURNAL set SUBJECT = 'nobody' where ENTRY_NO = 1;",
         "The journal does not hold: entry 1 was changed after it was written. The entries before it are as they"
         " were written."},
        {"deleted", "delete from JOURNAL where ENTRY_NO = 1;",
         "The journal does not hold: entry 1 was removed. The entries before it are as they were written."},
    };
    // Each case gets a fresh shop, so numbering starts at 1 and no tampering reaches the next
    // case. The fixture's runner still signs in, as root.
    for (const TCase& c : cases) {
        ShopFixture counter;
        counter.addOperator("root", "pw", true);
        counter.start();   // its sign-in is entry 1, the end of the program its sign-out entry 2
        counter.stop();
        if (*c.Tampering)
            counter.database().isql(QString::fromLatin1(c.Tampering) + "commit;");
        // This sign-in is recorded after the tampering, so the check must find the break at entry
        // 1 even though the journal has grown since.
        TfMain& main = counter.start();   // entry 3
        ASSERT_TRUE(main.aDialnookAdminVerifyJournal->isEnabled()) << c.Name;
        // Drops boxes shown earlier, so the comparison sees just the verdict.
        counter.boxes.boxes.clear();
        main.aDialnookAdminVerifyJournal->trigger();
        EXPECT_EQ(counter.boxes.texts(), QStringList({c.Said})) << c.Name;
        counter.stop();
    }
}

TEST_F(JournalWindowTest, OnlyAdministratorsHaveTheJournalCommands)
{
    for (const QString& who : {QString("clerk"), QString("root")}) {
        // Must precede start(), during which the runner signs in under this name.
        user = who;
        TfMain& main = shop.start();
        ASSERT_TRUE(main.Started());
        EXPECT_EQ(main.aDialnookAdminJournal->isEnabled(), who == "root") << who.toStdString();
        EXPECT_EQ(main.aDialnookAdminVerifyJournal->isEnabled(), who == "root") << who.toStdString();
        if (who == "root") {
            main.aDialnookAdminJournal->trigger();
            ASSERT_NE(fJournal, nullptr);
            EXPECT_EQ(fJournal->windowTitle(), "Journal");
        }
        shop.stop();
    }
}

} // namespace
