#pragma once

#include "support/ServiceSim.h"
#include "support/ShopFixture.h"

#include <QDialog>
#include <QList>
#include <QVariantMap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TfMain;
class TfRecalculateRates;

// A shop signed in to the simulator with an administrator logged in, the rate dialogs
// created as the program body creates them, and every modal dialog answered by the next
// scripted answer (Rejected once the script has run out). Rate groups and rates are
// written before start-up; afterwards the test reads the database through the program's
// own connection.
class RatesFixture : public ::testing::Test
{
protected:
    using Answer = std::function<int(QDialog&)>;

    explicit RatesFixture(const QStringList& simOptions = {});
    void SetUp() override;
    void TearDown() override;

    // Before start-up: the configured currency and exchange rate, a group, a rate.
    void Configure(const QString& currencyCode, double exchangeRate);
    void AddGroup(int id, const QString& name, double vat);
    void AddRate(int group, const QString& route, const QString& name, double purchasingEuro,
                 double purchasingLocal);

    TfMain& Start();
    // Rows of a select run in a fresh read of committed data.
    QList<QVariantMap> Rows(const QString& sql);
    int Count(const QString& sql);

    std::unique_ptr<ServiceSim> sim;
    ShopFixture shop;
    ui::MessageRecorder& boxes = shop.boxes;
    QList<Answer> answers;
    QStringList dialogsShown;   // object names of the dialogs shown, in order

    std::unique_ptr<TfRecalculateRates> recalculateRates;

private:
    QStringList FSimOptions;
    std::function<int(QDialog&)> FPreviousRunner;
};
