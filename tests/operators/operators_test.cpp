/*
 * Drives the operators window and its add, edit and delete dialog inside a running program, then
 * checks the list, the message boxes and the database rows. A fixture starts the shop against a
 * simulated service and replaces the modal dialog runner: a login dialog gets the current login
 * name and password, and another dialog is recorded and handed to the next queued filler. A test
 * therefore queues its fillers before it triggers an action. Stored rows are read with a separate
 * SQL call after the shop has been stopped, so a form reference must not be used after that point.
 */
#include "app/login.h"
#include "app/main.h"
#include "operators/operatorAddEdit.h"
#include "operators/operators.h"
#include "operators/passwordDigest.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbLineEdit.h"
#include "platform/ui/GridModel.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ModalDialogs.h"
#include "shop/Operator.h"
#include "shop/shop.h"
#include "support/QtPrinters.h"
#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the operator dialog showed when it was executed.
struct Shown
{
    QString title;
    QString hint;
    // Holds names in the order of the table in Record, so an expected list has to use that same
    // order.
    QStringList enabledInputs;
    // Stays empty when the focus is on none of the widgets Record looks at.
    QString focused;
    // Names of all unhidden pictures run together: if add and edit were both showing, this would
    // be "addedit" and match no expected value.
    QString picture;
    QString password;
    QString username;
};

// Answers the login dialog with a user name and password, and each use of the operator
// dialog with the next filler (which types into it and returns the result).
class OperatorsTest : public ::testing::Test
{
protected:
    using Filler = std::function<int(TfOperatorAddEdit&)>;

