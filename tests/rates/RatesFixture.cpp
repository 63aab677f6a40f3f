/*
 * Prepares a shop with its database, a simulated service and the rate dialogs for tests of the
 * rates window. SetUp, Configure, AddGroup and AddRate collect SQL in FSetupSql; Start, which
 * OpenRates calls, or OpenThroughCommand runs it in one go, so rows have to be asked for before
 * that. Modal dialogs go to a runner that signs in as root and plays the queued answers. Rows,
 * StoredRates and Count read back what was committed.
 */
#include "tests/rates/RatesFixture.h"

#include "app/main.h"
#include "operators/passwordDigest.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/ModalDialogs.h"
#include "rates/RecalculateRates.h"
#include "rates/editRate.h"
#include "rates/editRates.h"
#include "rates/rates.h"
#include "rates/ratesGroupAddEdit.h"
#include "shop/shop.h"

#include <QDialog>
#include <QLineEdit>

RatesFixture::RatesFixture() = default;

RatesFixture::~RatesFixture() = default;

void RatesFixture::SetUp()
{
    sim = std::make_unique<ServiceSim>(simOptions);
    // One isql run at start-up for every row the test asks for: each run costs a second.
    shop.writeSettings(QStringLiteral("[config]\nrpcurl=%1\n").arg(sim->url()).toUtf8());
    // The digest of pw belongs to the operator that the runner below signs in. Single quotes in
    // the service password are doubled for the SQL literal: a'b is written a''b.
    FSetupSql = QStringLiteral(
                    "insert into OPERATORS (OPERATOR_ID, USERNAME, USERPASS, FIRSTNAME, LASTNAME, IS_ADMIN) "
                    "values (gen_id(GEN_OPERATOR_ID, 1), 'root', '%1', 'Root', 'Admin', 1);"
                    "update or insert into CONFIG (config_key, config_value) values ('username', '%2') matching (config_key);"
                    "update or insert into CONFIG (config_key, config_value) values ('password', '%3') matching (config_key);")
                    .arg(PasswordDigest("pw"), sim->login, QString(sim->password).replace("'", "''"));
    // Signing in is handled apart and leaves no trace in dialogsShown. Another dialog is recorded
    // and takes the next function in answers, in order; with none left it is rejected, as if
    // cancelled.
    FPreviousRunner = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
        if (SignInWith(dialog, "root", "pw"))
            return int(QDialog::Accepted);
        dialogsShown.append(dialog.objectName());
        return answers.isEmpty() ? int(QDialog::Rejected) : answers.takeFirst()(dialog);
    });
}

void RatesFixture::TearDown()
{
    rates.reset();
    shop.stop();
    // The runner set in SetUp holds this fixture, so the previous one has to be back before the
    // fixture is gone.
    ui::ModalDialogs::setRunner(std::move(FPreviousRunner));
    fRecalculateRates = nullptr;
    fRatesGroupAddEdit = nullptr;
    fEditRate = nullptr;
    fEditRates = nullptr;
    recalculateRates.reset();
    ratesGroupAddEdit.reset();
    editRate.reset();
    editRates.reset();
}

// Seventeen significant digits bring a double back unchanged from its text: 0.1 is written
// 0.10000000000000001. Called twice, the later values replace the earlier ones.
void RatesFixture::Configure(const QString& currencyCode, double exchangeRate)
{
    FSetupSql += QStringLiteral(
        "update or insert into CONFIG (config_key, config_value) values ('currency_code', '%1') matching (config_key);"
        "update or insert into CONFIG (config_key, config_value) values ('exchange_rate', '%2') matching (config_key);")
            .arg(currencyCode)
            .arg(exchangeRate, 0, 'g', 17);
}

