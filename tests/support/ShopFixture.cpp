#include "support/ShopFixture.h"

#include "app/login.h"
#include "app/main.h"
#include "app/tools.h"
#include "support/ServiceSim.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

ShopFixture::ShopFixture()
{
    writeSettings("[config]\nrpcurl=http://127.0.0.1:9/rpc\n");
}

ShopFixture::~ShopFixture()
{
    stop();
}

QString ShopFixture::executablePath() const
{
    const QFileInfo database(db.path());
    return database.absolutePath() + QLatin1Char('/') + database.completeBaseName();
}

QString ShopFixture::file(const QString& extension) const
{
    return executablePath() + extension;
}

void ShopFixture::writeSettings(const QByteArray& text)
{
    QFile settings(file(QStringLiteral(".ini")));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) || settings.write(text) != text.size())
        throw std::runtime_error("cannot write the test settings file");
}

void ShopFixture::connectService(const ServiceSim& sim)
{
    writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(sim.url()).toUtf8());
    db.isql(QStringLiteral("update or insert into CONFIG (config_key, config_value) values ('username', '%1') matching (config_key);"
                           "update or insert into CONFIG (config_key, config_value) values ('password', '%2') matching (config_key);"
                           "commit;")
                .arg(QString(sim.login).replace("'", "''"), QString(sim.password).replace("'", "''")));
}

void ShopFixture::addOperator(const QString& username, const QString& password, bool isAdmin,
                              const QString& firstName, const QString& lastName)
{
    auto quoted = [](const QString& text) { return QLatin1Char('\'') + QString(text).replace("'", "''") + QLatin1Char('\''); };
    db.isql(QStringLiteral("insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) "
                           "values (gen_id(GEN_OPERATOR_ID, 1), %1, %2, %3, %4, %5); commit;")
                .arg(quoted(username), quoted(PasswordDigest(password)), quoted(firstName), quoted(lastName))
                .arg(isAdmin ? 1 : 0));
}

TfMain& ShopFixture::start()
{
    loginDialog = std::make_unique<TfLogin>();
    fLogin = loginDialog.get();
    mainWindow = std::make_unique<TfMain>(executablePath());
    mainWindow->show();
    // Start-up runs as one posted call; a step that ends the program posts the close.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    return *mainWindow;
}

void ShopFixture::stop()
{
    if (mainWindow && mainWindow->isVisible())
        mainWindow->close();
    mainWindow.reset();
    if (fLogin == loginDialog.get())
        fLogin = nullptr;
    loginDialog.reset();
}
