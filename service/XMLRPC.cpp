/*
 * Runs each service operation as one blocking form POST and copies the fields of its XML reply
 * into the caller's variables and lists. An operation works inside Guarded and calls
 * TransferChecked, which lets Transfer post and parse and then checks the status; the values are
 * then read by path from FDocument. That document holds only the latest reply, so it must be read
 * before the next Transfer. Authorize has to succeed first, because it stores the session id the
 * other operations send. Events keep running while a request waits, and FBusy turns away a second
 * request started from them.
 */
#include "service/XMLRPC.h"

#include "service/ReplyValues.h"
#include "service/RequestProgress.h"
#include "service/XMLRPCError.h"
#include "service/decimalText.h"
#include "service/timeZone.h"

#include <QCoreApplication>
#include <QHash>
#include <QUrl>
#include <charconv>

using namespace ReplyValues;

namespace {

QString Encoded(const QString& value)
{
    // Without the encoding an "&" in a password would start a new field: "a&b" goes out as
    // "a%26b". The encoded form is plain ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The paths of a list's entries and their fields ("/response/rates/[7]/route"), built in
// one buffer reused from field to field: a price list of 50,000 routes reads 150,000 of them.
class TEntryPath
{
public:
    // FListLength is taken from the finished FPath, which works because FPath is declared first;
    // keep the members in that order.
    explicit TEntryPath(const QString& AList) : FPath(AList + QStringLiteral("/[")), FListLength(FPath.size()) {}

    // Must be called before the first Field of an entry, since it sets the length Field cuts back
    // to.
    void Entry(int ANumber)
    {
        // The longest int, "-2147483648", takes 11 characters.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, ANumber).ptr;
        // For "/response/rates/[" the kept length is 17; entry 7 makes it "/response/rates/[7]",
        // 19 long, and each field is appended after those 19.
        FPath.truncate(FListLength);
        FPath += QLatin1String(digits, end);
        FPath += QLatin1Char(']');
        FEntryLength = FPath.size();
    }

    // Returns the shared buffer itself: the text changes with the next Field or Entry, so use it
    // at once or copy it.
    const QString& Field(QLatin1String AName)
    {
        FPath.truncate(FEntryLength);
        FPath += QLatin1Char('/');
        FPath += AName;
        return FPath;
    }

private:
    QString FPath;
    qsizetype FListLength = 0;
    qsizetype FEntryLength = 0;
};

} // namespace

// The bias function is stored, not its result, so each reply is converted with the bias in force
// when it is read.
TXMLRPC::TXMLRPC(QObject* AOwner, const QString& AURL)
    : QObject(AOwner), URL(AURL), FPost(this), FTimeZoneBias(GetTimeZoneBias)
{
}

void TXMLRPC::Stage(int AStage)
{
    // The progress display is optional; requests work the same without one.
    if (FProgress)
        FProgress->SetStage(AStage);
}

// A failure's layer prefixes ("XMLRPC.Transfer: ") stay as they are in every language:
// support searches for them. The words after them are the shop's, in its language.
void TXMLRPC::Transfer(const QString& AAction, const QString& AData)
{
    // Both refusals come before any member changes, so a call made from an event during a running
    // request leaves that request undisturbed.
    if (!FAuthorized && AAction != QLatin1String("auth"))
        throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + QCoreApplication::translate("TXMLRPC", "not authorized"));
    if (FBusy)
        throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + QCoreApplication::translate("TXMLRPC", "Busy."));

    if (FProgress)
        FProgress->StartShowTimer();
    // Set before Post, whose event loop can deliver clicks and timers that call back into this
    // class.
    FBusy = true;
    FDocument.Reset();
    // The action comes first, then fields already encoded by the caller, as in
    // "a=rates&session_id=...".
    QByteArray body = "a=" + AAction.toUtf8();
    if (!AData.isEmpty())
        body += '&' + AData.toUtf8();

    Stage(0);
    // The two clock readings enclose nothing but the POST, because NoteServiceTime takes their
    // middle as the moment of the service's time.
    FSentAt = QDateTime::currentMSecsSinceEpoch();
    // Post itself reports stages 1 and 2 through the callback; 0, 3 and 4 are reported here.
    const TFormPost::Result reply = FPost.Post(QUrl(URL), body, [this](int stage) { Stage(stage); });
    FArrivedAt = QDateTime::currentMSecsSinceEpoch();
    Stage(3);
    QString failure = reply.Failure;
    // After a failed POST whatever came (an error page, nothing) is not parsed: the
    // parser's complaint about it would hide the real reason.
    if (failure.isEmpty()) {
        try {
            FDocument.Load(reply.Body);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    // The last stage and the hiding happen on failure too, so the indicator does not stay up
    // behind an error.
    Stage(4);
    if (FProgress)
        FProgress->HideIndicator();
    // Cleared before anything is thrown or Disconnected is called; otherwise later requests would
    // be refused as busy.
    FBusy = false;

    if (failure.isEmpty())
        return;
    FDocument.Reset();
    // A lost connection is reported to the display in addition to the exception, which the caller
    // gets in either case.
    if (reply.ConnectionLost && FProgress)
        FProgress->Disconnected(reply.ErrorCode, reply.ErrorText);
    throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + failure);
}

