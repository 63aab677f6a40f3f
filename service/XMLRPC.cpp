#include "service/XMLRPC.h"

#include "service/ReplyValues.h"
#include "service/RequestProgress.h"
#include "service/XMLRPCError.h"
#include "service/tools.h"

#include <QCoreApplication>
#include <QUrl>

using namespace ReplyValues;

namespace {

QString Encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString EntryPath(const QString& list, int n)
{
    return list + QStringLiteral("/[") + QString::number(n) + QLatin1Char(']');
}

} // namespace

TXMLRPC::TXMLRPC(QObject* AOwner, const QString& AURL)
    : QObject(AOwner), URL(AURL), FPost(this), FTimeZoneBias(GetTimeZoneBias)
{
}

void TXMLRPC::Stage(int AStage)
{
    if (FProgress)
        FProgress->SetStage(AStage);
}

// A failure's layer prefixes ("XMLRPC.Transfer: ") stay as they are in every language:
// support searches for them. The words after them are the shop's, in its language.
void TXMLRPC::Transfer(const QString& AAction, const QString& AData)
{
    if (!FAuthorized && AAction != QLatin1String("auth"))
        throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + QCoreApplication::translate("TXMLRPC", "not authorized"));
    if (FBusy)
        throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + QCoreApplication::translate("TXMLRPC", "Busy."));

    if (FProgress)
        FProgress->StartShowTimer();
    FBusy = true;
    FDocument.Reset();
    QByteArray body = "a=" + AAction.toUtf8();
    if (!AData.isEmpty())
        body += '&' + AData.toUtf8();

    Stage(0);
    const TFormPost::Result reply = FPost.Post(QUrl(URL), body, [this](int stage) { Stage(stage); });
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
    Stage(4);
    if (FProgress)
        FProgress->HideIndicator();
    FBusy = false;

    if (failure.isEmpty())
        return;
    FDocument.Reset();
    if (reply.ConnectionLost && FProgress)
        FProgress->Disconnected(reply.ErrorCode, reply.ErrorText);
    throw EXMLRPCError(QStringLiteral("XMLRPC.Transfer: ") + failure);
}

QString TXMLRPC::GetXPath(const QString& APath) const
{
    try {
        return FDocument.Text(APath);
    } catch (const std::exception& e) {
        throw EXMLRPCError(QStringLiteral("XMLRPC.GetXPath('") + APath + QStringLiteral("'): ") + QString::fromUtf8(e.what()));
    }
}

int TXMLRPC::GetXPathCount(const QString& APath) const
{
    try {
        return FDocument.ChildCount(APath);
    } catch (const std::exception& e) {
        throw EXMLRPCError(QStringLiteral("XMLRPC.GetXPath('") + APath + QStringLiteral("'): ") + QString::fromUtf8(e.what()));
    }
}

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
    if (GetXPath(QStringLiteral("/response/status")) != QLatin1String("0"))
        throw EXMLRPCError(QStringLiteral("XMLRPC.%1: ").arg(QLatin1String(AOperation)) + QCoreApplication::translate("TXMLRPC", "response not ok"));
}

QString TXMLRPC::SessionField() const
{
    return QStringLiteral("session_id=") + Encoded(FSessionID);
}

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
        ACredit = DotStrToFloat(GetXPath(QStringLiteral("/response/credit")));
        ACreditLimit = DotStrToFloat(GetXPath(QStringLiteral("/response/creditlimit")));
    });
}

void TXMLRPC::GetRates(TRatesList& AList)
{
    Guarded("GetRates", [&] {
        TransferChecked("GetRates", QStringLiteral("rates"), SessionField());
        AList.Clear();
        const QString list = QStringLiteral("/response/rates");
        const int count = GetXPathCount(list);
        AList.Reserve(count);
        for (int n = 1; n <= count; ++n) {
            TRateItem& item = *AList.Items(AList.Add());
            const QString entry = EntryPath(list, n);
            item.Route = GetXPath(entry + QStringLiteral("/route"));
            item.Name = GetXPath(entry + QStringLiteral("/name"));
            item.Price = DotStrToFloat(GetXPath(entry + QStringLiteral("/price")));
        }
    });
}

