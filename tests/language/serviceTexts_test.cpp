// A service failure reaches the shop in its own language after the layer prefixes, which
// stay as they are: support searches for them.
#include "platform/ui/Translations.h"
#include "service/XMLRPC.h"
#include "service/XMLRPCError.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// What a failure of the client says, without a service to answer.
QString ServiceFailure(const std::function<void(TXMLRPC&)>& ARequest, const QString& AURL)
{
    TXMLRPC client(nullptr, AURL);
    try {
        ARequest(client);
    } catch (const EXMLRPCError& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

TEST(ServiceTexts, AFailureReadsInTheShopsLanguageAfterItsPrefixes)
{
    const auto credit = [](TXMLRPC& client) {
        double credit = 0, limit = 0;
        client.Credit(credit, limit);
    };
    const auto signIn = [](TXMLRPC& client) { client.Authorize(QStringLiteral("shop"), QStringLiteral("pw")); };
    struct Case
    {
        const char* language;
        std::function<void(TXMLRPC&)> request;
        const char* url;
        const char* failure;
    };
    const Case cases[] = {
        {"en", credit, "http://127.0.0.1:9/", "XMLRPC.Credit: XMLRPC.Transfer: not authorized"},
        {"bg", credit, "http://127.0.0.1:9/", "XMLRPC.Credit: XMLRPC.Transfer: няма вход в услугата"},
        {"ru", credit, "http://127.0.0.1:9/", "XMLRPC.Credit: XMLRPC.Transfer: нет входа в сервис"},
        {"ru", signIn, "", "XMLRPC.Authorize: XMLRPC.Transfer: недопустимый адрес сервиса"},
    };
    for (const Case& c : cases) {
        ui::Translations::install(QString::fromLatin1(c.language));
        EXPECT_EQ(ServiceFailure(c.request, QString::fromLatin1(c.url)), QString::fromUtf8(c.failure)) << c.language;
    }
    ui::Translations::install(QStringLiteral("en"));
}

}
