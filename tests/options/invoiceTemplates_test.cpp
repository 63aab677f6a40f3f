/*
 * Checks how invoice templates are chosen, refused and saved. Each test prepares files and
 * settings, starts the shop and works the options dialog; a press of Browse opens a file dialog,
 * which the fixture's runner passes to the otherDialogs handler installed here. That handler
 * records where the dialog opened and what it would list, then answers with the path in `pick`, so
 * a script sets `pick` before it clicks. Results are read from the fields, the recorded messages
 * and the settings file.
 */
#include "options/OptionsFixture.h"
#include "options/templateChoice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

namespace {

// A shop in US dollars: both currencies have a template row. Every Browse is answered by
// picking `pick`.
class InvoiceTemplatesTest : public OptionsTest
{
protected:
    void SetUp() override
    {
        // Goes first: it creates the database that Config writes to and installs the runner that
        // calls otherDialogs.
        OptionsTest::SetUp();
        Config({{"currency_id", "2"}, {"currency_code", "USD"}, {"exchange_rate", "1.085"}});
        shop.writeSettings("[invoice]\nUseEuro=1\n");
        folder = QFileInfo(shop.file(".ini")).absolutePath();
        // Called for dialogs other than the options dialog. Nothing is shown on screen; the file
        // is selected and the acceptance returned directly.
        otherDialogs = [this](QDialog& dialog) {
            // The cast to a reference throws if some other dialog arrives, so a surprise cannot
            // pass for a Browse.
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            opened << QDir(files.directory()).absolutePath();
            // Without a filter of its own the dialog lists every file of the folder.
            auto* shown = qobject_cast<QSortFilterProxyModel*>(files.proxyModel());
            // Sticks once true, so one offending Browse is enough to fail the check. The flag
            // below is set anew by each Browse and tells about the last one.
            offersTemp = offersTemp || !shown || shown->filterRegularExpression().match("temp.rtf").hasMatch();
            offersTemplates = !shown || shown->filterRegularExpression().match("invoice-euro.rtf").hasMatch();
            files.selectFile(pick);
            return int(QDialog::Accepted);
        };
    }

    // Writes a minimal RTF file. A failed assertion ends only this helper, not the test that
    // called it.
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("{\\rtf1 }");
    }

    // The folder of the settings file, which the dialog treats as the program's own.
    QString folder;
    QString pick;
    QStringList opened;   // the folder each Browse opened in
    bool offersTemp = false;        // a Browse listed temp.rtf, the invoice being printed
    bool offersTemplates = true;
};