    void SetUp() override
    {
        // The global must point at the fixture's own dialog, because the runner records and fills
        // that object rather than the one it is passed.
        fOperatorAddEdit = &dialog;
        // This account has to exist before the program starts, since StartAsRoot signs in with
        // exactly this name and password.
        shop.addOperator("root", "pw", true, "Root", "Admin");
        // The command needs the shop signed in to the service.
        shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(sim.url()).toUtf8());
        // A single quote inside an SQL literal is written twice, so a password such as a'b goes in
        // as a''b. Both values are passed to one arg call, which substitutes in a single pass, so
        // a %2 inside the login would not be replaced.
        shop.database().isql(QStringLiteral("insert into CONFIG values ('username', '%1');"
                                            "insert into CONFIG values ('password', '%2'); commit;")
                                 .arg(sim.login, QString(sim.password).replace("'", "''")));
        // setRunner hands back the runner it replaces, which is kept so that TearDown can restore
        // it.
        previous = ui::ModalDialogs::setRunner([this](QDialog& shownDialog) {
            // Login dialogs are answered here and return early, so they neither use up a filler
            // nor count in shown.
            if (auto* login = dynamic_cast<TfLogin*>(&shownDialog)) {
                login->edUsername->setText(loginName);
                login->edPassword->setText(loginPassword);
                return int(QDialog::Accepted);
            }
            // Recorded before the filler runs, so the entry holds the dialog as it opened and not
            // what the test typed. With no filler left the dialog counts as cancelled, yet it is
            // still recorded, which lets a test count the openings.
            shown.append(Record());
            return fillers.isEmpty() ? int(QDialog::Rejected) : fillers.takeFirst()(dialog);
        });
    }

    void TearDown() override
    {
        // The shop stops while this runner is still installed, because the runner captures the
        // fixture and also has to answer any dialog that opens during shutdown. The global is
        // cleared before the dialog member is destroyed.
        shop.stop();
        ui::ModalDialogs::setRunner(std::move(previous));
        fOperatorAddEdit = nullptr;
    }

    Shown Record() const
    {
        Shown s;
        s.title = dialog.windowTitle();
        s.hint = dialog.edUserpass->toolTip();
        const std::pair<const char*, QWidget*> inputs[] = {
            {"username", dialog.dbedUsername}, {"password", dialog.edUserpass}, {"first", dialog.dbedFirstName},
            {"last", dialog.dbedLastName},     {"admin", dialog.dbcbAdministrator}};
        for (const auto& [name, input] : inputs) {
            if (input->isEnabled())
                s.enabledInputs.append(name);
            // QWidget::focusWidget gives the child that last received setFocus within the window,
            // even if the window is not active. That matters here because the runner replaces exec
            // and does not show the dialog.
            if (dialog.focusWidget() == input)
                s.focused = name;
        }
        if (dialog.focusWidget() == dialog.btnOk)
            s.focused = "ok";
        if (dialog.focusWidget() == dialog.btnCancel)
            s.focused = "cancel";
        // isHidden reports only an explicit hide, so it works on a dialog that was never shown.
        // isVisible would be false for every picture in that case.
        for (const auto& [name, picture] : {std::pair{"add", dialog.imgAdd}, std::pair{"edit", dialog.ImgEdit},
                                            std::pair{"delete", dialog.imgDelete}})
            if (!picture->isHidden())
                s.picture += name;
        s.password = dialog.edUserpass->text();
        s.username = dialog.dbedUsername->text();
        return s;
    }

    // Starts the program logged in as the administrator, forgetting the start-up's boxes.
    TfMain& StartAsRoot()
    {
        // The runner reads these two when the login dialog opens, so they must be set before the
        // start.
        loginName = "root";
        loginPassword = "pw";
        TfMain& main = shop.start();
        EXPECT_TRUE(main.Started()) << boxes.texts().join("; ").toStdString();
        EXPECT_TRUE(main.aDialnookAdminOperators->isEnabled()) << boxes.texts().join("; ").toStdString();
        // Tests that expect no boxes, or exactly one, then count only what their own actions
        // raise.
        boxes.boxes.clear();
        return main;
    }

    TfOperators& Open()
    {
        StartAsRoot().aDialnookAdminOperators->trigger();
        // An exception is used because gtest's ASSERT macros need a function returning void, and
        // there is no window to return a reference to.
        if (!fOperators)
            throw std::runtime_error("the operators window did not open");
        return *fOperators;
    }

    // The stored operators as "name:digest:first:last:admin", read after the program ended.
    QStringList Stored()
    {
        // Ends the program, so this belongs after the last use of the form. A test may start the
        // shop again afterwards.
        shop.stop();
        // In SQL a null operand makes the whole concatenation null, hence the coalesce on the
        // names. It also keeps a null name, shown as <null>, distinct from an empty one.
        const QString out = shop.database().isql(
            "set list on; select USERNAME || ':' || USERPASS || ':' || coalesce(FIRSTNAME, '<null>') || ':' ||"
            " coalesce(LASTNAME, '<null>') || ':' || IS_ADMIN as R from OPERATORS order by OPERATOR_ID;");
        QStringList rows;
        // With list on, isql prints each column as its name, padding and value on one line. "R
        // root:..." loses the R and the padding, and other output lines are skipped.
        for (const QString& line : out.split('\n'))
            if (line.startsWith("R "))
                rows.append(line.mid(1).trimmed());
        return rows;
    }

    // Builds a filler that types into the dialog and returns Accepted without clicking Ok. The
    // checks behind the Ok button are thus bypassed, which is how tests get an empty password, an
    // empty name or a duplicate name as far as the database. A null user name or last name leaves
    // that field untouched.
    static Filler Typing(const QString& username, const QString& password, bool tickAdministrator = false,
                         const QString& lastName = QString())
    {
        // Captures by value, because the filler runs later, when the arguments of this call are
        // gone.
        return [=](TfOperatorAddEdit& d) {
            if (!username.isNull()) {
                // Selecting first makes the keystrokes replace the existing text instead of adding
                // to it.
                d.dbedUsername->selectAll();
                QTest::keyClicks(d.dbedUsername, username);
            }
            // An empty password sends no keystrokes, so the field stays as the dialog opened it.
            QTest::keyClicks(d.edUserpass, password);
            if (!lastName.isNull()) {
                d.dbedLastName->selectAll();
                QTest::keyClicks(d.dbedLastName, lastName);
            }
            if (tickAdministrator)
                d.dbcbAdministrator->click();
            return int(QDialog::Accepted);
        };
    }

    static int Accept(TfOperatorAddEdit&) { return QDialog::Accepted; }

    ServiceSim sim;
    ShopFixture shop;
    ui::MessageRecorder boxes;
    TShop dialogShop{QString()};   // the dialog needs no more of a shop than a frame to centre on, and has none
    // Must stay below dialogShop, since members are built in declaration order and this one is
    // constructed from it.
    TfOperatorAddEdit dialog{dialogShop};
    QString loginName, loginPassword;
    // Used up from the front, one for each opening of the operator dialog.
    QList<Filler> fillers;
    QList<Shown> shown;
    ui::ModalDialogs::Runner previous;
};

