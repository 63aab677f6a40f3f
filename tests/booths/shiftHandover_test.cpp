/*
 * Drives sign-out, sign-in and the service connection through the main window's actions, and
 * checks what stays open and enabled afterwards. Sign-in dialogs are answered by a runner set on
 * ui::ModalDialogs, so a test sets the runner before it triggers the action that opens the dialog.
 */
#include "BoothsFixture.h"

#include "shop/Operator.h"

#include <QMdiArea>

namespace {

// The counter changes hands while a booth runs: the program stays, the booth goes on,
// the commands follow the new operator and the stop is his.
class ShiftHandover : public BoothsFixture
{
protected:
    void SignInAs(const QString& AUser)
    {
        // The runner is called after this method has returned, so it holds its own copy of the
        // name. It stays in place for later dialogs until another is set.
        ui::ModalDialogs::setRunner([AUser](QDialog& dialog) {
            return int(SignInWith(dialog, AUser, "pw") ? QDialog::Accepted : QDialog::Rejected);
        });
    }
};

TEST_F(ShiftHandover, SignOutWithABoothInUseAndTheNextOperatorStopsIt)
{
    shop.addOperator("ann", "pw", false, "Ann", "Lee");
    TfMain& main = StartShop();
    main.aDialnookBooths->trigger();
    ASSERT_TRUE(fBooths);
    Click(0);
    ASSERT_EQ(Tile(0).State(), TBoothState::InUse) << Texts().toStdString();
    // A second window, so that the count of 1 after the handover shows one closed and one kept.
    main.aDialnookAdminRates->trigger();

    SignInAs("ann");
    main.aDialnookSignOut->trigger();
    ASSERT_TRUE(fBooths) << "the booths window stays with its booths";
    EXPECT_EQ(Tile(0).State(), TBoothState::InUse);
    EXPECT_EQ(main.Shop().CurrentOperator->Username, "ann");
    EXPECT_EQ(main.MdiArea->subWindowList().size(), 1) << "the administrator's rates window closed";
    EXPECT_TRUE(main.aDialnookBooths->isEnabled());
    EXPECT_FALSE(main.aDialnookAdminRates->isEnabled()) << "ann is no administrator";
    EXPECT_FALSE(main.aDialnookAdminOptions->isEnabled());
    EXPECT_TRUE(main.MdiArea->isEnabled());

    // Gives the stop a call to bill: StoreStop deletes an open session that ends without calls,
    // and the query below would then find no row.
    Call(101, "4930123", 60);
    Click(0);
    EXPECT_EQ(Rows("select o.USERNAME, p.USERNAME from SESSIONS s join OPERATORS o on o.OPERATOR_ID = s.OPERATOR_ID"
                   " join OPERATORS p on p.OPERATOR_ID = s.STOPPED_BY"),
              QStringList({"root|ann"}))
        << "started by root, stopped by ann";
}

TEST_F(ShiftHandover, ACancelledSignInLeavesNobodySignedInUntilSignIn)
{
    TfMain& main = StartShop();
    ui::ModalDialogs::setRunner([](QDialog&) { return int(QDialog::Rejected); });
    main.aDialnookSignOut->trigger();
    EXPECT_FALSE(main.aDialnookBooths->isEnabled());
    EXPECT_FALSE(main.aDialnookAdminOptions->isEnabled());
    EXPECT_FALSE(main.MdiArea->isEnabled());
    // The same action serves both ways, so it must stay enabled when nobody is signed in; only its
    // text changes.
    EXPECT_TRUE(main.aDialnookSignOut->isEnabled());
    EXPECT_EQ(main.aDialnookSignOut->text(), "Sign &in");

    SignInAs("root");
    main.aDialnookSignOut->trigger();
    EXPECT_TRUE(main.aDialnookBooths->isEnabled());
    EXPECT_TRUE(main.aDialnookAdminOptions->isEnabled());
    EXPECT_EQ(main.aDialnookSignOut->text(), "Sign &out");
}

TEST_F(ShiftHandover, AFailedServiceSignInIsRetriedAndTheBoothsWindowOpensBySetting)
{
    // Set before the start, so the first service sign-in meets it. It is never cleared, yet the
    // retry succeeds: one request uses it up.
    sim.control("fault", {{"kind", "http"}, {"action", "auth"}, {"code", "503"}});
    shop.database().isql("insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('booths_at_sign_in', '-1'); commit;");
    TfMain& main = shop.start();
    // A failed service sign-in does not stop the program from starting; it only holds back the
    // booths command and offers the connect command.
    ASSERT_TRUE(main.Started());
    EXPECT_FALSE(main.aDialnookBooths->isEnabled());
    EXPECT_TRUE(main.aDialnookConnect->isEnabled());
    EXPECT_FALSE(fBooths);

    main.aDialnookConnect->trigger();
    EXPECT_TRUE(main.aDialnookBooths->isEnabled());
    EXPECT_FALSE(main.aDialnookConnect->isEnabled());
    EXPECT_TRUE(fBooths) << "opened after the sign-in, as the setting asks";
}

} // namespace
