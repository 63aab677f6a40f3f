#pragma once

#include "booths/boothHost.h"
#include "platform/db/DataSet.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class TBoothFlows;
class TBoothsContainer;
class TfMain;
class TRateLookup;

// The operator's board: one tile per booth of the shop, the account's credit, and a
// refresh that polls the service while any booth is in use. An MDI child created by the
// main window's Booths command, at most one at a time; fBooths points at it until it is
// destroyed.
class TfBooths : public QWidget, public TBoothHost
{
    Q_OBJECT
public:
    explicit TfBooths(TfMain& AMain, QWidget* AParent = nullptr);
    ~TfBooths() override;

    void UpdateStates();
    int ActiveBoothsCount() const { return FActiveBoothsCount; }
    void SetActiveBoothsCount(int ACount);

    // Shows a failure of the board's polling; while one such box is on screen further
    // failures are not shown, so a poll failing at every period never stacks boxes.
    void ShowRefreshFailure(const QString& AMessage);
    // True when no stop waits to be stored, or the operator agreed to drop them.
    bool ConfirmDropPendingStops();

    TfMain& Main() const { return FMain; }
    TRateLookup& RateLookup();
    int RatesGroupID() const { return FRatesGroupID; }

    void BoothClick(TBooth& ABooth) override;
    void ActiveBoothsChange(int ADelta) override;

    QList<QPixmap> ilBoothStates;
    QTimer UpdateTimer;
    db::DataSet dsetSessions;
    db::DataSet dsetCalls;
    TBoothsContainer* Board = nullptr;
    QAction* aRefresh = nullptr;
    QAction* aClose = nullptr;
    QLabel* stCredit = nullptr;
    QLabel* stCreditLimit = nullptr;

    void OnUpdateTimer();
    void aRefreshExecute();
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
    void AddBooths();
    bool TakeBackSessions();
    QString FreeBoothIDs() const;
    QString CreditText(const QString& ACaption, double AValue, bool AInEuro) const;
    void PollStates();
    void RefreshGuarded();

    TfMain& FMain;
    std::unique_ptr<TBoothFlows> FFlows;
    std::unique_ptr<TRateLookup> FRateLookup;
    int FRatesGroupID = 0;
    int FCountdown = 0;
    QString FRefreshCaption;
    int FActiveBoothsCount = 0;
    bool FShown = false;
    bool FRefreshFailureShown = false;
};

extern TfBooths* fBooths;
