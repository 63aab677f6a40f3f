#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class TCreditAhead;

// The booths window's line on how long the provider's credit lasts at the last hour's
// rate, as seen at ANow: a time of day today, a day and a time later in the week, empty
// while the hour has spent nothing. "About": the time is rounded down to five minutes.
QString CreditAheadText(const TCreditAhead& ACredit, const QDateTime& ANow);
