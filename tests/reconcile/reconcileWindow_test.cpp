/*
 * Drives the reconciliation window through its actions, as an administrator would, and checks what
 * its grids, message boxes and saved files show. Every modal dialog goes to a runner set by the
 * fixture, which signs in, picks the file named by chosen or fills in the mapping, so a test sets
 * those members before it triggers an action. An import then passes from the file dialog through
 * the mapping dialog to the database, and the grids are read back as displayed text. The last test
 * starts the whole program instead, to check its menu.
 */
#include "app/main.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NumberFormat.h"
#include "reconcile/ProviderMappingDialog.h"
#include "reconcile/SeededShop.h"
#include "reconcile/reconcile.h"
#include "shop/shop.h"
#include "support/PdfText.h"
#include "support/ShopFixture.h"
#include "support/SpreadsheetReader.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Expected amounts are formatted by the same function and format as the program's money, so the
// tests do not fix how an amount is written.
QString M(double AValue)
{
    return ui::formatFloat(ui::MoneyFormat, AValue);
}

// The seeded shop of SeededShop.h with a reconciliation window of its administrator;
// every file dialog takes `chosen`, the mapping dialog is filled by `map`.
class ReconcileWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order root, ann, bob is that of the ids 1 to 3 which ProviderImportTest inserts
        // before running the same seeded SQL.
        shop.addOperator("root", "pw", true);
        shop.addOperator("ann", "pw", false);
        shop.addOperator("bob", "pw", false);
        shop.database().isql(seeded::ShopSql() + seeded::CallsSql());
        // The runner reads the fixture's members when a dialog opens, not when it is set, so a
        // test can change user, chosen, filter or map between two actions. A dialog of a kind not
        // handled here is rejected, as if cancelled.
        previous = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
            if (SignInWith(dialog, user, "pw"))
                return int(QDialog::Accepted);
            if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
                // The name the program proposes must be noted now, before selectFile replaces it.
                suggested = files->selectedFiles().value(0);
                if (!filter.isEmpty())
                    files->selectNameFilter(filter);
                files->selectFile(chosen);
                return int(QDialog::Accepted);
            }
            if (auto* mapping = dynamic_cast<TfProviderMapping*>(&dialog)) {
                // Taken before map alters the fields, so this is the mapping the program offered
                // and not the one the test enters.
                offered = mapping->Mapping();
                if (map)
                    map(*mapping);
                // OK is clicked here instead of accepting outright, so that the dialog's own check
                // runs. If it refuses the mapping, the result is not Accepted and the import does
                // not go on.
                mapping->btnOkClick();
                return mapping->result();
            }
            return int(QDialog::Rejected);
        });
        chosen = Write("march.csv", seeded::ProviderFile());
    }

    void TearDown() override
    {
        // The window goes before the shop it was opened from is stopped. The runner is restored
        // last, so a dialog shown while closing is still answered, and the runner does not outlive
        // the fixture it points to.
        window.reset();
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previous));
    }

    // EXPECT is used rather than ASSERT because ASSERT can only return from a function without a
    // result. The file is closed, and so written out, when the QFile goes out of scope at the
    // return.
    QString Write(const QString& AName, const QByteArray& AText)
    {
        QFile file(folder.filePath(AName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AText);
        return file.fileName();
    }

    TfReconcile& Open()
    {
        window = std::make_unique<TfReconcile>(shop.open("root"));
        EXPECT_TRUE(window->Opened()) << shop.boxes.texts().join("; ").toStdString();
        return *window;
    }

    // Sets only what differs from the defaults for the seeded file; the separator, heading lines
    // and columns stay as the dialog offers them.
    static void CommaFile(TfProviderMapping& AMapping)
    {
        AMapping.cbDecimalMark->setCurrentText(",");
        AMapping.cbDateFormat->setCurrentText("dd.MM.yyyy HH:mm:ss");
    }

    QStringList Rows(TfReconcile::TLevel ALevel, const QStringList& AFields)
    {
        const ui::GridView& view = window->View(ALevel);
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row) {
            QStringList cells;
            for (const QString& field : AFields)
                cells.append(view.model()->data(view.model()->index(row, view.columnIndex(field)), Qt::DisplayRole).toString());
            rows.append(cells.join('|'));
        }
        return rows;
    }

    // Starts at column 1 because column 0 holds the row's key, which has no total.
    QString Footer(TfReconcile::TLevel ALevel)
    {
        QStringList cells;
        for (int column = 1; column < window->View(ALevel).columnCount(); ++column)
            cells.append(window->View(ALevel).footerText(column));
        return cells.join('|');
    }

    ShopFixture shop;
    QTemporaryDir folder;
    std::unique_ptr<TfReconcile> window;
    QString user = "root";
    QString chosen;
    QString suggested;
    QString filter;
    TProviderMapping offered;
    std::function<void(TfProviderMapping&)> map = CommaFile;