TEST_F(OperatorsTest, AddedOperatorWithEmptyPasswordLogsInWithAnEmptyPassword)
{
    TfOperators& form = Open();
    fillers = {Typing("carl", "")};
    form.aOperatorsAdd->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    // Two rows are root and carl; the dataset and the grid's model are checked separately because
    // both must show the new row.
    EXPECT_EQ(form.dsetOperators.rowCount(), 2);
    EXPECT_EQ(form.grdbtvOperators->model()->rowCount(), 2);
    EXPECT_EQ(Stored(), QStringList({"root:" + PasswordDigest("pw") + ":Root:Admin:1",
                                     "carl:" + PasswordDigest("") + ":<null>:<null>:0"}))
        << "an untouched administrator box stores 0";

    // Stored has already stopped the program, so this is a fresh start in which carl signs in with
    // the password that was left empty.
    loginName = "carl";
    loginPassword = "";
    TfMain& main = shop.start();
    ASSERT_TRUE(main.Started());
    EXPECT_EQ(main.Shop().CurrentOperator->Username, "carl");
    EXPECT_FALSE(main.Shop().CurrentOperator->IsAdmin);
}

// Who may sign in is journaled with each change, by the administrator signed in, with
// what changed; a password only as changed, never its digest. Sign-in and sign-out too.
TEST_F(OperatorsTest, EachChangeOfAnOperatorIsJournaledAndThePasswordOnlyAsChanged)
{
    TfOperators& form = Open();
    // One filler per command, in trigger order. Nothing moves the current row in between, so the
    // edit and the delete both act on carl, the row just added.
    fillers = {Typing("carl", "pw1"), Typing(QString(), "pw2", false, "Brown"), Accept};
    form.aOperatorsAdd->trigger();
    form.aOperatorsEdit->trigger();
    form.aOperatorsDelete->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    // Signing out brings up the login dialog again, and the runner answers it with the unchanged
    // root credentials.
    fMain->aDialnookSignOut->trigger();   // and root signs in again
    shop.stop();
    // The join is on the operator who made the change, not on the subject, so the entries about
    // carl survive the deletion of carl's row.
    const QString rows = shop.database().isql(
        "set list on; select O.USERNAME || '|' || J.KIND || '|' || J.SUBJECT || '|' || J.BEFORE_VALUE || '|'"
        " || J.AFTER_VALUE as R from JOURNAL J join OPERATORS O on O.OPERATOR_ID = J.OPERATOR_ID order by J.ENTRY_NO;");
    QStringList entries;
    for (const QString& line : rows.split('\n'))
        if (line.startsWith("R "))
            entries.append(line.mid(1).trimmed());
    // An add has only an after value and a delete only a before value, each with the full set of
    // fields. An edit lists just the fields that changed: here LASTNAME on both sides, while the
    // password appears on the after side alone.
    EXPECT_EQ(entries, QStringList({"root|sign-in|root||",
                                    "root|operator-add|carl||USERNAME=carl; FIRSTNAME=; LASTNAME=; IS_ADMIN=0; ACTIVE=1",
                                    "root|operator-edit|carl|LASTNAME=|USERPASS changed; LASTNAME=Brown",
                                    "root|operator-delete|carl|USERNAME=carl; FIRSTNAME=; LASTNAME=Brown; IS_ADMIN=0; ACTIVE=1|",
                                    "root|sign-out|root||", "root|sign-in|root||", "root|sign-out|root||"}))
        << "the end of the program signs out too";
    EXPECT_FALSE(rows.contains(PasswordDigest("pw1"))) << rows.toStdString();
}

TEST_F(OperatorsTest, UntouchedUserNameIsStoredEmpty)
{
    TfOperators& form = Open();
    fillers = {Typing(QString(), "pw2")};
    form.aOperatorsAdd->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    EXPECT_EQ(form.dsetOperators.rowCount(), 2);
    // The row begins with a colon because the name is stored as an empty string; a null name would
    // have turned the whole concatenated row into null.
    EXPECT_EQ(Stored(), QStringList({"root:" + PasswordDigest("pw") + ":Root:Admin:1",
                                     ":" + PasswordDigest("pw2") + ":<null>:<null>:0"}));
}

