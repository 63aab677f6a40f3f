#pragma once

#include "platform/db/Database.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

// A fresh database from the schema, attached for the test.
class OpenDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.setDatabaseName(temp.path());
        db.setUserName(TempDatabase::user());
        db.setPassword(TempDatabase::password());
        db.open();
    }

    TempDatabase temp;
    db::Database db;
};
