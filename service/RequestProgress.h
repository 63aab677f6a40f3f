#pragma once

#include <QString>

// What the service client shows the user while a request runs. The progress window
// implements it; the core never sees a widget, and tests put a recorder in its place.
class TRequestProgress
{
public:
    virtual ~TRequestProgress() = default;

    virtual void StartShowTimer() = 0;
    virtual void SetStage(int AStage) = 0;   // 0 connecting .. 4 done
    virtual void HideIndicator() = 0;
    // The connection ended abnormally after it had been made.
    virtual void Disconnected(int ACode, const QString& ADescription) = 0;
};
