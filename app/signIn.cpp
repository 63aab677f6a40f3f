// The operator's sign-in at start-up and after a sign-out, and the program's sign-in to
// the telephony service.
#include "app/main.h"

#include "app/login.h"
#include "journal/JournalKinds.h"
#include "operators/passwordDigest.h"
#include "platform/db/DataSet.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "reports/journalWindow.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScopeGuard>

bool TfMain::LogIn()
{
    dsetOperators = std::make_unique<db::DataSet>(FShop.dbDialnook);
    dsetOperators->setSelectSql(
        QStringLiteral("select OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN from OPERATORS"));
    try {
        dsetOperators->open();
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(tr("The list of operators could not be read from the database, so nobody can sign in"
                                   " and Dialnook closes. Check that the database server is running, then start"
                                   " Dialnook again."),
                                QStringLiteral("Oops! dsetOperators.Open\r\n") + QString::fromUtf8(failure.what()));
        EndProgram();
        return false;
    }
    if (!dsetOperators->isEmpty() && !RunLoginLoop()) {
        dsetOperators.reset();
        EndProgram();
        return false;
    }
    FShop.CurrentOperator = std::make_unique<TOperator>(*dsetOperators);
    dsetOperators.reset();
    return true;
}

// Built when somebody first signs in: a shop with no operator yet never shows it, and
// its title's bold face costs the start-up 3 M instructions.
TfLogin& TfMain::Login()
{
    if (!fLogin) {
        FLogin = std::make_unique<TfLogin>();
        fLogin = FLogin.get();
        ui::WindowRegistry::add(fLogin);
    }
    return *fLogin;
}

bool TfMain::RunLoginLoop()
{
    for (;;) {
        if (ui::ModalDialogs::exec(Login()) != QDialog::Accepted)
            return false;
        const QString username = fLogin->edUsername->text();
        int row = 0;
        while (row < dsetOperators->rowCount() && dsetOperators->value(row, QStringLiteral("username")).toString() != username)
            ++row;
        if (row == dsetOperators->rowCount()
            || !PasswordMatches(fLogin->edPassword->text(), dsetOperators->value(row, QStringLiteral("userpass")).toString())) {
            // One message for both: which of the two was wrong is not told to whoever tries.
            // The password is typed afresh: a wrong one left in its field only hides the typo.
            ui::MessageBoxes::warning(tr("The user name or password is wrong. Type them again."));
            fLogin->edPassword->clear();
            continue;
        }
        if (!OperatorIsActive(dsetOperators->value(row, QStringLiteral("operator_id")))) {
            ui::MessageBoxes::warning(tr("The operator %1 is inactive and cannot sign in. An administrator can make "
                                         "the operator active again.")
                                          .arg(username));
            continue;
        }
        dsetOperators->setRecNo(row);
        return true;
    }
}

bool TfMain::OperatorIsActive(const QVariant& AOperatorID)
{
    try {
        db::Query active(FShop.dbDialnook, FShop.trDefault());
        active.setSql(QStringLiteral("select ACTIVE from OPERATORS where OPERATOR_ID = :OPERATOR_ID"));
        active.setParam(QStringLiteral("OPERATOR_ID"), AOperatorID);
        active.exec();
        const bool result = !active.next() || active.value(0).toInt() != 0;
        active.close();
        return result;
    } catch (const db::DatabaseError&) {
        // A database not yet upgraded has no inactive operators: the sign-in comes before its upgrade.
        return true;
    }
}

void TfMain::ShowOperator()
{
    // An operator without names is shown by the user name alone, with no empty parentheses.
    const QString fullName = FShop.CurrentOperator->FullName().trimmed();
    StatusPanel1->setText((FShop.CurrentOperator->IsAdmin ? tr("Administrator: ") : tr("Operator: "))
                          + FShop.CurrentOperator->Username
                          + (fullName.isEmpty() ? QString() : QStringLiteral(" (") + fullName + QLatin1Char(')')));
}

bool TfMain::SignInToService()
{
    try {
        FShop.XMLRPC->Authorize(FShop.OptionsContainer->Username, FShop.OptionsContainer->Password);
    } catch (const std::exception& failure) {
        // The usual cause first, then the failure's own, so a service that is down is not
        // taken for a wrong password.
        ui::MessageBoxes::warning(tr("Check your WEB account username and password in the Options dialog")
                                  + QStringLiteral("\r\n")
                                  + tr("Then choose Dialnook > Connect to the service: Booths, Calls, Operators and "
                                       "Rates come back once the service answers. Reports, Payments and backups "
                                       "work meanwhile.")
                                  + QStringLiteral("\r\n") + QString::fromUtf8(failure.what()));
        return false;
    }
    return true;
}

void TfMain::SignInAgain()
{
    dsetOperators = std::make_unique<db::DataSet>(FShop.dbDialnook);
    dsetOperators->setSelectSql(
        QStringLiteral("select OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN from OPERATORS"));
    Login().edPassword->clear();
    const auto done = qScopeGuard([this] { dsetOperators.reset(); });
    try {
        dsetOperators->open();
    } catch (const std::exception& failure) {
        ui::MessageBoxes::error(QString::fromUtf8(failure.what()));
        return;
    }
    // Cancelled: nobody is signed in until Sign in is chosen again.
    if (!dsetOperators->isEmpty() && !RunLoginLoop())
        return;
    FShop.CurrentOperator = std::make_unique<TOperator>(*dsetOperators);
    FSignedOut = false;
    MdiArea->setEnabled(true);
    ShowOperator();
    TfJournal::Record(FShop, JournalKind::SignIn, FShop.CurrentOperator->Username);
    EnableCommands();
    OpenBoothsAtSignIn();
}
