#pragma once

#include "booths/boothFlowsHost.h"
#include "booths/boothHost.h"
#include "booths/boothLive.h"
#include "booths/closeQuestion.h"
#include "platform/db/DataSet.h"
#include "platform/ui/MessageBoxes.h"
#include "shop/creditAhead.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class TBoothFlows;
class TBoothsContainer;
struct TFlaggedCall;
class TLiveTiles;
class TfPriceCheck;
class TShop;
class TRateLookup;
class TSessionLedger;

namespace ui {
class TroubleStrip;
}

// The operator's board: one tile per booth of the shop, the account's credit, and a
// refresh that polls the service while any booth is in use. An MDI child created by the
// main window's Booths command, at most one at a time; fBooths points at it until it is
// destroyed.
class TfBooths : public QWidget, public TBoothHost, public TBoothFlowsHost
{
    Q_OBJECT
public:
    explicit TfBooths(TShop& AShop, QWidget* AParent = nullptr);
    ~TfBooths() override;

    void UpdateStates() override;
    int ActiveBoothsCount() const { return FActiveBoothsCount; }
    void SetActiveBoothsCount(int ACount);

    // Shows one of the board's boxes. While any of them is on screen a failing poll shows
    // none, so a poll failing at every period never stacks boxes over the operator.
    void ShowBox(ui::MessageBoxes::Kind AKind, const QString& AText) override;
    void ShowRefreshFailure(const QString& AMessage) override;
    bool RefreshGuarded() override;
    bool BoothStatesPolled() override;
    // True when no booth is rented and no tile waits on a stop, or the operator agreed to
    // leave them: each is recorded on its session and taken back at the window's next opening.
    bool ConfirmClose(TBoothsClosing AClosing);
    // A booth's request to the service is in flight (a start, a stop, a poll) or a click's
    // flow is not finished: closing now would cut it.
    bool RequestInFlight() const;
    // Runs AThen (queued) once nothing is in flight any more.
    void WhenIdle(std::function<void()> AThen);

    TShop& Shop() const override { return FShop; }
    TSessionLedger& Ledger() override { return *FLedger; }
    TRateLookup& RateLookup() override;
    QWidget* DialogParent() override { return this; }
    void ShowOwed(TBooth& ABooth) override;
    bool StopDue(const TBooth& ABooth) override;
    void ShowSessionCalls(int ASessionID) override;
    void PrintInvoice(int ASessionID) override;
    bool Checkout(int ASessionID) override;
    std::optional<double> CreditLeft() const override { return FCreditAhead.Credit(); }

    void BoothClick(TBooth& ABooth) override;
    void ActiveBoothsChange(int ADelta) override;
    void BoothPolled(TBooth& ABooth, const TBoothStateItem& AEntry) override;
    void CallStarted(TBooth& ABooth, const TDestination& ADestination) override;

    QList<QPixmap> ilBoothStates;
    QTimer UpdateTimer;
    db::DataSet dsetCalls;
    TBoothsContainer* Board = nullptr;
    QAction* aRefresh = nullptr;
    QAction* aPriceCheck = nullptr;
    QAction* aCounterSale = nullptr;   // extras sold without a booth, and their receipt
    QAction* aClose = nullptr;
    TLiveTiles* LiveTiles() const { return FLiveTiles.get(); }
    // The booths in use as their tiles show them this second, in board order.
    QList<TBoothLive> LiveBooths() const;
    QLabel* stCredit = nullptr;
    QLabel* stCreditLimit = nullptr;
    QLabel* stCreditAhead = nullptr;
    ui::TroubleStrip* stTrouble = nullptr;   // the service's trouble while polling

    void OnUpdateTimer();
    void aRefreshExecute();
    void aPriceCheckExecute();
    void aCounterSaleExecute();
    QPointer<TfPriceCheck> PriceCheck;   // while its window is open
    void aCloseExecute();

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool event(QEvent* AEvent) override;

private:
    void CreateActions();
    void CreateToolBar();
    void FormCreate();
    void FormShow();
    void FormClose();
    bool TakeBackSessions();
    enum class TWindowMoment { Opening, Closing };
    QString FreeBoothIDs(TWindowMoment AMoment) const;
    void RunWhenIdle();
    QString CreditText(const QString& ACaption, double AValue, bool AInEuro) const;
    // Keeps the credit left (the credit and its limit) read, shows how long it lasts and
    // warns once at the shop's threshold.
    void FollowCredit(double ACreditLeft);
    void PollStates();
    // Runs a poll; its failure goes to the trouble strip, and false is returned.
    bool TroubleShown(const std::function<void()>& APoll);
    void AddTopUp(TBooth& ABooth);
    void DepositUsedUp(TBooth& ABooth);
    // The stop a used-up deposit calls for; a failed one is told on the tile and tried again.
    void AutoStopWhenFree(QPointer<TBooth> ABooth);
    void AutoStop(TBooth& ABooth);
    // A call to a flagged number, with the option on: stopped as soon as the client is free,
    // and the stop journaled.
    void StopFlaggedCall(QPointer<TBooth> ABooth, const TFlaggedCall& ACall);
    static constexpr int BusyRetryMs = 20;
    // The states alone, for the prepaid booths watched between the board's polls.
    void WatchStates();

    TShop& FShop;
    std::unique_ptr<TSessionLedger> FLedger;
    std::unique_ptr<TBoothFlows> FFlows;
    std::unique_ptr<TRateLookup> FRateLookup;
    std::unique_ptr<TLiveTiles> FLiveTiles;
    TCreditAhead FCreditAhead;
    int FRatesGroupID = 0;
    int FCountdown = 0;
    QString FRefreshCaption;
    int FActiveBoothsCount = 0;
    bool FShown = false;
    int FBoxesOpen = 0;
    int FPolls = 0;
    int FQuietBoxes = 0;   // an auto-stop runs: its failures are told on its tile
    QString FQuietFailure;
    std::vector<std::function<void()>> FWhenIdle;
};

extern TfBooths* fBooths;
