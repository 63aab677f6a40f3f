#pragma once

struct TBoothItem;

// What the booths window's opening does with a session row still open in SESSIONS.
enum class TOpenSessionFate
{
    TakeBack,        // the booth is in use for its customer: In use, polled, stopped as usual
    StopOwed,        // its stop was asked, or the service no longer lets the booth call (it was
                     // stopped, maybe by a stop whose answer was lost): the tile shows the stop
                     // owed and a click completes it with the session's own mark
    BoothNotFound,   // the service no longer lists the booth: "Booth not found, session deleted."
};

// A session may hold calls until a completed stop says it holds none, so the opening never
// deletes one for any other reason; only the stop's store deletes an empty one.
// ABooth: the item of the session's BOOTH_ID, or null when the service does not list it.
TOpenSessionFate OpenSessionFate(const TBoothItem* ABooth, bool AStopAsked);
