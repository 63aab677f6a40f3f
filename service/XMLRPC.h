#pragma once

#include "service/BoothsList.h"
#include "service/BoothsStatesList.h"
#include "service/CallsList.h"
#include "service/FormPost.h"
#include "service/RatesList.h"
#include "service/ReplyDocument.h"

#include <QObject>
#include <QString>
#include <functional>

class TRequestProgress;

// The program's only client of the telephony service: one form POST per action, an XML
// reply under "response" whose "status" must be exactly "0". One request at a time; the
// caller waits in a local event loop and a second request meanwhile is refused as busy.
// Every failure is an EXMLRPCError whose message starts with the operation's prefix.
// Account and booth passwords travel in bodies and replies only: never logged or echoed.
class TXMLRPC : public QObject
{
public:
    TXMLRPC(QObject* AOwner, const QString& AURL);

    QString URL;   // read at each request, so the options dialog may change it any time

    bool Busy() const { return FBusy; }
    bool Authorized() const { return FAuthorized; }
    QString SessionID() const { return FSessionID; }

    // The progress window (or nothing); not owned.
    void SetProgress(TRequestProgress* AProgress) { FProgress = AProgress; }
    // A request without progress for this long fails; 30 s unless a test says otherwise.
    void SetStallLimit(int AMilliseconds) { FPost.SetStallLimit(AMilliseconds); }
    // A request not complete this long after it was sent fails, however it trickles: the
    // longest a window closing after a request in flight waits. 120 s unless a test says
    // otherwise.
    void SetDeadline(int AMilliseconds) { FPost.SetDeadline(AMilliseconds); }
    // A reply larger than this fails as malformed, without being held whole;
    // TFormPost::DefaultReplyLimit unless a test says otherwise.
    void SetReplyLimit(qint64 ABytes) { FPost.SetReplyLimit(ABytes); }
    // Where times take the time-zone bias from; GetTimeZoneBias unless a test says otherwise.
    void SetTimeZoneBiasSource(std::function<int()> ASource) { FTimeZoneBias = std::move(ASource); }
    // The bias the replies' times are taken with now.
    int TimeZoneBias() const { return FTimeZoneBias(); }
    // Seconds the service's clock is ahead of this PC's (negative when behind), as the last
    // reply that carried a service time (a start's or a stop's) showed it; 0 before one.
    qint64 ServiceClockAhead() const { return FServiceClockAhead; }
    // The service's time at an instant of this PC's clock.
    QDateTime ServiceTimeOf(const QDateTime& APcInstant) const { return APcInstant.addSecs(FServiceClockAhead); }

    void Transfer(const QString& AAction, const QString& AData);
    QString GetXPath(const QString& APath) const;
    int GetXPathCount(const QString& APath) const;   // child elements of the selected element

    void Authorize(const QString& ALogin, const QString& APassword);
    void Credit(double& ACredit, double& ACreditLimit);
    void GetRates(TRatesList& AList);
    double GetExchangeRate(const QString& ACode);

    void GetBooths(TBoothsItemsList& AList);
    // AIDs: "id[]=7&id[]=9", built by the caller. Sent IdsPerRequest ids a request, in order;
    // the first batch that fails ends it, the batches before it stay done.
    void BoothsInit(const QString& AIDs, bool ACanCall);
    // A plain web server takes a form of a few kilobytes and a few hundred fields: 8,192
    // bytes in cpp-httplib (the simulator's), 1,000 fields in PHP (further ones are dropped
    // without a word). 250 ids of at most 17 bytes each ("id[]=-2147483648&") are 4,250 bytes
    // with room left for the session and the flag.
    static constexpr qsizetype IdsPerRequest = 250;
    void BoothStart(TBoothItem& AItem);
    void BoothStop(TBoothItem& AItem, TCallsList& AList);
    void BoothsStates(TBoothsStatesList& AList);

private:
    template <typename Steps>
    void Guarded(const char* AOperation, Steps&& ASteps);
    void TransferChecked(const char* AOperation, const QString& AAction, const QString& AData);
    QString SessionField() const;
    void Stage(int AStage);
    void NoteServiceTime(const QDateTime& AServiceTime);

    TFormPost FPost;
    TReplyDocument FDocument;
    TRequestProgress* FProgress = nullptr;
    std::function<int()> FTimeZoneBias;
    QString FSessionID;
    qint64 FSentAt = 0;      // ms since the epoch on this PC's clock: the last request sent
    qint64 FArrivedAt = 0;   // and its reply arrived
    qint64 FServiceClockAhead = 0;
    bool FBusy = false;
    bool FAuthorized = false;
};
