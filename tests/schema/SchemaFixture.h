/*
 * Gives each test a database of its own and short helpers to change and read it. run() commits
 * each statement by itself in the update transaction. rows() and value() read in the default
 * transaction and leave it open.
 */
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "support/TempDatabase.h"

#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A fresh database opened through the program's own layer, with the two
// statements the schema tests need: run a change and commit it, read rows.
class SchemaFixture : public ::testing::Test
{
protected:
    SchemaFixture()
        : database(temp.openDatabase())
    {
    }

    static void bind(db::Query& query, const QString& sql, const QVariantMap& params)
    {
        query.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            query.setParam(it.key(), it.value());
    }

    void run(const QString& sql, const QVariantMap& params = {})
    {
        db::Query query(*database, database->defaultUpdateTransaction());
        bind(query, sql, params);
        try {
            query.exec();
        } catch (...) {
            // Without the rollback the failed statement's transaction would still be open at the
            // next run(); the rethrow lets a test check the error.
            database->defaultUpdateTransaction().rollback();
            throw;
        }
        database->defaultUpdateTransaction().commit();
    }

    QList<QVariantMap> rows(const QString& select, const QVariantMap& params = {})
    {
        db::Query query(*database, database->defaultTransaction());
        bind(query, select, params);
        query.exec();
        QList<QVariantMap> result;
        while (query.next()) {
            QVariantMap row;
            for (const QString& name : query.fieldNames())
                row.insert(name, query.value(name));
            result << row;
        }
        return result;
    }

    QVariant value(const QString& select, const QVariantMap& params = {})
    {
        // The select must return a row, because first() needs a non-empty map. With several
        // columns it gives the alphabetically first name, not the first one selected.
        return rows(select, params).value(0).first();
    }

    // Declared before database, so it is built first and destroyed last.
    TempDatabase temp;
    std::unique_ptr<db::Database> database;
};