TEST_F(OperatorsTest, CancelledAddLeavesNoRow)
{
    TfOperators& form = Open();
    fillers = {[](TfOperatorAddEdit& d) {
        QTest::keyClicks(d.dbedUsername, "ghost");
        return int(QDialog::Rejected);
    }};
    form.aOperatorsAdd->trigger();
    EXPECT_EQ(form.dsetOperators.rowCount(), 1);
    // Back in Browse, the dataset has no half-finished insert left over from the cancelled dialog.
    EXPECT_EQ(form.dsetOperators.state(), db::DataSet::Browse);
    EXPECT_EQ(Stored().size(), 1);
}

TEST_F(OperatorsTest, EditKeepsThePasswordWhenLeftEmptyAndReplacesATypedOne)
{
    TfOperators& form = Open();
    // The click unticks the box, since root starts as an administrator. The second filler changes
    // only the password, so Smith and the 0 must survive it.
    fillers = {Typing(QString(), "", true, "Smith"), Typing(QString(), "n3w")};
    form.aOperatorsEdit->trigger();
    EXPECT_EQ(form.dsetOperators.value("LASTNAME"), QVariant("Smith"));
    EXPECT_EQ(form.dsetOperators.value("USERPASS"), QVariant(PasswordDigest("pw")));
    emit form.grdbtvOperators->tableView()->doubleClicked(form.grdbtvOperators->model()->index(0, 0));
    ASSERT_EQ(shown.size(), 2) << "a double click edits";
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    EXPECT_EQ(Stored(), QStringList({"root:" + PasswordDigest("n3w") + ":Root:Smith:0"}))
        << "unticking the box demotes even the logged-in administrator";
}

