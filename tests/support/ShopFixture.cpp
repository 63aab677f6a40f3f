/*
 * Sets up a test shop around a temporary database and runs it in one of two ways. open() builds a
 * TShop without a window, from the database, the settings file and a chosen operator; start()
 * builds the login dialog and the main window, which has a shop of its own. The settings and key
 * files take their names from the database file, so they sit beside it. Settings, operators and
 * rates are written first, and stop(), also called by the destructor, takes down whichever way was
 * used.
 */
#include "support/ShopFixture.h"

#include "app/login.h"
#include "app/main.h"
#include "operators/passwordDigest.h"
#include "platform/db/DataSet.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/PropStorage.h"
#include "service/XMLRPC.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"
#include "shop/shop.h"
#include "support/ServiceSim.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <stdexcept>

bool SignInWith(QDialog& ADialog, const QString& AUsername, const QString& APassword)
{
    // Any other dialog is left untouched and answered with false, so a caller can tell that this
    // was not the sign-in.
    auto* login = dynamic_cast<TfLogin*>(&ADialog);
    if (!login)
        return false;
    login->edUsername->setText(AUsername);
    login->edPassword->setText(APassword);
    return true;
}

ShopFixture::ShopFixture()
{
    // Gives every fixture a settings file with a loopback service address, which stands until
    // writeSettings() or connectService() replaces it.
    writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n");
}

ShopFixture::~ShopFixture()
{
    stop();
}

QString ShopFixture::executablePath() const
{
    const QFileInfo database(db.path());
    // Drops only the last extension: /tmp/x/shop.fdb gives /tmp/x/shop, and file(".ini") then
    // gives /tmp/x/shop.ini.
    return database.absolutePath() + QLatin1Char('/') + database.completeBaseName();
}

QString ShopFixture::file(const QString& extension) const
{
    return executablePath() + extension;
}

void ShopFixture::writeSettings(const QByteArray& text)
{
    QFile settings(file(QStringLiteral(".ini")));
    // Truncating replaces the whole file, so text must hold every setting the test needs, not just
    // the changed one.
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) || settings.write(text) != text.size())
        throw std::runtime_error("cannot write the test settings file");
}

// Call this before open(), which copies rpcurl from the settings file into the options when it
// runs. It rewrites that file, so other settings made earlier are lost.
void ShopFixture::connectService(const ServiceSim& sim)
{
    writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(sim.url()).toUtf8());
    // Matching on the key updates an existing row, so connecting again replaces the credentials.
    // Both values are filled in by one arg() call, so a percent sign in the first is not taken for
    // a placeholder.
    db.isql(QStringLiteral("update or insert into CONFIG (config_key, config_value) values ('username', '%1') matching (config_key);"
                           "update or insert into CONFIG (config_key, config_value) values ('password', '%2') matching (config_key);"
                           "commit;")
                .arg(QString(sim.login).replace("'", "''"), QString(sim.password).replace("'", "''")));
}

void ShopFixture::addOperator(const QString& username, const QString& password, bool isAdmin,
                              const QString& firstName, const QString& lastName)
{
    // Doubling the quote keeps a name inside its SQL literal: O'Brien becomes 'O''Brien'. The
    // inner QString is a copy, as replace() changes its object.
    auto quoted = [](const QString& text) { return QLatin1Char('\'') + QString(text).replace("'", "''") + QLatin1Char('\''); };
    db.isql(QStringLiteral("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) "
                           "values (gen_id(GEN_OPERATOR_ID, 1), %1, %2, %3, %4, %5); commit;")
                .arg(quoted(username), quoted(PasswordDigest(password)), quoted(firstName), quoted(lastName))
                .arg(isAdmin ? 1 : 0));
}

// Adds group 1 with a single route, 0049, bought and sold at 0.1 and so with no margin or
// connection fee, and makes that group the default one in CONFIG.
void ShopFixture::addWorkingRates()
{
    db.isql("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (1, 'Standard', 20);"
            "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO,"
            " PURCHASING_PRICE_LOCAL, SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL,"
            " CONNECTION_FEE_EURO, CONNECTION_FEE_LOCAL, MARGIN_PERCENT)"
            " values (1, '0049', 'Germany', 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0);"
            "update or insert into CONFIG (CONFIG_KEY, CONFIG_VALUE) values ('default_rates_group_id', '1')"
            " matching (CONFIG_KEY); commit;");
}