QString TXMLRPC::GetXPath(const QString& APath) const
{
    // The reader's message names only the step that failed; the full path is added here to show
    // which value was wanted.
    try {
        return FDocument.Text(APath);
    } catch (const std::exception& e) {
        throw EXMLRPCError(QStringLiteral("XMLRPC.GetXPath('") + APath + QStringLiteral("'): ") + QString::fromUtf8(e.what()));
    }
}

// Fails with the same "XMLRPC.GetXPath" prefix as a text read. A list element without children
// gives 0, a missing one throws.
int TXMLRPC::GetXPathCount(const QString& APath) const
{
    try {
        return FDocument.ChildCount(APath);
    } catch (const std::exception& e) {
        throw EXMLRPCError(QStringLiteral("XMLRPC.GetXPath('") + APath + QStringLiteral("'): ") + QString::fromUtf8(e.what()));
    }
}

// The service wrote its time between the request's sending and its reply's arrival: the
// middle of the two is where this PC's clock stood meanwhile. Its whole second stood for
// anything up to the next one: its middle is compared.
void TXMLRPC::NoteServiceTime(const QDateTime& AServiceTime)
{
    // Sent at 1000 and arrived at 1400 gives 1200.
    const qint64 middle = FSentAt + (FArrivedAt - FSentAt) / 2;
    // A service time of 5000 ms against a middle of 1200 gives (5000 + 500 - 1200) / 1000 = 4.3,
    // stored as 4. A positive result means the service's clock is ahead of this PC's.
    FServiceClockAhead = qRound64(double(AServiceTime.toMSecsSinceEpoch() + 500 - middle) / 1000);
}

// Runs the steps at once and turns a standard exception from them into an EXMLRPCError that names
// the operation. Prefixes stack from the outside in, as in "XMLRPC.GetRates: XMLRPC.Transfer:
// Busy.", while a message that already starts with this operation's prefix passes unchanged.
template <typename Steps>
void TXMLRPC::Guarded(const char* AOperation, Steps&& ASteps)
{
    try {
        ASteps();
    } catch (const std::exception& e) {
        // The status check already names the operation: a second prefix would only repeat it.
        const QString prefix = QStringLiteral("XMLRPC.%1: ").arg(QLatin1String(AOperation));
        const QString message = QString::fromUtf8(e.what());
        throw EXMLRPCError(message.startsWith(prefix) ? message : prefix + message);
    }
}

void TXMLRPC::TransferChecked(const char* AOperation, const QString& AAction, const QString& AData)
{
    Transfer(AAction, AData);
    // The status is compared as text, so "00" is refused as well; a reply without a status element
    // throws from GetXPath.
    if (GetXPath(QStringLiteral("/response/status")) != QLatin1String("0"))
        throw EXMLRPCError(QStringLiteral("XMLRPC.%1: ").arg(QLatin1String(AOperation)) + QCoreApplication::translate("TXMLRPC", "response not ok"));
}

QString TXMLRPC::SessionField() const
{
    return QStringLiteral("session_id=") + Encoded(FSessionID);
}

// Both members change only after the status and the session id have been read. A failed first
// login therefore leaves the client unauthorized, and a failed repeat keeps the earlier session.
void TXMLRPC::Authorize(const QString& ALogin, const QString& APassword)
{
    Guarded("Authorize", [&] {
        TransferChecked("Authorize", QStringLiteral("auth"),
                        QStringLiteral("login=") + Encoded(ALogin) + QStringLiteral("&password=") + Encoded(APassword));
        FSessionID = GetXPath(QStringLiteral("/response/session_id"));
        FAuthorized = true;
    });
}

