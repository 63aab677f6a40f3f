/*
 * Starts the whole program against a simulated service and checks that its windows fit a laptop's
 * work area, in several languages and with texts made longer. A runner put in place of the real
 * modal dialogs signs in, and in the first test also measures and photographs each further dialog
 * before rejecting it. Windows inside the main window are measured against its area, not the
 * screen. The runner has to be set before the program starts, because signing in goes through it.
 */
#include "app/main.h"
#include "booths/booth.h"
#include "booths/boothsContainer.h"
#include "booths/booths.h"
#include "history/Calls.h"
#include "operators/operatorAddEdit.h"
#include "operators/operators.h"
#include "options/options.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/Translations.h"
#include "rates/editRates.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "reports/reports.h"
#include "support/ProgramDialogs.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The buttons of a window that a person cannot reach: outside the screen, or outside
// the main window's area for a window inside it. Each entry names the window and button.
QStringList ButtonsOutside(QWidget& window, const QRect& screen)
{
    QStringList outside;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Visibility is asked relative to the window, so a button on a tab page that is not in
        // front is skipped here. That is why the caller brings each page forward in turn.
        if (!button->isVisibleTo(&window) || button->size().isEmpty())
            continue;
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        // For a window inside the main window the area's viewport is the limit: a button can lie
        // on the screen and still be cut off by the area.
        QRect reachable = screen;
        if (auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            reachable = QRect(child->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0)),
                              child->mdiArea()->viewport()->size());
        // The whole button must fit, so one cut at an edge is reported too. A button without text
        // is named by its object name.
        if (!reachable.contains(global))
            outside.append(window.objectName() + ": " + (button->text().isEmpty() ? button->objectName() : button->text()));
    }
    return outside;
}

// Keeps a picture of the screen's windows for a person to look at after the run.
void Screenshot(QWidget& window, const QString& name)
{
    // The pictures are no check of their own: a failed save does not fail the test.
    const QString folder = QString::fromLocal8Bit(qgetenv("DIALNOOK_BINARY_DIR")) + "/screenshots";
    QDir().mkpath(folder);
    window.grab().save(folder + "/" + name + ".png");
}

// The child windows of the main window that are not whole inside its area, by name.
QStringList ChildrenOutside(TfMain& main)
{
    QStringList outside;
    // A child's geometry is relative to the viewport, so it is compared with the viewport's own
    // rectangle and needs no mapping.
    for (QMdiSubWindow* child : main.MdiArea->subWindowList())
        if (!main.MdiArea->viewport()->rect().contains(child->geometry()))
            outside.append(child->widget()->objectName());
    return outside;
}

// Every text 40 % longer than English: the room a longer language needs.
class LongerTexts : public QTranslator
{
public:
    // An empty result tells Qt to ask the next translator, which leaves blank texts and those of
    // Qt's own classes alone. The padding goes at the end, so placeholders in the text survive.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.trimmed().isEmpty() || QByteArray(context).startsWith("Q"))
            return {};
        // Adds 40 percent, rounded up in whole numbers: 4 letters give 25 / 10 = 2 more, and a
        // single letter still gets one.
        return text + QString((text.size() * 4 + 9) / 10, QChar(0x00e4));
    }
    // A translator that has loaded no file counts as empty, and Qt announces no language change
    // for an empty one.
    bool isEmpty() const override { return false; }
};

// The name is kept apart from the code because two entries use the code en. It ends up in test and
// picture names, so it must be unique and made of letters, digits and underscores.
struct Language
{
    const char* name;
    QString code;
    bool longer;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Language;
// otherwise a failure prints the parameter's bytes.
void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

class SmallScreen : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        // The order matters: Qt asks the translator installed last first, so the longer texts win
        // over the language's own.
        ui::Translations::install(GetParam().code);
        if (GetParam().longer)
            QCoreApplication::installTranslator(&longer);
    }
    void TearDown() override
    {
        // Translators belong to the application, not the test, so both are set back for the tests
        // that follow. Removing one that was not installed does nothing.
        QCoreApplication::removeTranslator(&longer);
        ui::Translations::install(QStringLiteral("en"));
    }
    QString Name(const char* what) const { return QString::fromLatin1(what) + QLatin1Char('-') + GetParam().name; }

    LongerTexts longer;
};