// Also moves the generator to this id, so that the next number drawn from it is free: after group
// 2 it is 3. Add groups in rising order, as the last call decides.
void RatesFixture::AddGroup(int id, const QString& name, double vat)
{
    FSetupSql += QStringLiteral("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (%1, '%2', %3);"
                                "set generator GEN_RATES_GROUP_ID to %1;")
                             .arg(id)
                             .arg(name)
                             .arg(vat, 0, 'g', 17);
}

// The selling prices equal the purchasing ones, as %4 and %5 stand twice in the statement, which
// agrees with the margins of 0.
void RatesFixture::AddRate(int group, const QString& route, const QString& name, double purchasingEuro,
                           double purchasingLocal)
{
    FSetupSql += (
        QStringLiteral("insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                       " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
                       " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (%1, '%2', '%3', %4, %5, %4, %5, 0, 0, 0, 0, 0);")
            .arg(group)
            .arg(route, name)
            .arg(purchasingEuro, 0, 'g', 17)
            .arg(purchasingLocal, 0, 'g', 17));
}

TShop& RatesFixture::Start()
{
    shop.database().isql(FSetupSql + QStringLiteral("commit;"));
    CreateDialogs(shop.open(QStringLiteral("root"), true));
    return *shop.context();
}

TfRates& RatesFixture::OpenRates()
{
    rates = std::make_unique<TfRates>(Start());
    if (!rates->Opened())
        throw std::runtime_error("the rates window did not open: " + boxes.texts().join("; ").toStdString());
    ui::WindowRegistry::add(rates.get());
    rates->show();
    return *rates;
}

// Goes the way a user does, through the main window's command, which leaves the new window in the
// global fRates. The boxes of the start-up are dropped so that a test sees those of the command.
TfRates& RatesFixture::OpenThroughCommand()
{
    shop.database().isql(FSetupSql + QStringLiteral("commit;"));
    TfMain& main = shop.start();
    EXPECT_TRUE(main.Started()) << boxes.texts().join("; ").toStdString();
    CreateDialogs(main.Shop());
    boxes.boxes.clear();
    main.aDialnookAdminRates->trigger();
    if (!fRates)
        throw std::runtime_error("the rates window did not open: " + boxes.texts().join("; ").toStdString());
    return *fRates;
}

// The rate dialogs, as the program body creates them beside the main window.
void RatesFixture::CreateDialogs(TShop& AShop)
{
    recalculateRates = std::make_unique<TfRecalculateRates>(AShop);
    fRecalculateRates = recalculateRates.get();
    ratesGroupAddEdit = std::make_unique<TfRatesGroupAddEdit>(AShop);
    fRatesGroupAddEdit = ratesGroupAddEdit.get();
    editRate = std::make_unique<TfEditRate>(AShop);
    fEditRate = editRate.get();
    ui::WindowRegistry::add(fEditRate);
    editRates = std::make_unique<TfEditRates>(AShop);
    fEditRates = editRates.get();
}

QMap<QString, QVariantMap> RatesFixture::StoredRates(int group)
{
    QMap<QString, QVariantMap> rates;
    for (const QVariantMap& row : Rows(QStringLiteral("select * from RATES where RATES_GROUP_ID = %1").arg(group)))
        rates.insert(row.value("ROUTE").toString(), row);
    return rates;
}

QList<QVariantMap> RatesFixture::Rows(const QString& sql)
{
    db::Transaction read(shop.context()->dbDialnook, db::Transaction::ReadCommitted);
    db::Query query(shop.context()->dbDialnook, read);
    query.setSql(sql);
    query.exec();
    QList<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        // Upper-case keys let tests look fields up by one spelling, whatever the case in the
        // query.
        for (const QString& field : query.fieldNames())
            row.insert(field.toUpper(), query.value(field));
        rows.append(row);
    }
    query.close();
    read.commit();
    return rows;
}

// Takes one value from one row, as select count(*) gives. The query must return a row, since first
// needs a map that is not empty; with several columns it would take the alphabetically first.
int RatesFixture::Count(const QString& sql)
{
    return Rows(sql).value(0).first().toInt();
}