void TXMLRPC::Credit(double& ACredit, double& ACreditLimit)
{
    Guarded("Credit", [&] {
        TransferChecked("Credit", QStringLiteral("credit"), SessionField());
        // Written before the limit is read, so ACredit may already hold the new value when a bad
        // limit throws.
        ACredit = DotStrToFloat(GetXPath(QStringLiteral("/response/credit")));
        ACreditLimit = DotStrToFloat(GetXPath(QStringLiteral("/response/creditlimit")));
    });
}

void TXMLRPC::GetRates(TRatesList& AList)
{
    Guarded("GetRates", [&] {
        TransferChecked("GetRates", QStringLiteral("rates"), SessionField());
        // Cleared only once the service has accepted the request: a failed request leaves the
        // caller's old list intact, whereas a bad entry further down leaves the list filled up to
        // and including that entry.
        AList.Clear();
        const QString list = QStringLiteral("/response/rates");
        const int count = GetXPathCount(list);
        TEntryPath path(list);
        AList.Reserve(count);
        // Path entries count from 1 and list items from 0, so the item comes from the index Add
        // returns and not from n.
        for (int n = 1; n <= count; ++n) {
            TRateItem& item = *AList.Items(AList.Add());
            path.Entry(n);
            item.Route = GetXPath(path.Field(QLatin1String("route")));
            item.Name = GetXPath(path.Field(QLatin1String("name")));
            item.Price = DotStrToFloat(GetXPath(path.Field(QLatin1String("price"))));
        }
    });
}

double TXMLRPC::GetExchangeRate(const QString& ACode)
{
    // Guarded returns nothing, so the value is carried out through this variable. The starting 0
    // is not returned on failure, since the exception leaves first.
    double rate = 0;
    Guarded("GetExchangeRate", [&] {
        TransferChecked("GetExchangeRate", QStringLiteral("exchange_rate"),
                        QStringLiteral("code=") + Encoded(ACode) + QLatin1Char('&') + SessionField());
        rate = DotStrToFloat(GetXPath(QStringLiteral("/response/exchange_rate")));
    });
    return rate;
}

void TXMLRPC::GetBooths(TBoothsItemsList& AList)
{
    Guarded("GetBooths", [&] {
        TransferChecked("GetBooths", QStringLiteral("booths"), SessionField());
        // Clear drops only the list's hold on its items. The loop makes new ones, so a booth item
        // kept elsewhere is not updated and keeps its session state.
        AList.Clear();
        const QString list = QStringLiteral("/response/booths");
        const int count = GetXPathCount(list);
        TEntryPath path(list);
        for (int n = 1; n <= count; ++n) {
            TBoothItem& item = *AList.Items(AList.Add());
            path.Entry(n);
            item.ID = ToInt32(GetXPath(path.Field(QLatin1String("id"))));
            item.BoothType = ToInt32(GetXPath(path.Field(QLatin1String("type"))));
            item.Username = GetXPath(path.Field(QLatin1String("username")));
            item.Password = GetXPath(path.Field(QLatin1String("password")));
            item.CanCall = ToFlag(GetXPath(path.Field(QLatin1String("cancall"))));
            item.CanRegister = ToFlag(GetXPath(path.Field(QLatin1String("canregister"))));
            item.Disabled = ToFlag(GetXPath(path.Field(QLatin1String("disabled"))));
            item.LastCDRID = TCallMark();
            item.StartDate = QDateTime();
        }
    });
}

// Sends the ids in groups of at most IdsPerRequest, one request after another. When a group fails,
// the exception ends the loop: earlier groups have been accepted by then and later ones are not
// sent.
void TXMLRPC::BoothsInit(const QString& AIDs, bool ACanCall)
{
    const QStringList ids = AIDs.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    qsizetype from = 0;
    // The test comes last so that an empty id list still sends one request, with cancall and no
    // ids. One id more than IdsPerRequest makes two requests, the second with a single id.
    do {
        Guarded("BoothsInit", [&] {
            TransferChecked("BoothsInit", QStringLiteral("init"),
                            SessionField() + QStringLiteral("&cancall=") + (ACanCall ? QStringLiteral("-1") : QStringLiteral("0")) +
                                QLatin1Char('&') + ids.mid(from, IdsPerRequest).join(QLatin1Char('&')));
        });
        from += IdsPerRequest;
    } while (from < ids.size());
}

