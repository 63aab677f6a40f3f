#include "tests/rates/RatesFixture.h"

#include "app/login.h"
#include "app/main.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ModalDialogs.h"
#include "rates/RecalculateRates.h"

#include <QLineEdit>

RatesFixture::RatesFixture(const QStringList& simOptions) : FSimOptions(simOptions) {}

void RatesFixture::SetUp()
{
    sim = std::make_unique<ServiceSim>(FSimOptions);
    shop.addOperator("root", "pw", true, "Root", "Admin");
    shop.connectService(*sim);
    recalculateRates = std::make_unique<TfRecalculateRates>();
    fRecalculateRates = recalculateRates.get();
    FPreviousRunner = ui::ModalDialogs::setRunner([this](QDialog& dialog) {
        if (auto* login = dynamic_cast<TfLogin*>(&dialog)) {
            login->edUsername->setText("root");
            login->edPassword->setText("pw");
            return int(QDialog::Accepted);
        }
        dialogsShown.append(dialog.objectName());
        return answers.isEmpty() ? int(QDialog::Rejected) : answers.takeFirst()(dialog);
    });
}

void RatesFixture::TearDown()
{
    shop.stop();
    ui::ModalDialogs::setRunner(std::move(FPreviousRunner));
    fRecalculateRates = nullptr;
    recalculateRates.reset();
}

void RatesFixture::Configure(const QString& currencyCode, double exchangeRate)
{
    shop.database().isql(
        QStringLiteral("update or insert into CONFIG (config_key, config_value) values ('currency_code', '%1') "
                       "matching (config_key);"
                       "update or insert into CONFIG (config_key, config_value) values ('exchange_rate', '%2') "
                       "matching (config_key); commit;")
            .arg(currencyCode)
            .arg(exchangeRate, 0, 'g', 17));
}

void RatesFixture::AddGroup(int id, const QString& name, double vat)
{
    shop.database().isql(QStringLiteral("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (%1, '%2', %3);"
                                        "set generator GEN_RATES_GROUP_ID to %1; commit;")
                             .arg(id)
                             .arg(name)
                             .arg(vat, 0, 'g', 17));
}

void RatesFixture::AddRate(int group, const QString& route, const QString& name, double purchasingEuro,
                           double purchasingLocal)
{
    shop.database().isql(
        QStringLiteral("insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
                       " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
                       " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (%1, '%2', '%3', %4, %5, %4, %5, 0, 0, 0, 0, 0);"
                       " commit;")
            .arg(group)
            .arg(route, name)
            .arg(purchasingEuro, 0, 'g', 17)
            .arg(purchasingLocal, 0, 'g', 17));
}

TfMain& RatesFixture::Start()
{
    TfMain& main = shop.start();
    EXPECT_TRUE(main.Started()) << boxes.texts().join("; ").toStdString();
    boxes.boxes.clear();
    return main;
}

QList<QVariantMap> RatesFixture::Rows(const QString& sql)
{
    db::Transaction read(shop.main()->dbDialnook, {"read", "nowait", "read_committed", "rec_version"});
    db::Query query(shop.main()->dbDialnook, read);
    query.setSql(sql);
    query.exec();
    QList<QVariantMap> rows;
    while (query.next()) {
        QVariantMap row;
        for (const QString& field : query.fieldNames())
            row.insert(field.toUpper(), query.value(field));
        rows.append(row);
    }
    query.close();
    read.commit();
    return rows;
}

int RatesFixture::Count(const QString& sql)
{
    return Rows(sql).value(0).first().toInt();
}
