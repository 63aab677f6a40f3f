/*
 * Covers how a booth's stop is remembered and what becomes of a session found open when the window
 * opens. The first test writes the STOP_ASKED mark through RecordStopAsked and reads it back from
 * the database. The second feeds such a mark, together with the service's view of the booth, to
 * OpenSessionFate, which needs no database.
 */
#include "booths/openSessionFate.h"
#include "booths/stopAsked.h"
#include "schema/SchemaFixture.h"
#include "service/BoothsList.h"

namespace {

class StopAsked : public SchemaFixture
{
protected:
    StopAsked()
    {
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, STOP_DATE, BOOTH_NUM)"
            " values (4, 1, 101, 3, '2024-03-05 13:00:00', '2024-03-05 13:30:00', 'booth01')");
        // STOP_DATE is left out and so stays null, which is what makes session 5 open and session
        // 4 closed.
        run("insert into SESSIONS (SESSION_ID, OPERATOR_ID, BOOTH_ID, LAST_CDR_ID, START_DATE, BOOTH_NUM)"
            " values (5, 1, 101, 7, '2024-03-05 14:00:00', 'booth01')");
    }

    int Asked(int session) { return value("select STOP_ASKED from SESSIONS where SESSION_ID = :S", {{"S", session}}).toInt(); }
};

} // namespace

TEST_F(StopAsked, IsCommittedOnAnOpenSessionOnly)
{
    EXPECT_EQ(Asked(5), 0) << "a new session's stop is not asked";
    // The shared update transaction is left open, as another window's edit would leave it.
    db::Query pending(*database, database->defaultUpdateTransaction());
    // The pending edit touches session 4, not 5, so it holds no lock on the row that
    // RecordStopAsked has to update.
    pending.setSql("update SESSIONS set BOOTH_NUM = 'booth01' where SESSION_ID = 4");
    pending.exec();
    EXPECT_TRUE(RecordStopAsked(*database, 5));
    // If the mark had been written in the shared transaction, this rollback would undo it. It also
    // frees session 4's row for the attempt on it below.
    database->defaultUpdateTransaction().rollback();
    EXPECT_EQ(Asked(5), 1) << "committed on its own, whatever the shared transaction does";
    EXPECT_FALSE(RecordStopAsked(*database, 4)) << "a closed session";
    EXPECT_FALSE(RecordStopAsked(*database, 99)) << "no such session";
    EXPECT_EQ(Asked(4), 0);
}

TEST(OpenSessionFate, NoSessionThatMayHoldCallsIsDeletedAtTheOpening)
{
    TBoothItem canCall;
    canCall.CanCall = true;
    TBoothItem stopped;   // the service no longer lets it call: stopped, maybe by a lost stop
    TBoothItem disabled;
    disabled.CanCall = true;
    disabled.Disabled = true;
    // The rows fix the precedence: an unlisted booth (null) wins over a stop asked, and a stop
    // asked wins over CanCall. TakeBack needs a booth that can call and no stop asked; Disabled
    // changes nothing.
    const struct
    {
        const char* name;
        const TBoothItem* booth;
        bool stopAsked;
        TOpenSessionFate fate;
    } cases[] = {
        {"in use for its customer", &canCall, false, TOpenSessionFate::TakeBack},
        {"disabled, still allowed to call", &disabled, false, TOpenSessionFate::TakeBack},
        {"stop asked, answer lost, booth stopped", &stopped, true, TOpenSessionFate::StopOwed},
        {"stop asked, the service never got it", &canCall, true, TOpenSessionFate::StopOwed},
        {"booth stopped, no stop asked here", &stopped, false, TOpenSessionFate::StopOwed},
        {"booth no longer listed", nullptr, false, TOpenSessionFate::BoothNotFound},
        {"booth no longer listed, stop asked", nullptr, true, TOpenSessionFate::BoothNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenSessionFate(c.booth, c.stopAsked), c.fate) << c.name;
}
