#pragma once

#include "service/RequestProgress.h"

#include <QTimer>
#include <QCoreApplication>
#include <QWidget>

class QFrame;
class QLabel;

// The small borderless "Executing RPC" window over the main window. It appears only for
// requests that last longer than half a second, at most once per request, and is gone
// before the request's caller goes on. One instance is reused for every request.
class TfIndicator : public QWidget, public TRequestProgress
{
    Q_DECLARE_TR_FUNCTIONS(TfIndicator)
public:
    explicit TfIndicator(QWidget* AMainWindow);

    void StartShowTimer() override;
    void SetStage(int AStage) override;
    void HideIndicator() override;
    void Disconnected(int ACode, const QString& ADescription) override;

    int Stage() const { return FStage; }
    QString StageText() const;

private:
    void ShowIndicator();   // ShowTimer's tick
    void FitTexts();
    void CenterOverMainWindow();

    QTimer ShowTimer;
    QLabel* lbIndicator = nullptr;
    QLabel* lbInfo = nullptr;
    QFrame* FPanel = nullptr;
    bool FFitted = false;
    QWidget* FMainWindow = nullptr;
    int FStage = 0;
};

extern TfIndicator* fIndicator;
