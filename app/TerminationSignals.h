#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (a system shut-down, `kill`) and SIGINT end the program the way its Exit
// command does: the handler only wakes the event loop, which then emits Received on
// the user-interface thread, where the normal close saves and releases everything.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);

signals:
    void Received();

private:
    void Drain();
    QSocketNotifier* FNotifier = nullptr;
};
