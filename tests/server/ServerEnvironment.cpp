/*
 * Ties a single Firebird server to a global GoogleTest environment and opens database connections
 * through it.
 */
#include "ServerEnvironment.h"

#include <gtest/gtest.h>

namespace {

class ServerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { server = std::make_unique<FirebirdServer>(); }
    void TearDown() override { server.reset(); }
    std::unique_ptr<FirebirdServer> server;
};

// Registration happens during static initialisation, ahead of the test run. GoogleTest takes
// ownership of the environment, so nothing here deletes it.
ServerEnvironment* const environment =
    static_cast<ServerEnvironment*>(::testing::AddGlobalTestEnvironment(new ServerEnvironment));

} // namespace

FirebirdServer& privateServer()
{
    // The pointer is set only between SetUp and TearDown, so static initialisers must not call
    // this.
    return *environment->server;
}

std::unique_ptr<db::Database> connectThroughServer(const TempDatabase& database)
{
    auto connection = std::make_unique<db::Database>();
    connection->setDatabaseName(privateServer().databaseName(database.path()));
    connection->setUserName(FirebirdServer::user());
    connection->setPassword(privateServer().password());
    connection->open();
    return connection;
}