TEST_F(InvoiceTemplatesTest, BrowseFillsTheFieldAndOkSavesEachCurrencysTemplate)
{
    QTemporaryDir elsewhere;
    Touch(folder + "/receipt-80mm-euro.rtf");
    Touch(elsewhere.path() + "/local.rtf");
    Start();
    Open([&](TfOptions& d) {
        // The placeholder names the file that applies while the field is empty.
        EXPECT_EQ(d.ctEuroTemplate->edFile->placeholderText(), "invoice-euro.rtf");
        EXPECT_FALSE(d.ctLocalTemplate->edFile->isHidden()) << "the shop has a local currency";
        pick = folder + "/receipt-80mm-euro.rtf";
        d.ctEuroTemplate->btnBrowse->click();
        pick = elsewhere.path() + "/local.rtf";
        d.ctLocalTemplate->btnBrowse->click();
        EXPECT_FALSE(offersTemp) << "temp.rtf is no template";
        EXPECT_TRUE(offersTemplates);
        // In the program's folder by its name alone, so the shop folder can move.
        EXPECT_EQ(d.ctEuroTemplate->edFile->text(), "receipt-80mm-euro.rtf");
        // A file outside the program's folder keeps its full path, with the platform's separators.
        EXPECT_EQ(d.ctLocalTemplate->edFile->text(), QDir::toNativeSeparators(elsewhere.path() + "/local.rtf"));
        return Ok(d);
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    // Both fields were empty when Browse was pressed, so both dialogs started in the program's
    // folder.
    EXPECT_EQ(opened, QStringList({folder, folder}));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    const QByteArray saved = SettingsFile();
    EXPECT_TRUE(saved.contains("\nEuroTemplate=receipt-80mm-euro.rtf\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nLocalTemplate=" + QDir::toNativeSeparators(elsewhere.path() + "/local.rtf").toUtf8() + "\n"))
        << saved.toStdString();

    // Shown again at the next opening; Browse starts where the file is; an emptied field
    // goes back to the program's own file.
    Open([&](TfOptions& d) {
        EXPECT_EQ(d.ctEuroTemplate->edFile->text(), "receipt-80mm-euro.rtf");
        pick = elsewhere.path() + "/local.rtf";
        d.ctLocalTemplate->btnBrowse->click();
        // Emptying the field is a valid choice: the key stays in the file with no value.
        d.ctEuroTemplate->edFile->clear();
        return Ok(d);
    });
    EXPECT_EQ(opened.last(), QDir(elsewhere.path()).absolutePath());
    EXPECT_TRUE(SettingsFile().contains("\nEuroTemplate=\n")) << SettingsFile().toStdString();
}

TEST_F(InvoiceTemplatesTest, AFileThatIsNotThereIsRefusedByNameAndNothingIsSaved)
{
    struct Case
    {
        const char* name;
        // Pointer to the dialog's member, so one loop can drive either currency's field.
        TTemplateChoice* TfOptions::*choice;
        QString typed;
        QString message;
    };
    const QString nowhere = QDir::toNativeSeparators(QDir::tempPath() + "/no-such-folder");
    // The message splits the typed path into file name and folder. A bare name is looked up in the
    // program's folder. The last case names a folder that does exist: with /tmp it would report
    // "tmp" as missing from "/", since only a file counts as a template.
    const Case cases[] = {
        {"euro, in the program's folder", &TfOptions::ctEuroTemplate, "receipt-90mm.rtf",
         QStringLiteral("The invoice template \"receipt-90mm.rtf\" is not in \"%1\".").arg(QDir::toNativeSeparators(folder))},
        {"local, elsewhere", &TfOptions::ctLocalTemplate, nowhere + QDir::separator() + "a.rtf",
         QStringLiteral("The invoice template \"a.rtf\" is not in \"%1\".").arg(nowhere)},
        {"a folder, not a file", &TfOptions::ctEuroTemplate, QDir::toNativeSeparators(QDir::tempPath()),
         QStringLiteral("The invoice template \"%1\" is not in \"%2\".")
             .arg(QFileInfo(QDir::tempPath()).fileName(), QDir::toNativeSeparators(QFileInfo(QDir::tempPath()).absolutePath()))},
    };
    Start();
    const QByteArray file = SettingsFile();
    for (const Case& c : cases) {
        Open([&](TfOptions& d) {
            // The focus check below needs an active window.
            ShowActive(d);
            // A second, valid change gives a save that went ahead despite the refusal something to
            // write.
            Retype(d.edCompanyName, "Changed");
            (d.*c.choice)->edFile->setText(c.typed);
            d.btnOk->click();
            EXPECT_TRUE(d.isVisible()) << c.name;
            EXPECT_EQ(d.focusWidget(), (d.*c.choice)->edFile) << c.name;
            return d.result();
        });
        EXPECT_NE(lastResult, QDialog::Accepted) << c.name;
        EXPECT_EQ(boxes.texts(), QStringList({c.message})) << c.name;
        EXPECT_EQ(SettingsFile(), file) << c.name;
        // Otherwise the next case would also see this message.
        boxes.boxes.clear();
    }
}

// Its local template is not used: hidden, and a file gone since does not stop OK.
TEST_F(InvoiceTemplatesTest, AShopInEuroOnlyHasNoLocalTemplate)
{
    // Replaces the dollar rows from SetUp, because Config updates a key that is already there. It
    // has to run before Start.
    Config({{"currency_id", "1"}, {"currency_code", "EUR"}, {"exchange_rate", "1"}});
    shop.writeSettings("[invoice]\nUseEuro=1\nLocalTemplate=gone.rtf\n");
    Start();
    Open([](TfOptions& d) {
        EXPECT_FALSE(d.ctEuroTemplate->edFile->isHidden());
        EXPECT_TRUE(d.ctLocalTemplate->edFile->isHidden());
        EXPECT_TRUE(d.ctLocalTemplate->btnBrowse->isHidden());
        // The missing gone.rtf would be refused if hidden fields were checked too.
        return Ok(d);
    });
    EXPECT_EQ(lastResult, QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
}

} // namespace
