#pragma once

#include "service/XMLRPC.h"
#include "support/FailureOf.h"
#include "support/QtPrinters.h"
#include "support/RecordingServer.h"

#include <gtest/gtest.h>

// A client signed in to a recording server: the sign-in is request 0, so each test's
// own requests start at index 1.
class ClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.enqueue(QByteArray("<response><status>0</status><session_id>S 1&amp;2</session_id></response>"));
        client.Authorize(QStringLiteral("shop"), QStringLiteral("secret"));
    }

    RecordingServer server;
    TXMLRPC client{nullptr, server.url()};
};
