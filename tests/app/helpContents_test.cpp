/*
 * Checks the guide from both ends: the page files in the resources, and the window that shows them
 * when F1 is pressed. The page keys tie the two together, since a key is a page's file name, the
 * object name of the window it describes and the data of its entry in the contents. The F1 test
 * starts the whole program against a simulated service and presses the key in real windows and
 * dialogs, while the other two read the resources or a guide window with no parent.
 */
#include "app/about.h"
#include "app/helpContents.h"
#include "app/login.h"
#include "app/main.h"
#include "booths/depositDialog.h"
#include "history/CounterSale.h"
#include "history/PaymentCorrection.h"
#include "options/extraItems.h"
#include "options/options.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/Translations.h"
#include "shop/shop.h"
#include "support/ProgramDialogs.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

QString PageText(const QString& AResource)
{
    // A page that can't be opened gives an empty string, which the caller reports as missing.
    QFile file(AResource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// F1 pressed where a person would press it: in the window's focused control, or in the
// window itself when it has none.
void PressF1In(QWidget& AWindow)
{
    // focusWidget gives the child that would take the focus even while the window isn't active, so
    // the key press doesn't depend on the desktop's active window.
    QWidget* target = AWindow.focusWidget() ? AWindow.focusWidget() : &AWindow;
    QTest::keyClick(target, Qt::Key_F1);
    QApplication::processEvents();
}

} // namespace

// Every page is written in each language, has a title for the contents, and every link
// between pages leads to one; the contents' order names no page that is not there.
TEST(Help, EveryPageIsInEachLanguageAndItsLinksLeadToPages)
{
    const QStringList keys = TfHelpContents::PageKeys();
    ASSERT_TRUE(keys.contains("TfMain")) << keys.join(", ").toStdString();
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    // The dot doesn't match a line break, so a title has to open and close on one line of the
    // page.
    static const QRegularExpression heading(QStringLiteral("<h1>.+</h1>"));
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("bg"), QStringLiteral("ru")})
        for (const QString& key : keys) {
            const QString resource = QStringLiteral(":/help/%1/%2.html").arg(language, key);
            const QString text = PageText(resource);
            ASSERT_FALSE(text.isEmpty()) << resource.toStdString() << " is missing";
            EXPECT_TRUE(heading.match(text).hasMatch()) << resource.toStdString() << " has no title";
            for (auto m = link.globalMatch(text); m.hasNext();) {
                // The link is cut down to its key: "TfDeposit.html" becomes "TfDeposit". A link to
                // anything whose base name isn't a key fails, an outside address among them.
                const QString target = QFileInfo(m.next().captured(1)).completeBaseName();
                EXPECT_TRUE(keys.contains(target)) << resource.toStdString() << " links to " << target.toStdString();
            }
        }
    // The loop above finds keys that lack a translation; this one goes the other way and finds
    // translated files that no key leads to.
    for (const QString& language : {QStringLiteral("bg"), QStringLiteral("ru")})
        for (const QFileInfo& page : QDir(QStringLiteral(":/help/") + language).entryInfoList({"*.html"}))
            EXPECT_TRUE(keys.contains(page.completeBaseName())) << page.filePath().toStdString() << " has no English page";
    QFile order(QStringLiteral(":/help/contents.txt"));
    ASSERT_TRUE(order.open(QIODevice::ReadOnly));
    // Trimming takes off a carriage return left by the split, which would otherwise keep a good
    // name from matching.
    for (const QString& line : QString::fromUtf8(order.readAll()).split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(keys.contains(line.trimmed())) << "contents.txt names " << line.toStdString();
}