TEST_F(OperatorsTest, EscapeAsksAboutUnsavedChangesOnlyAndCancelButtonDiscardsWithoutAsking)
{
    TfOperators& form = Open();
    using Answer = ui::MessageBoxes::Answer;
    struct Case { const char* name; const char* lastName; Answer answer; bool asked; const char* stored; };
    // The cases share one row and their order matters: the first three must leave Admin in place,
    // and only the last one saves Lee.
    const Case cases[] = {
        {"nothing typed: closes at once", nullptr, Answer::Yes, false, "Admin"},
        {"No discards", "Lee", Answer::No, true, "Admin"},
        {"Cancel stays open, the Cancel button then discards", "Lee", Answer::Cancel, true, "Admin"},
        {"Yes saves", "Lee", Answer::Yes, true, "Lee"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        // An answer is queued even for the case that should not ask; the empty list of box texts
        // then proves that no question came up.
        boxes.answers = {c.answer};
        bool stayed = false;
        fillers = {[&](TfOperatorAddEdit& d) {
            // The dialog has to be really visible here, because isVisible is what tells afterwards
            // whether Escape closed it.
            d.show();
            if (c.lastName) {
                d.dbedLastName->selectAll();
                QTest::keyClicks(d.dbedLastName, c.lastName);
            }
            QTest::keyClick(d.dbedLastName, Qt::Key_Escape);
            stayed = d.isVisible();
            // Only the Cancel answer leaves the dialog open. Clicking the button then ends it, and
            // the single "Save changes?" expected below shows that the button asked nothing more.
            if (stayed)
                d.btnCancel->click();
            // Passes on the dialog's own verdict, so it is the answer to the question that decides
            // whether the edit is saved.
            return d.result();
        }};
        form.aOperatorsEdit->trigger();
        EXPECT_EQ(boxes.texts(), c.asked ? QStringList{"Save changes?"} : QStringList()) << c.name;
        EXPECT_EQ(stayed, c.answer == Answer::Cancel && c.asked) << c.name;
        EXPECT_EQ(form.dsetOperators.value("LASTNAME"), QVariant(c.stored)) << c.name;
    }
    EXPECT_EQ(Stored(), QStringList({"root:" + PasswordDigest("pw") + ":Root:Lee:1"}));
}

TEST_F(OperatorsTest, DialogShowsEachModeAndClearsThePassword)
{
    TfOperators& form = Open();
    auto typePassword = [](TfOperatorAddEdit& d) {
        QTest::keyClicks(d.edUserpass, "left over");
        return int(QDialog::Rejected);
    };
    // Each opening leaves text in the password field, so the next opening can show whether it was
    // cleared.
    fillers = {typePassword, typePassword, typePassword};
    form.aOperatorsAdd->trigger();
    form.aOperatorsEdit->trigger();
    form.aOperatorsDelete->trigger();
    ASSERT_EQ(shown.size(), 3);
    const QStringList all{"username", "password", "first", "last", "admin"};
    struct Case { const char* mode; const char* title; const char* hint; QStringList enabled; const char* focused; const char* picture; const char* username; };
    const Case cases[] = {
        {"new", "New operator", "", all, "username", "add", ""},
        {"edit", "Edit operator", "Leave blank if you want to keep the password unchanged", all, "username", "edit", "root"},
        {"delete", "Delete operator?", "", {}, "cancel", "delete", "root"},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(shown[i].title, c.title) << c.mode;
        EXPECT_EQ(shown[i].hint, c.hint) << c.mode;
        EXPECT_EQ(shown[i].enabledInputs, c.enabled) << c.mode;
        EXPECT_EQ(shown[i].focused, c.focused) << c.mode;
        EXPECT_EQ(shown[i].picture, c.picture) << c.mode;
        // Recorded before typing, so entries 1 and 2 prove that "left over" from the previous
        // opening is gone.
        EXPECT_EQ(shown[i].password, "") << c.mode;
        EXPECT_EQ(shown[i].username, c.username) << c.mode;
    }
    EXPECT_EQ(form.dsetOperators.rowCount(), 1) << "cancelled delete keeps the row";
    EXPECT_EQ(form.dsetOperators.state(), db::DataSet::Browse);
}

TEST_F(OperatorsTest, DeletingTheLoggedInAdministratorThenEditAndDeleteOnTheEmptyListDoNothing)
{
    TfOperators& form = Open();
    fillers = {Accept};
    form.aOperatorsDelete->trigger();
    EXPECT_TRUE(form.dsetOperators.isEmpty());
    EXPECT_EQ(form.grdbtvOperators->model()->rowCount(), 0);
    EXPECT_TRUE(fMain->Shop().CurrentOperator->IsAdmin) << "the running session keeps its rights";

    // These fillers are expected to stay unused. If either command opened the dialog on the empty
    // list, shown would grow beyond the one entry from the first delete.
    fillers = {Accept, Accept};
    form.aOperatorsEdit->trigger();
    form.aOperatorsDelete->trigger();
    // Row -1 stands for a double click that hits no row.
    emit form.grdbtvOperators->rowDoubleClicked(-1);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
    EXPECT_EQ(form.dsetOperators.state(), db::DataSet::Browse);
    EXPECT_TRUE(Stored().isEmpty());
}

// Adds an operator through the program's own connection, unseen by the open list.
void AddBehindTheList(TfMain& main, const QString& username)
{
    // Takes the next id from the generator and commits at once, so that other transactions can see
    // the row. The open list does not show it until it is read again, which lets tests tell
    // whether a reread took place.
    db::Query insert(main.Shop().dbDialnook, main.Shop().trDefaultUpdate());
    insert.setSql("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, IS_ADMIN)"
                  " values (gen_id(GEN_OPERATOR_ID, 1), :USERNAME, '', 0)");
    insert.setParam("USERNAME", username);
    insert.exec();
    main.Shop().trDefaultUpdate().commit();
}

TEST_F(OperatorsTest, AnOperatorWithSessionsIsOfferedToBecomeInactiveInstead)
{
    // Gives every operator present a session, which at this point means root alone. It must run
    // before zoe is added.
    shop.database().isql("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE)"
                         " select gen_id(GEN_SESSION_ID, 1), OPERATOR_ID, 1, 0, current_timestamp from OPERATORS; commit;");
    TfOperators& form = Open();
    AddBehindTheList(*fMain, "zoe");
    // No comes first because it leaves root active, so the Yes round starts from the same state.
    for (const auto answer : {ui::MessageBoxes::Answer::No, ui::MessageBoxes::Answer::Yes}) {
        boxes.boxes.clear();
        boxes.answers = {answer};
        form.dsetOperators.first();
        fillers = {Accept};
        form.aOperatorsDelete->trigger();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Confirmation);
        EXPECT_TRUE(boxes.boxes[0].safeDefault);
        EXPECT_TRUE(boxes.boxes[0].text.startsWith("root has served customers, so the operator cannot be deleted. "
                                                   "Make root inactive instead?"))
            << boxes.boxes[0].text.toStdString();
        EXPECT_EQ(boxes.boxes[0].details, "This operator has sessions and cannot be deleted.");
        // One row also means the list was not read again, since a reread would have brought in zoe
        // as a second row.
        EXPECT_EQ(form.dsetOperators.rowCount(), 1) << "nothing deleted";
        EXPECT_EQ(form.dsetOperators.value(0, "ACTIVE").toInt(), answer == ui::MessageBoxes::Answer::Yes ? 0 : 1);
    }
    shop.stop();
    EXPECT_EQ(shop.database().isql("set list on; select USERNAME || ':' || ACTIVE as R from OPERATORS"
                                   " where USERNAME = 'root';").simplified(),
              "R root:0");
}