double TXMLRPC::GetExchangeRate(const QString& ACode)
{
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
        AList.Clear();
        const QString list = QStringLiteral("/response/booths");
        const int count = GetXPathCount(list);
        for (int n = 1; n <= count; ++n) {
            TBoothItem& item = *AList.Items(AList.Add());
            const QString entry = EntryPath(list, n);
            item.ID = ToInt32(GetXPath(entry + QStringLiteral("/id")));
            item.BoothType = ToInt32(GetXPath(entry + QStringLiteral("/type")));
            item.Username = GetXPath(entry + QStringLiteral("/username"));
            item.Password = GetXPath(entry + QStringLiteral("/password"));
            item.CanCall = ToFlag(GetXPath(entry + QStringLiteral("/cancall")));
            item.CanRegister = ToFlag(GetXPath(entry + QStringLiteral("/canregister")));
            item.Disabled = ToFlag(GetXPath(entry + QStringLiteral("/disabled")));
            item.LastCDRID = -1;
            item.StartDate = QDateTime();
        }
    });
}

void TXMLRPC::BoothsInit(const QString& AIDs, bool ACanCall)
{
    Guarded("BoothsInit", [&] {
        TransferChecked("BoothsInit", QStringLiteral("init"),
                        SessionField() + QStringLiteral("&cancall=") + (ACanCall ? QStringLiteral("-1") : QStringLiteral("0")) +
                            QLatin1Char('&') + AIDs);
    });
}

void TXMLRPC::BoothStart(TBoothItem& AItem)
{
    try {
        Guarded("BoothStart", [&] {
            TransferChecked("BoothStart", QStringLiteral("start"),
                            SessionField() + QStringLiteral("&id=") + QString::number(AItem.ID) + QStringLiteral("&type=") +
                                QString::number(AItem.BoothType));
            const int bias = FTimeZoneBias();
            AItem.StartDate = ToLocalTime(GetXPath(QStringLiteral("/response/startdate")), bias);
            AItem.LastCDRID = ToInt32(GetXPath(QStringLiteral("/response/lastcdrid")));
        });
    } catch (...) {
        // A failed start leaves the booth as never started.
        AItem.LastCDRID = -1;
        AItem.StartDate = QDateTime();
        throw;
    }
}

void TXMLRPC::BoothStop(TBoothItem& AItem, TCallsList& AList)
{
    Guarded("BoothStop", [&] {
        TransferChecked("BoothStop", QStringLiteral("stop"),
                        SessionField() + QStringLiteral("&id=") + QString::number(AItem.ID) + QStringLiteral("&type=") +
                            QString::number(AItem.BoothType) + QStringLiteral("&lastcdrid=") +
                            QString::number(AItem.LastCDRID));
        // One bias for the whole reply, even if daylight saving time changes meanwhile.
        const int bias = FTimeZoneBias();
        AList.Clear();
        AItem.StopDate = ToLocalTime(GetXPath(QStringLiteral("/response/stopdate")), bias);
        const QString list = QStringLiteral("/response/calls");
        const int count = GetXPathCount(list);
        for (int n = 1; n <= count; ++n) {
            TCallItem& item = *AList.Items(AList.Add());
            const QString entry = EntryPath(list, n);
            item.CalledNum = GetXPath(entry + QStringLiteral("/callednum"));
            item.ConnectTime = ToLocalTime(GetXPath(entry + QStringLiteral("/connecttime")), bias);
            item.SessionLength = ToInt32(GetXPath(entry + QStringLiteral("/sessionlength")));
            item.CallCost = DotStrToFloat(GetXPath(entry + QStringLiteral("/callcost")));
            item.RouteName = GetXPath(entry + QStringLiteral("/routename"));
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
        for (int n = 1; n <= count; ++n) {
            TBoothStateItem& item = *AList.Items(AList.Add());
            const QString entry = EntryPath(list, n);
            item.ID = ToInt32(GetXPath(entry + QStringLiteral("/id")));
            item.State = ToInt32(GetXPath(entry + QStringLiteral("/state")));
            if (item.State == 2) {
                item.CalledStation = GetXPath(entry + QStringLiteral("/calledstation"));
                item.RouteName = GetXPath(entry + QStringLiteral("/routename"));
                item.SessionTime = ToInt32(GetXPath(entry + QStringLiteral("/sessiontime")));
            }
        }
    });
}
