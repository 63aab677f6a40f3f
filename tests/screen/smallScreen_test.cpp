/*
 * Starts the whole program on a 1366 by 768 screen and checks that the buttons of its windows and
 * dialogs can be reached there. A replaced modal runner signs in through the login dialog and
 * shows, measures and rejects any other dialog, so none waits for a person. Findings from the
 * runner, the MDI children and the main window gather in one list, which must end up empty. The
 * rows and settings have to be in place before the start, and the dialogs' global pointers before
 * the commands that open them.
 */
#include "app/login.h"
#include "app/main.h"
#include "booths/booths.h"
#include "history/Calls.h"
#include "operators/operatorAddEdit.h"
#include "operators/operators.h"
#include "options/options.h"
#include "platform/ui/ModalDialogs.h"
#include "rates/editRates.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "reports/reports.h"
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
#include <gtest/gtest.h>

namespace {

// The buttons of a window that a person cannot reach: outside the screen, or outside
// the main window's area for a window inside it. Each entry names the window and button.
QStringList ButtonsOutside(QWidget& window, const QRect& screen)
{
    QStringList outside;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // isVisibleTo asks whether the button would show if the window were shown, so buttons
        // hidden on purpose or lying on a hidden page are left out. A button of empty size offers
        // nothing to press.
        if (!button->isVisibleTo(&window) || button->size().isEmpty())
            continue;
        const QRect global(button->mapToGlobal(QPoint(0, 0)), button->size());
        QRect reachable = screen;
        // A widget inside the main window has a QMdiSubWindow as its parent. Its limit is then the
        // MDI viewport, because a button can lie on the screen and still be clipped by the main
        // window.
        if (auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            reachable = QRect(child->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0)),
                              child->mdiArea()->viewport()->size());
        // The whole button has to fit: on a screen 1366 wide, a button 80 wide that starts at x
        // 1300 would end at 1380 and is reported.
        if (!reachable.contains(global))
            outside.append(window.objectName() + ": " + (button->text().isEmpty() ? button->objectName() : button->text()));
    }
    return outside;
}

// Keeps a picture of the screen's windows for a person to look at after the run.
void Screenshot(QWidget& window, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("DIALNOOK_BINARY_DIR")) + "/screenshots";
    QDir().mkpath(folder);
    window.grab().save(folder + "/" + name + ".png");
}

TEST(SmallScreen, EveryWindowsButtonsAreOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768)) << "the test's screen";

    ServiceSim sim;
    ShopFixture shop;
    shop.addOperator("root", "pw", true, "Root", "Admin");
    shop.connectService(sim);
    // The config row is written with update or insert matching on CONFIG_KEY, so the statement
    // works whether or not the database already holds that key.
    shop.database().isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Standard', 20);"
                         "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
                         " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL,"
                         " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
                         " values (1, '0049', 'Germany', 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0);"
                         "update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('default_rates_group_id', '1')"
                         " matching (CONFIG_KEY); commit;");
    // A position saved on a larger screen, far off this one.
    shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n[TfMain]\n<P>.Left=1900\n<P>.Top=900\n<P>.Width=1800\n"
                                      "<P>.Height=1000\n[TfReports]\n<P>.Left=1500\n<P>.Top=700\n<P>.Width=900\n"
                                      "<P>.Height=600\n")
                           .arg(sim.url())
                           .toUtf8());
    QStringList outside;
    QStringList dialogs;
    const auto previous = ui::ModalDialogs::setRunner([&](QDialog& dialog) {
        // The login dialog is recognised by its type and returns before its name is recorded, so
        // it does not appear in the expected list of dialogs below.
        if (auto* login = dynamic_cast<TfLogin*>(&dialog)) {
            login->edUsername->setText("root");
            login->edPassword->setText("pw");
            return int(QDialog::Accepted);
        }
        dialog.show();
        // show() returns at once, so the pending events are handled first to let layout and
        // position settle before the geometry is read.
        QApplication::processEvents();
        dialogs.append(dialog.objectName());
        outside += ButtonsOutside(dialog, screen);
        // The frame includes the title bar and borders, so a dialog can be reported here even when
        // its buttons all fit.
        if (!screen.contains(dialog.frameGeometry()))
            outside.append(dialog.objectName() + " itself");
        Screenshot(dialog, dialog.objectName());
        dialog.hide();
        return int(QDialog::Rejected);
    });
    TfMain& main = shop.start();
    // The dialogs the program body makes beside the main window.
    TfOptions options(main.Shop());
    fOptions = &options;
    TfRatesGroupAddEdit ratesGroupAddEdit(main.Shop());
    fRatesGroupAddEdit = &ratesGroupAddEdit;
    TfEditRates editRates(main.Shop());
    fEditRates = &editRates;
    TfOperatorAddEdit operatorAddEdit(main.Shop());
    fOperatorAddEdit = &operatorAddEdit;
    ASSERT_TRUE(main.Started()) << shop.boxes.texts().join("; ").toStdString();
    EXPECT_TRUE(screen.contains(main.frameGeometry())) << "restored whole on this screen: " << main.frameGeometry().x() << "," << main.frameGeometry().y() << " " << main.frameGeometry().width() << "x" << main.frameGeometry().height();

    for (QAction* command : {main.aDialnookBooths, main.aDialnookAdminRates, main.aDialnookAdminOperators,
                             main.aHistoryCalls, main.aHistoryReports, main.aDialnookAdminOptions})
        command->trigger();
    QApplication::processEvents();
    for (QMdiSubWindow* child : main.MdiArea->subWindowList()) {
        // A subwindow's geometry is relative to the viewport, so it is compared with the
        // viewport's own rectangle and not with screen coordinates.
        EXPECT_TRUE(main.MdiArea->viewport()->rect().contains(child->geometry()))
            << child->widget()->objectName().toStdString();
        main.MdiArea->setActiveSubWindow(child);
        outside += ButtonsOutside(*child->widget(), screen);
    }
    outside += ButtonsOutside(main, screen);
    Screenshot(main, "main");
    fRates->aRatesGroupEdit->trigger();
    fRates->aRatesChangeAll->trigger();
    fOperators->aOperatorsEdit->trigger();
    // The exact list proves that each command really ran its dialog. Without it, a command that
    // opened nothing would add nothing to the findings and the test would still pass.
    EXPECT_EQ(dialogs, QStringList({"TfOptions", "TfRatesGroupAddEdit", "TfEditRates", "TfOperatorAddEdit"}));
    EXPECT_TRUE(outside.isEmpty()) << outside.join("\n").toStdString();
    ui::ModalDialogs::setRunner(previous);
    shop.stop();
    // The dialogs are locals that die when this body ends, so the global pointers are cleared
    // before they would point to destroyed objects.
    fOptions = nullptr;
    fRatesGroupAddEdit = nullptr;
    fEditRates = nullptr;
    fOperatorAddEdit = nullptr;
}

} // namespace