private:
    ui::ModalDialogs::Runner previous;
};

} // namespace

// The administrator imports the month's file: the window shows what every seeded line says
// and the totals by booth as worked out by hand; the import is kept, and the mapping chosen
// is offered again with the next file.
TEST_F(ReconcileWindowTest, AnImportShowsItsLinesAndTotalsAndItsMappingIsOfferedAgain)
{
    TfReconcile& reconcile = Open();
    EXPECT_FALSE(reconcile.aPrint->isEnabled());
    reconcile.aImport->trigger();
    EXPECT_TRUE(shop.boxes.texts().isEmpty()) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_EQ(offered, TProviderMapping()) << "nothing kept yet: the defaults";
    ASSERT_EQ(reconcile.dsetImports.rowCount(), 1);
    EXPECT_TRUE(reconcile.aPrint->isEnabled());

    // Not billed there first, then not found here, then the differences, then the matches.
    EXPECT_EQ(Rows(TfReconcile::Lines, {"colOutcome", "colBooth", "colCalledNumber", "colFallsIn"}),
              QStringList({"Not billed by the provider|booth01|3317777|",
                           "Not found here|booth02|3318888|no rental: stop 2026-03-09 10:40, next start 2026-03-10 09:00",
                           "Not found here|booth03|2125552|session 4, never stopped",
                           "Length and cost differ|booth02|4930998|", "Cost differs|booth02|4930999|",
                           "Length differs|booth01|2125551|", "Matched|booth01|4930123|", "Matched|booth01|3314567|",
                           "Matched|booth01|004931111|"}));
    reconcile.ShowLevel(TfReconcile::Booths);
    EXPECT_EQ(Rows(TfReconcile::Booths, {"colKey", "colProviderCalls", "colProviderCost", "colOurCalls", "colPurchasing",
                                         "colSelling", "colUnpaidCalls", "colUnpaidCost"}),
              QStringList({"booth01|4|" + M(0.5) + "|5|" + M(0.7) + "|" + M(3) + "|0|" + M(0),
                           "booth02|3|" + M(0.65) + "|2|" + M(0.33) + "|" + M(1.5) + "|1|" + M(0.05),
                           "booth03|1|" + M(1) + "|0|" + M(0) + "|" + M(0) + "|1|" + M(1)}));
    // Each footer is the sum of its column above: 4 + 3 + 1 = 8 provider calls, and 0.50 + 0.65 +
    // 1.00 = 2.15 of provider cost.
    EXPECT_EQ(Footer(TfReconcile::Booths), QStringList({"8", M(2.15), "7", M(1.03), M(4.5), "2", M(1.05)}).join('|'));
    EXPECT_TRUE(reconcile.lbResult->text().startsWith(
        "8 records of the provider: 3 matched, 3 with a difference, 2 not found here; 1 stored calls"));

    // This file has tabs, no heading, a decimal point and times without seconds. The dialog starts
    // from march's mapping, so the test has to change all four settings.
    chosen = Write("april.csv", "booth01\t4930123\t2026-04-01 10:00\t0:01:00\t0.10\n");
    map = [](TfProviderMapping& AMapping) {
        AMapping.cbSeparator->setCurrentText("Tab");
        AMapping.edHeaderLines->setValue(0);
        AMapping.cbDateFormat->setCurrentText("yyyy-MM-dd HH:mm");
        AMapping.cbDecimalMark->setCurrentText(".");
    };
    reconcile.aImport->trigger();
    EXPECT_EQ(offered.DecimalMark, QChar(',')) << "the mapping of the last import";
    EXPECT_EQ(offered.DateFormat, "dd.MM.yyyy HH:mm:ss");
    ASSERT_EQ(reconcile.dsetImports.rowCount(), 2);
    EXPECT_EQ(reconcile.dsetImports.value("FILE_NAME"), "april.csv") << "the new import is the one shown";
    // One row only: the seeded calls of march lie outside this file's days and are not reported as
    // missing from it.
    EXPECT_EQ(Rows(TfReconcile::Lines, {"colOutcome", "colFallsIn"}), QStringList{"Not found here|no rental: stop …, next start …"});
    // Moving to the other import makes the lines follow it: march has 8 records and 1 stored call
    // the provider did not bill, which makes 9 lines.
    reconcile.dsetImports.setRecNo(1);
    EXPECT_EQ(window->View(TfReconcile::Lines).model()->rowCount(), 9) << "march, kept";
}