void TXMLRPC::BoothStart(TBoothItem& AItem)
{
    // StartDate is set before the call mark is read. A bad "lastcdrid" would leave a booth with a
    // start time and no mark, so the handler takes back both.
    try {
        Guarded("BoothStart", [&] {
            TransferChecked("BoothStart", QStringLiteral("start"),
                            SessionField() + QStringLiteral("&id=") + QString::number(AItem.ID) + QStringLiteral("&type=") +
                                QString::number(AItem.BoothType));
            const int bias = FTimeZoneBias();
            AItem.StartDate = ToLocalTime(GetXPath(QStringLiteral("/response/startdate")), bias);
            NoteServiceTime(AItem.StartDate);
            AItem.LastCDRID = TCallMark::Of(ToInt32(GetXPath(QStringLiteral("/response/lastcdrid"))));
        });
    } catch (...) {
        // A failed start leaves the booth as never started.
        AItem.LastCDRID = TCallMark();
        AItem.StartDate = QDateTime();
        throw;
    }
}

// The booth's StartDate and mark are not changed here, so a stop that failed can be repeated with
// the same request. AList and StopDate stay as they were unless the status is good.
void TXMLRPC::BoothStop(TBoothItem& AItem, TCallsList& AList)
{
    Guarded("BoothStop", [&] {
        TransferChecked("BoothStop", QStringLiteral("stop"),
                        SessionField() + QStringLiteral("&id=") + QString::number(AItem.ID) + QStringLiteral("&type=") +
                            QString::number(AItem.BoothType) + QStringLiteral("&lastcdrid=") +
                            QString::number(AItem.LastCDRID.Stored()));
        // One bias for the whole reply, even if daylight saving time changes meanwhile.
        const int bias = FTimeZoneBias();
        AList.Clear();
        AItem.StopDate = ToLocalTime(GetXPath(QStringLiteral("/response/stopdate")), bias);
        NoteServiceTime(AItem.StopDate);
        const QString list = QStringLiteral("/response/calls");
        const int count = GetXPathCount(list);
        QHash<QString, int> seen;
        TEntryPath path(list);
        for (int n = 1; n <= count; ++n) {
            TCallItem& item = *AList.Items(AList.Add());
            path.Entry(n);
            item.CalledNum = GetXPath(path.Field(QLatin1String("callednum")));
            item.ConnectTime = ToLocalTime(GetXPath(path.Field(QLatin1String("connecttime"))), bias);
            item.SessionLength = ToInt32(GetXPath(path.Field(QLatin1String("sessionlength"))));
            item.CallCost = DotStrToFloat(GetXPath(path.Field(QLatin1String("callcost"))));
            item.RouteName = GetXPath(path.Field(QLatin1String("routename")));
            // The separator keeps neighbouring fields apart: without it "12" and "3" would equal
            // "1" and "23". Cost and route are not part of the key, so calls differing only in
            // those still count as identical.
            const QString same = item.CalledNum + QLatin1Char('|') + QString::number(item.ConnectTime.toSecsSinceEpoch()) +
                                 QLatin1Char('|') + QString::number(item.SessionLength);
            // A key not seen before starts at 0, so three identical calls get 0, 1 and 2 in reply
            // order.
            item.Occurrence = seen[same]++;
        }
    });
}

void TXMLRPC::BoothsStates(TBoothsStatesList& AList)
{
    Guarded("BoothsStates", [&] {
        TransferChecked("BoothsStates", QStringLiteral("state"), SessionField());
        AList.Clear();
        const QString list = QStringLiteral("/response/booths");
        const int count = GetXPathCount(list);
        TEntryPath path(list);
        for (int n = 1; n <= count; ++n) {
            TBoothStateItem& item = *AList.Items(AList.Add());
            path.Entry(n);
            item.ID = ToInt32(GetXPath(path.Field(QLatin1String("id"))));
            item.State = ToInt32(GetXPath(path.Field(QLatin1String("state"))));
            // In other states the call fields are not looked up, so a reply may omit them without
            // an error and the item keeps its defaults.
            if (item.State == 2) {
                item.CalledStation = GetXPath(path.Field(QLatin1String("calledstation")));
                item.RouteName = GetXPath(path.Field(QLatin1String("routename")));
                item.SessionTime = ToInt32(GetXPath(path.Field(QLatin1String("sessiontime"))));
            }
        }
    });
}
