#pragma once

#include "booths/boothState.h"
#include "booths/liveEstimate.h"
#include "booths/pendingStop.h"
#include "booths/tileLabel.h"
#include "service/BoothsList.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <memory>
#include <optional>

class QToolButton;
class TBoothHost;

// The tile of one booth on the board: a picture button showing the booth's state and a
// column of labels. Clicking the button starts or stops the booth through its host.
class TBooth : public QFrame
{
    Q_OBJECT
public:
    TBooth(QWidget* AOwner, const QList<QPixmap>& APictures, TBoothHost* AHost = nullptr);

    void SetIndex(int AIndex);
    void SetBoothNum(const QString& ABoothNum);
    void SetState(TBoothState AState);
    void SetStarted(const QDateTime& AStarted);
    void SetNumber(const QString& ANumber);
    void SetCountry(const QString& ACountry);
    // Why the running call may cost far more than it seems; empty for none.
    void SetCallFlag(const QString& AFlag);
    void SetSessionTime(int ASeconds);
    void ButtonClick();

    int BoothIndex() const { return FBoothIndex; }
    QString BoothNum() const { return FBoothNum; }
    QString Number() const { return FNumber; }
    TBoothState State() const { return FState; }

    // Bound by the booths window right after the tile is made; kept for the tile's life.
    std::shared_ptr<TBoothItem> BoothItem = std::make_shared<TBoothItem>();

    // A stop the service has answered whose calls are not stored yet. While it waits the
    // tile says so and a click retries storing it.
    std::optional<TPendingStop> PendingStop;
    // The tile's own session is still open although the service may show the booth free
    // (a stop that failed after the service had stopped the booth): a click stops it.
    bool StopOwed() const { return BoothItem->LocalSessionID != 0 && FState != TBoothState::InUse && FState != TBoothState::InCall; }
    // Its session was found at the window's opening owing a stop; a completed stop that then
    // reports no calls deletes it as corrupted.
    bool OwedAtOpening = false;
    // When the operator clicked a start whose answer never came: the booth may run at the
    // service. Until a poll shows whether it does, the tile is not started again (a second
    // start would move the mark past the calls made meanwhile).
    QDateTime UnconfirmedStart;
    // Calls the last stop held aside (see THeldReason), shown until the booth is started
    // again; an administrator decides on them in the Calls window.
    int HeldCalls = 0;
    // Shows whether a stop waits; the flows call it whenever they change either.
    void UpdateNotice();

    // What the session owes so far as the polls saw it (cleared when the booth is free),
    // and when the last poll saw it, so the running call's time ticks on between polls.
    TLiveEstimate Estimate;
    QElapsedTimer PolledAt;
    // Deposits and top-ups of a prepaid session; 0 when none was taken.
    double Deposit = 0;
    // The operator was told that the deposit is used up (once a session).
    bool DepositUsedUpTold = false;
    // Why the stop the used-up deposit called for failed; it is tried again meanwhile.
    QString AutoStopFailure;
    // The estimate's line and the deposit's; AWarning colours the tile.
    void ShowOwed(const QString& AOwed, const QString& ADeposit, bool AWarning);
    // What those lines last showed: a tick that moves no cent writes nothing again.
    struct TShownOwed
    {
        qint64 OwedCents = -1;
        int Calls = -1;
        qint64 DepositCents = -1;
        bool Warning = false;
        QString Unit;
        bool operator==(const TShownOwed&) const = default;
    };
    TShownOwed ShownOwed;

    QToolButton* btnBooth = nullptr;
    TTileLabel lbIndex;
    TTileLabel lbBoothNum;
    TTileLabel lbState;
    TTileLabel lbStarted;
    TTileLabel lbNumber;
    TTileLabel lbCountry;
    TTileLabel lbSessionTime;
    TTileLabel lbNotice;
    TTileLabel lbOwed;
    TTileLabel lbDeposit;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void actionEvent(QActionEvent* AEvent) override;

private:
    bool Rented() const;
    static QString StateName(TBoothState AState);
    static void ShowFitted(TTileLabel& ALabel, const QString& AText);
    void UpdateAccessibleName();

    TBoothHost* FHost;
    QList<QIcon> FPictures;
    int FBoothIndex = 0;
    QString FBoothNum;
    TBoothState FState = TBoothState::Unknown;
    QDateTime FStarted;
    QString FNumber;
    QString FCountry;
    QString FCallFlag;
    QString FSpokenName;   // the button's accessible name, kept to compare without asking Qt
    bool FWarning = false;
};