// Only stores the values for the next open(); start() does not use them. An empty database name
// brings back the fixture's own database and user.
void ShopFixture::attachAs(const QString& databaseName, const QString& user, const QString& password)
{
    attachName = databaseName;
    attachUser = user;
    attachPassword = password;
}

TShop& ShopFixture::open(const QString& username, bool signIn)
{
    shopContext = std::make_unique<TShop>(executablePath());
    TShop& shop = *shopContext;
    ui::PropStorage::setIniFileName(file(QStringLiteral(".ini")));
    const bool own = attachName.isEmpty();
    shop.dbDialnook.setDatabaseName(own ? db.path() : attachName);
    shop.dbDialnook.setUserName(own ? TempDatabase::user() : attachUser);
    shop.dbDialnook.setPassword(own ? TempDatabase::password() : attachPassword);
    shop.dbDialnook.open();
    shop.OptionsContainer = std::make_unique<TOptionsContainer>(shop.dbDialnook, file(QStringLiteral(".key")));
    const settings::IniFile ini(file(QStringLiteral(".ini")));
    shop.OptionsContainer->RpcUrl = ini.readString(QStringLiteral("config"), QStringLiteral("rpcurl"));
    shop.OptionsContainer->AfricaMode = ini.readInteger(QStringLiteral("config"), QStringLiteral("africamode"), 0);
    {
        db::DataSet operators(shop.dbDialnook);
        operators.setSelectSql(QStringLiteral("select OPERATOR_ID, USERNAME, FIRSTNAME, LASTNAME, IS_ADMIN from OPERATORS"));
        operators.open();
        int row = 0;
        // Stops at the first row with exactly this username, or at rowCount() when there is none.
        // An unknown name then throws, but an empty one is let through.
        while (row < operators.rowCount() && operators.value(row, QStringLiteral("username")).toString() != username)
            ++row;
        if (row < operators.rowCount())
            operators.setRecNo(row);
        else if (!username.isEmpty())
            throw std::runtime_error("no operator " + username.toStdString());
        // The operator is built from the data set, so setRecNo() has to pick the row before this.
        shop.CurrentOperator = std::make_unique<TOperator>(operators);
    }
    // The fixture owns the client and the shop holds a plain pointer to it, so the client has to
    // outlive the shop.
    client = std::make_unique<TXMLRPC>(nullptr, shop.OptionsContainer->RpcUrl);
    shop.XMLRPC = client.get();
    if (signIn)
        client->Authorize(shop.OptionsContainer->Username, shop.OptionsContainer->Password);
    return shop;
}

// The main window's shop comes first when both exist; the result is null before open() or start()
// and must not be kept past stop().
TShop* ShopFixture::context() const
{
    return mainWindow ? &mainWindow->Shop() : shopContext.get();
}

TfMain& ShopFixture::start()
{
    loginDialog = std::make_unique<TfLogin>();
    // The global pointer is set before the main window is made and its posted start-up runs.
    fLogin = loginDialog.get();
    mainWindow = std::make_unique<TfMain>(executablePath());
    mainWindow->show();
    // Start-up runs as one posted call; a step that ends the program posts the close.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    return *mainWindow;
}

// Can be called repeatedly, since each step checks for or tolerates what is already gone.
void ShopFixture::stop()
{
    if (mainWindow && mainWindow->isVisible())
        mainWindow->close();
    mainWindow.reset();
    // Clears the global only if it still points at this fixture's dialog, so another one's pointer
    // is kept.
    if (fLogin == loginDialog.get())
        fLogin = nullptr;
    loginDialog.reset();
    // Saves while the shop and its database object still exist; this covers only a shop made by
    // open().
    if (shopContext && shopContext->OptionsContainer)
        shopContext->OptionsContainer->Save();
    // The shop goes before the client it points to.
    shopContext.reset();
    client.reset();
}