TEST_P(SmallScreen, EveryWindowsButtonsAreOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Stops at once on another screen size, since a larger one would let windows pass that do not
    // fit here.
    ASSERT_EQ(screen.size(), QSize(1366, 736)) << "the test's work area";

    ServiceSim sim;
    ShopFixture shop;
    shop.addOperator("root", "pw", true, "Root", "Admin");
    shop.connectService(sim);
    shop.addWorkingRates();
    // A position saved on a larger screen, far off this one.
    shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n[TfMain]\n<P>.Left=1900\n<P>.Top=900\n<P>.Width=1800\n"
                                      "<P>.Height=1000\n[TfReports]\n<P>.Left=1500\n<P>.Top=700\n<P>.Width=900\n"
                                      "<P>.Height=600\n")
                           .arg(sim.url())
                           .toUtf8());
    QStringList outside;
    QStringList dialogs;
    // Called in place of a modal loop with each dialog the program opens. Sign-in is answered and
    // not recorded; others are shown, measured page by page and rejected, so the command that
    // opened them sees a cancel.
    const auto previous = ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        if (SignInWith(dialog, "root", "pw"))
            return int(QDialog::Accepted);
        // The layout gets its final sizes only once the dialog is shown and its events are
        // handled, so measuring comes after both.
        dialog.show();
        QApplication::processEvents();
        dialogs.append(dialog.objectName());
        // Each page in front in turn: a page may need more room than the first.
        QList<QTabWidget*> pages = dialog.findChildren<QTabWidget*>();
        // A dialog without tabs still gets one round. With tabs, the first tab widget found is the
        // one that is turned.
        const int pageCount = pages.isEmpty() ? 1 : pages[0]->count();
        for (int page = 0; page < pageCount; ++page) {
            if (!pages.isEmpty())
                pages[0]->setCurrentIndex(page);
            QApplication::processEvents();
            outside += ButtonsOutside(dialog, screen);
            if (!screen.contains(dialog.frameGeometry()))
                outside.append(dialog.objectName() + " itself");
            Screenshot(dialog, Name(dialog.objectName().toLatin1()) + QString::number(page));
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    TfMain& main = shop.start();
    const ProgramDialogs programDialogs(main.Shop());
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_TRUE(screen.contains(main.frameGeometry())) << "restored whole on this screen: " << main.frameGeometry().x() << "," << main.frameGeometry().y() << " " << main.frameGeometry().width() << "x" << main.frameGeometry().height();

    // Options comes up as a dialog and passes through the runner here, so it is first in the list
    // checked below; the other commands open child windows.
    for (QAction* command : {main.aDialnookBooths, main.aDialnookAdminRates, main.aDialnookAdminOperators,
                             main.aHistoryCalls, main.aHistoryReports, main.aHistoryPayments, main.aDialnookAdminOptions})
        command->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ChildrenOutside(main).isEmpty()) << ChildrenOutside(main).join(", ").toStdString();
    for (QMdiSubWindow* child : main.MdiArea->subWindowList()) {
        main.MdiArea->setActiveSubWindow(child);
        outside += ButtonsOutside(*child->widget(), screen);
    }
    // The search goes through all descendants, so the child windows' buttons are measured once
    // more, this time against the screen.
    outside += ButtonsOutside(main, screen);
    Screenshot(main, Name("main"));
    // These actions belong to the rates and operators windows opened above, so they cannot run
    // earlier.
    fRates->aRatesGroupEdit->trigger();
    fRates->aRatesChangeAll->trigger();
    fOperators->aOperatorsEdit->trigger();
    // Proves that the runner saw each dialog; an empty list of faults would otherwise also fit a
    // dialog that never opened.
    EXPECT_EQ(dialogs, QStringList({"TfOptions", "TfRatesGroupAddEdit", "TfEditRates", "TfOperatorAddEdit"}));
    EXPECT_TRUE(outside.isEmpty()) << outside.join("\n").toStdString();

    // A handover: the next operator's windows open in sight again.
    main.aDialnookSignOut->trigger();
    for (QAction* command : {main.aHistoryCalls, main.aHistoryReports, main.aHistoryPayments, main.aDialnookAdminRates})
        command->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ChildrenOutside(main).isEmpty()) << "after signing in again: " << ChildrenOutside(main).join(", ").toStdString();
    // The runner refers to local lists of this test, so it is replaced before they go out of
    // scope.
    ui::ModalDialogs::setRunner(previous);
    shop.stop();
}

// The first start on a laptop: the main window takes the work area and the booths window
// shows every booth of an eight-booth shop without a scroll bar.
TEST_P(SmallScreen, TheFirstStartShowsEveryBoothOfAnEightBoothShop)
{
    ServiceSim sim{{"--booths", "8"}};
    ShopFixture shop;
    shop.addOperator("root", "pw", true);
    shop.connectService(sim);
    shop.addWorkingRates();
    const auto previous = ui::ModalDialogs::setRunner([](QDialog& dialog) {
        return int(SignInWith(dialog, "root", "pw") ? QDialog::Accepted : QDialog::Rejected);
    });
    // No settings were written for this shop, so the windows choose their own places instead of
    // restoring saved ones.
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    main.aDialnookBooths->trigger();
    QApplication::processEvents();
    ASSERT_NE(fBooths, nullptr);
    Screenshot(main, Name("first-start"));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(main.frameGeometry()));
    // Tiles are mapped to the viewport, the part of the board in sight, so a tile that needs
    // scrolling falls outside its rectangle.
    const QWidget* board = fBooths->Board->viewport();
    for (int i = 0; i < fBooths->Board->Count(); ++i) {
        const TBooth& tile = *fBooths->Board->Booths(i);
        EXPECT_TRUE(board->rect().contains(QRect(tile.mapTo(board, QPoint(0, 0)), tile.size())))
            << tile.BoothNum().toStdString() << " out of sight";
    }
    // The loop above would pass on an empty board, so the count is checked too.
    EXPECT_EQ(fBooths->Board->Count(), 8);
    EXPECT_TRUE(ChildrenOutside(main).isEmpty());
    ui::ModalDialogs::setRunner(previous);
    shop.stop();
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreen,
                         ::testing::Values(Language{"en", QStringLiteral("en"), false},
                                           Language{"bg", QStringLiteral("bg"), false},
                                           Language{"ru", QStringLiteral("ru"), false},
                                           Language{"en_longer", QStringLiteral("en"), true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