// The database refuses a second operator of the same name: the pending change is
// dropped, the failure shown, and the list holds only what the database holds.
TEST_F(OperatorsTest, RefusedNewOrEditedOperatorIsDroppedAndTheListReread)
{
    // Pointers to members let the same steps run for both commands once the form exists.
    const struct { const char* name; QAction* TfOperators::*command; } cases[] = {
        {"new", &TfOperators::aOperatorsAdd},
        {"edit", &TfOperators::aOperatorsEdit},
    };
    shop.addOperator("bob", "b", false);
    TfOperators& form = Open();
    AddBehindTheList(*fMain, "zoe");
    for (const auto& c : cases) {
        boxes.boxes.clear();
        // Edit works on the current row, so the cursor is put back on root before each case.
        form.dsetOperators.first();
        fillers = {Typing("bob", "x")};
        (form.*c.command)->trigger();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.name;
        EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error) << c.name;
        EXPECT_EQ(boxes.boxes[0].text, "The operator was not saved: the database refused it.") << c.name;
        EXPECT_TRUE(boxes.boxes[0].details.contains("UQ_OPERATORS_USERNAME")) << boxes.boxes[0].details.toStdString();
        EXPECT_EQ(form.dsetOperators.state(), db::DataSet::Browse) << c.name;
        // Root, bob and zoe. In the first case the open list held only root and bob, so three rows
        // are reached only by reading the table again.
        EXPECT_EQ(form.dsetOperators.rowCount(), 3) << c.name;
        EXPECT_EQ(form.grdbtvOperators->model()->rowCount(), 3) << c.name;
        // In the edit case this shows that the typed name bob did not stay in root's row.
        EXPECT_EQ(form.dsetOperators.value(0, "USERNAME"), QVariant("root")) << c.name;
    }
    EXPECT_EQ(Stored().size(), 3);
}