// F1 in each window of the main window and in each dialog opens the guide at that
// window's page, with the page chosen in the contents; a dialog without a page of its own
// opens its parent's.
TEST(Help, F1InEachWindowOpensTheGuideAtItsPage)
{
    ServiceSim sim;
    ShopFixture shop;
    shop.addOperator("root", "pw", true, "Root", "Admin");
    shop.connectService(sim);
    shop.addWorkingRates();
    // Dialogs run modally during the test are answered here instead of waiting for a person: the
    // one SignInWith fills in is accepted, and the rest are rejected.
    const auto previous = ui::ModalDialogs::setRunner([](QDialog& dialog) {
        if (SignInWith(dialog, "root", "pw"))
            return int(QDialog::Accepted);
        return int(QDialog::Rejected);
    });
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    main.show();
    // Seven commands, each expected to open a window of its own; the count after the loop relies
    // on it.
    for (QAction* command : {main.aDialnookBooths, main.aDialnookAdminRates, main.aDialnookAdminOperators,
                             main.aHistoryCalls, main.aHistoryReports, main.aHistoryPayments,
                             main.aDialnookAdminReconcile})
        command->trigger();
    QApplication::processEvents();

    // A failed ASSERT in this lambda leaves only the lambda, so the loops go on to the next
    // window; the window's name in each message tells which one failed.
    const auto expectPage = [&main](const QString& where, const QString& page) {
        ASSERT_TRUE(main.HelpContents && main.HelpContents->isVisible()) << where.toStdString();
        EXPECT_EQ(main.HelpContents->CurrentPage(), page) << where.toStdString();
        QListWidgetItem* chosen = main.HelpContents->lstContents->currentItem();
        ASSERT_NE(chosen, nullptr) << where.toStdString();
        EXPECT_EQ(chosen->data(Qt::UserRole).toString(), page) << where.toStdString() << ": the contents follow";
        EXPECT_FALSE(main.HelpContents->tbGuide->toPlainText().isEmpty()) << where.toStdString();
    };
    QStringList seen;
    // The page is expected under the inner widget's object name, so renaming a window without
    // renaming its page fails here.
    for (QMdiSubWindow* child : main.MdiArea->subWindowList()) {
        main.MdiArea->setActiveSubWindow(child);
        QApplication::processEvents();
        PressF1In(*child->widget());
        seen << child->widget()->objectName();
        expectPage(child->widget()->objectName(), child->widget()->objectName());
    }
    // Without the count, a command that opened nothing would pass unnoticed, because the loop
    // visits only the windows that exist.
    EXPECT_EQ(seen.size(), 7) << seen.join(", ").toStdString();

    TfOptions options(main.Shop());
    // extraItems has options as its parent and is declared after it, so it is destroyed first and
    // leaves its parent's list of children. In the opposite order the parent would delete an
    // object that lives on the stack.
    TfExtraItems extraItems(main.Shop().dbDialnook, 1, &options);
    TfDeposit deposit(QStringLiteral("booth01"), QStringLiteral("EUR"), TDepositMoment::TopUp, &main);
    TfCounterSale sale(main.Shop(), &main);
    TfAbout about(&main, QStringLiteral("shop.fdb"));
    TfPaymentCorrection correction(main.Shop(), 0, TCorrectionKind::Refund, &main);
    // Each dialog stands with the page it should open. TfAbout is paired with "TfMain": it is the
    // case of a dialog that falls back to its parent's page.
    const std::pair<QWidget*, QString> dialogs[] = {
        {&options, "TfOptions"}, {&extraItems, "TfExtraItems"}, {&deposit, "TfDeposit"},
        {&sale, "TfCounterSale"}, {shop.login(), "TfLogin"}, {&about, "TfMain"}, {&correction, "TfPaymentCorrection"}};
    for (const auto& [dialog, page] : dialogs) {
        dialog->show();
        QApplication::processEvents();
        PressF1In(*dialog);
        expectPage(dialog->objectName(), page);
        dialog->hide();
    }
    ui::ModalDialogs::setRunner(previous);
}

// The guide follows the windows' language; a page not yet translated opens in English
// rather than not at all.
TEST(Help, PagesFollowTheLanguageAndFallBackToEnglish)
{
    EXPECT_EQ(TfHelpContents::PageResource("TfCheckout", "bg"), ":/help/bg/TfCheckout.html");
    // "de" stands for a language without pages: the path returned has en in it, not de.
    EXPECT_EQ(TfHelpContents::PageResource("TfCheckout", "de"), ":/help/en/TfCheckout.html");
    // The language is set for the whole process, so the test ends by installing English again for
    // the tests that run after it.
    ui::Translations::install(QStringLiteral("ru"));
    TfHelpContents help(nullptr);
    help.ShowPage("TfDeposit");
    // A Russian word in the text shows that the Russian page was loaded, as the English fallback
    // would leave the guide filled too.
    EXPECT_TRUE(help.tbGuide->toPlainText().contains(QStringLiteral("Пополнение"))) << help.tbGuide->toPlainText().left(200).toStdString();
    EXPECT_EQ(help.lstContents->currentItem()->text(), QStringLiteral("Депозиты и пополнение"));
    ui::Translations::install(QStringLiteral("en"));
}