// A file that does not fit the mapping is refused naming its line and column, and a
// mapping no file could fit is refused in the dialog; neither keeps anything.
TEST_F(ReconcileWindowTest, AFileThatDoesNotFitIsRefusedAtItsLineAndColumnAndKeepsNothing)
{
    TfReconcile& reconcile = Open();
    chosen = Write("bad.csv", seeded::ProviderFile() + "booth01;4930123;09.03.2026 9h05;60;0,10\n");
    reconcile.aImport->trigger();
    EXPECT_EQ(shop.boxes.texts(),
              QStringList{"Nothing of the file was imported. Line 10, column 3 (connect time): \"09.03.2026 9h05\" does not"
                          " read as dd.MM.yyyy HH:mm:ss. Correct the mapping or the file, then import it again."});
    shop.boxes.boxes.clear();
    map = [](TfProviderMapping& AMapping) { AMapping.cbDateFormat->setCurrentText("dd.MM HH:mm"); };
    bool refusedInDialog = false;
    // A copy is needed because map is assigned again next; calling map itself from the new
    // function would call that function without end.
    const auto previousMap = map;
    map = [&](TfProviderMapping& AMapping) {
        previousMap(AMapping);
        // OK is clicked here to see the refusal while the dialog is still open. The runner clicks
        // it again afterwards, so the complaint may appear twice and only the first text is
        // checked below.
        AMapping.btnOkClick();
        refusedInDialog = AMapping.result() != QDialog::Accepted;
    };
    reconcile.aImport->trigger();
    EXPECT_TRUE(refusedInDialog);
    ASSERT_FALSE(shop.boxes.texts().isEmpty());
    EXPECT_TRUE(shop.boxes.texts().constFirst().startsWith("Date format:")) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_EQ(reconcile.dsetImports.rowCount(), 0);
    // The first attempt's mapping passed the dialog and was kept even though its file was refused;
    // only the import itself left nothing.
    EXPECT_EQ(TProviderMapping::Load(shop.context()->dbDialnook).DateFormat, "dd.MM.yyyy HH:mm:ss")
        << "the mapping accepted is kept, the one refused is not";
}

// The reconciliation goes out as the reports and the calls do: a PDF with the heading and
// the totals, a workbook of the rows shown.
TEST_F(ReconcileWindowTest, TheKeptReconciliationIsSavedAsPdfAndExported)
{
    shop.writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n[invoice]\nCompanyName=Tulip Callshop\n");
    TfReconcile& reconcile = Open();
    reconcile.aImport->trigger();
    // The level shown decides what is saved: it appears in the proposed file name and in the PDF's
    // heading, and its rows are the ones printed.
    reconcile.ShowLevel(TfReconcile::Operators);
    chosen = folder.filePath("operators.pdf");
    reconcile.aSaveAsPdf->trigger();
    EXPECT_EQ(QFileInfo(suggested).fileName(), "reconciliation-march-operators.pdf");
    const QString text = pdfText(chosen);
    for (const QString& expected : {QString("Tulip Callshop"), QString("Provider's calls: march.csv, Operators"),
                                    QString("8 records of the provider"), QString("ann"), M(1.45), M(2.15)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in\n" << text.toStdString();

    reconcile.ShowLevel(TfReconcile::Lines);
    chosen = folder.filePath("lines.xlsx");
    filter = "Excel 2007 workbook (*.xlsx)";
    reconcile.aExportToExcel->trigger();
    const QList<SpreadsheetSheet> sheets = readSpreadsheet(chosen);
    ASSERT_EQ(sheets.size(), 1);
    // At least ten rows: the captions and the 9 lines. Row 1 is the call not billed by the
    // provider, so row 2 is the first one not found here.
    ASSERT_GE(sheets[0].rows.size(), 10);
    EXPECT_EQ(sheets[0].rows[0].value(0), "Outcome");
    EXPECT_EQ(sheets[0].rows[2].value(0), "Not found here");
}

// Administrators find it under their menu; it needs no service.
TEST_F(ReconcileWindowTest, TheAdministratorsMenuOpensItForAdministratorsOnly)
{
    for (const QString& who : {QString("ann"), QString("root")}) {
        // Set before the start because the runner signs in with this name when the program asks.
        user = who;
        TfMain& main = shop.start();
        ASSERT_TRUE(main.Started());
        EXPECT_EQ(main.aDialnookAdminReconcile->isEnabled(), who == "root") << who.toStdString();
        if (who == "root") {
            main.aDialnookAdminReconcile->trigger();
            ASSERT_NE(fReconcile, nullptr);
            EXPECT_EQ(fReconcile->windowTitle(), "Provider's calls");
        }
        // Ends this operator's program so that the next round signs in afresh. TearDown calls stop
        // once more after the last round, so a second stop has to be harmless.
        shop.stop();
    }
}