// Ok checks the form before the database sees it; a refusal names the field and keeps
// every typed text, with the cursor in the field to mend.
TEST_F(OperatorsTest, OkRefusesAnIncompleteFormOrATakenNameAndKeepsWhatWasTyped)
{
    shop.addOperator("bob", "b", false);
    TfOperators& form = Open();
    struct Case { const char* name; const char* username; const char* password; const char* again; const char* message;
                  const char* field; };
    // A null message marks the form that must be accepted. The other cases each have one fault and
    // name the field where the cursor has to land.
    const Case cases[] = {
        {"empty user name", "", "pw", "pw", "User name: type the name the operator signs in with.", "username"},
        {"taken user name", "bob", "pw", "pw", "Another operator already has the user name bob.", "username"},
        {"no password", "carl", "", "", "Password: type the operator's password.", "password"},
        {"password typed differently", "carl", "pw", "wp", "Password again: type the same password as above.",
         "again"},
        {"complete", "carl", "pw", "pw", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        QString kept;
        QString focused;
        fillers = {[&](TfOperatorAddEdit& d) {
            // The field is emptied with Delete because typing an empty name sends no keys and
            // would leave any existing text standing.
            d.dbedUsername->selectAll();
            QTest::keyClick(d.dbedUsername, Qt::Key_Delete);
            QTest::keyClicks(d.dbedUsername, c.username);
            QTest::keyClicks(d.edUserpass, c.password);
            QTest::keyClicks(d.edUserpassAgain, c.again);
            QTest::keyClicks(d.dbedLastName, "Lee");
            // Unlike Typing, this goes through the real button, so the dialog's own checks run
            // before anything is saved.
            d.btnOk->click();
            kept = QStringList{d.dbedUsername->text(), d.edUserpass->text(), d.edUserpassAgain->text(),
                               d.dbedLastName->text()}.join('|');
            const std::pair<const char*, QWidget*> fields[] = {
                {"username", d.dbedUsername}, {"password", d.edUserpass}, {"again", d.edUserpassAgain}};
            for (const auto& [name, field] : fields)
                if (d.focusWidget() == field)
                    focused = name;
            // After a refusal the dialog is still open, so the filler ends it as rejected and the
            // pending row is dropped. That is why the count stays at root and bob until the
            // complete form adds carl.
            return d.result() == QDialog::Accepted ? d.result() : int(QDialog::Rejected);
        }};
        form.aOperatorsAdd->trigger();
        if (c.message) {
            EXPECT_EQ(boxes.texts(), QStringList{c.message}) << c.name;
            EXPECT_EQ(kept, QStringList({c.username, c.password, c.again, "Lee"}).join('|')) << c.name;
            EXPECT_EQ(focused, c.field) << c.name;
            EXPECT_EQ(form.dsetOperators.rowCount(), 2) << c.name;
        } else {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.texts().join("; ").toStdString();
            EXPECT_EQ(form.dsetOperators.rowCount(), 3) << c.name;
        }
    }
}

TEST_F(OperatorsTest, FailedOpenShowsOopsAndTheWindowCloses)
{
    TfMain& main = StartAsRoot();
    {
        // Renaming a column that the list reads makes its query fail on opening. The commit puts
        // the change into effect, and the block destroys the query before the window is opened.
        db::Query rename(main.Shop().dbDialnook, main.Shop().trDefaultUpdate());
        rename.setSql("alter table OPERATORS alter column FIRSTNAME to GIVEN_NAME");
        rename.exec();
        main.Shop().trDefaultUpdate().commit();
    }
    main.aDialnookAdminOperators->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].kind, ui::MessageBoxes::Kind::Error);
    EXPECT_EQ(boxes.boxes[0].text, "The list of operators could not be read from the database. Check that the"
                                   " database server is running, then open the window again.");
    EXPECT_TRUE(boxes.boxes[0].details.startsWith("Oops! dsetOperators.Open\r\n")) << boxes.boxes[0].details.toStdString();
    EXPECT_TRUE(boxes.boxes[0].details.contains("FIRSTNAME")) << boxes.boxes[0].details.toStdString();
    // A failed open must leave neither the global reference nor an empty frame in the main window.
    EXPECT_EQ(fOperators, nullptr);
    EXPECT_TRUE(main.MdiArea->subWindowList().isEmpty());
}

TEST_F(OperatorsTest, OneWindowAtATimeAndCloseClearsTheReference)
{
    TfOperators& form = Open();
    TfMain& main = *fMain;
    EXPECT_EQ(form.windowTitle(), "Operators");
    main.aDialnookAdminOperators->trigger();
    // The second trigger must reuse the open window, so the reference still points at the same
    // object.
    EXPECT_EQ(fOperators, &form);
    ASSERT_EQ(main.MdiArea->subWindowList().size(), 1);
    EXPECT_EQ(main.MdiArea->subWindowList()[0]->widget(), &form);

    form.aOperatorsClose->trigger();
    // Qt holds deferred deletions until control returns to an event loop, and none runs here, so
    // they are delivered by hand. From here on form refers to a destroyed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fOperators, nullptr);
    EXPECT_TRUE(main.MdiArea->subWindowList().isEmpty());
    main.aDialnookAdminOperators->trigger();
    EXPECT_NE(fOperators, nullptr);
    EXPECT_EQ(main.MdiArea->subWindowList().size(), 1);
}

} // namespace
