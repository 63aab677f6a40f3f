#pragma once

#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TfEditRate;
class TfEditRates;
class TfRates;
class TfRatesGroupAddEdit;
class TfRecalculateRates;
class TShop;

// A shop signed in to the simulator with an administrator logged in, the rate dialogs
// created as the program body creates them, and every modal dialog answered by the next
// scripted answer (Rejected once the script has run out). Rate groups and rates are
// written before the shop opens; afterwards the test reads the database through the
// shop's own connection.
class RatesFixture : public ::testing::Test
{
protected:
    using Answer = std::function<int(QDialog&)>;

    RatesFixture();
    ~RatesFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Before start-up: the configured currency and exchange rate, a group, a rate.
    void Configure(const QString& currencyCode, double exchangeRate);
    void AddGroup(int id, const QString& name, double vat);
    void AddRate(int group, const QString& route, const QString& name, double purchasingEuro,
                 double purchasingLocal);

    // Opens the shop's context as the administrator, signed in, with the rate dialogs.
    TShop& Start();
    // The rates window on the context, as the command opens it.
    TfRates& OpenRates();
    // Starts the program and opens the rates window through the main window's command.
    TfRates& OpenThroughCommand();
    // The rates of a group as stored, by route.
    QMap<QString, QVariantMap> StoredRates(int group);
    // Rows of a select run in a fresh read of committed data.
    QList<QVariantMap> Rows(const QString& sql);
    int Count(const QString& sql);

    QStringList simOptions;   // for the simulator SetUp starts
    std::unique_ptr<ServiceSim> sim;
    ShopFixture shop;
    ui::MessageRecorder& boxes = shop.boxes;
    QList<Answer> answers;
    QStringList dialogsShown;   // object names of the dialogs shown, in order

    std::unique_ptr<TfRecalculateRates> recalculateRates;
    std::unique_ptr<TfRatesGroupAddEdit> ratesGroupAddEdit;
    std::unique_ptr<TfEditRate> editRate;
    std::unique_ptr<TfEditRates> editRates;
    std::unique_ptr<TfRates> rates;

private:
    void CreateDialogs(TShop& AShop);
    QString FSetupSql;
    std::function<int(QDialog&)> FPreviousRunner;
};
