#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

// A fresh database to put rates groups and rates into, committed before the pricing reads
// them through the read transaction as the booths window does.
class RatesFixture : public ::testing::Test
{
protected:
    RatesFixture()
        : database(temp.openDatabase())
        , insertRate(*database, database->defaultUpdateTransaction())
    {
        insertRate.setSql(QStringLiteral(
            "insert into RATES (RATES_GROUP_ID, ROUTE, ROUTE_NAME, PURCHASING_PRICE_EURO, PURCHASING_PRICE_LOCAL,"
            " SELLING_PRICE_EURO, SELLING_PRICE_LOCAL, MARGIN_EURO, MARGIN_LOCAL, CONNECTION_FEE_EURO,"
            " CONNECTION_FEE_LOCAL, MARGIN_PERCENT) values (:GROUP_ID, :ROUTE, :ROUTE, 0, 0, :SELLING_EURO,"
            " :SELLING_LOCAL, 0, 0, :FEE_EURO, :FEE_LOCAL, 0)"));
    }

    // vat: a null QVariant leaves the group's VAT empty.
    void addGroup(int id, const QVariant& vat)
    {
        db::Query insert(*database, database->defaultUpdateTransaction());
        insert.setSql(QStringLiteral("insert into RATES_GROUPS (RATES_GROUP_ID, GROUP_NAME, VAT) values (:ID, 'g', :VAT)"));
        insert.setParam(QStringLiteral("ID"), id);
        insert.setParam(QStringLiteral("VAT"), vat);
        insert.exec();
        commit();
    }

    // Left uncommitted, so a caller adding thousands commits once.
    void addRate(int group, const QString& route, double sellingEuro, double feeEuro = 0, double sellingLocal = 0,
                 double feeLocal = 0)
    {
        insertRate.setParam(QStringLiteral("GROUP_ID"), group);
        insertRate.setParam(QStringLiteral("ROUTE"), route);
        insertRate.setParam(QStringLiteral("SELLING_EURO"), sellingEuro);
        insertRate.setParam(QStringLiteral("SELLING_LOCAL"), sellingLocal);
        insertRate.setParam(QStringLiteral("FEE_EURO"), feeEuro);
        insertRate.setParam(QStringLiteral("FEE_LOCAL"), feeLocal);
        insertRate.exec();
    }

    void commit() { database->defaultUpdateTransaction().commit(); }

    TempDatabase temp;
    std::unique_ptr<db::Database> database;
    db::Query insertRate;
};
