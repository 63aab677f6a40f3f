#pragma once

#include "platform/db/Database.h"
#include "support/FirebirdServer.h"
#include "support/TempDatabase.h"

#include <memory>

// The one private server of this test program, started before the first test and
// stopped after the last.
FirebirdServer& privateServer();

// A connection through the private server to a database file of the tests.
std::unique_ptr<db::Database> connectThroughServer(const TempDatabase& database);
