#include "ServerEnvironment.h"

#include "history/InvoiceSession.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QSet>
#include <gtest/gtest.h>

// Two counters print invoices of the same shop at once: a number is never given twice,
// and a session printed at both counters keeps the number the first one gave it.
TEST(InvoiceNumbers, AreUniqueAcrossTwoCounters)
{
    TempDatabase database;
    const auto first = connectThroughServer(database);
    const auto second = connectThroughServer(database);
    {
        db::Query insert(*first, first->defaultUpdateTransaction());
        for (int session = 1; session <= 20; ++session) {
            insert.setSql(QStringLiteral("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
                                         " values (%1, 0, 1, 0, current_timestamp, 'booth01')").arg(session));
            insert.exec();
        }
        first->defaultUpdateTransaction().commit();
    }
    QSet<qint64> numbers;
    for (int session = 1; session <= 20; ++session) {
        db::Database& counter = session % 2 ? *first : *second;
        const TInvoiceSession invoice = InvoiceSessionOf(counter, session);
        EXPECT_FALSE(invoice.Copy) << session;
        EXPECT_EQ(invoice.BoothNum, "booth01");
        numbers.insert(invoice.InvoiceNo);
        const TInvoiceSession reprint = InvoiceSessionOf(session % 2 ? *second : *first, session);
        EXPECT_TRUE(reprint.Copy) << session;
        EXPECT_EQ(reprint.InvoiceNo, invoice.InvoiceNo) << session;
    }
    EXPECT_EQ(numbers.size(), 20);
    EXPECT_FALSE(numbers.contains(0));
}
