#pragma once

#include <QObject>

class QWidget;

// Notices between windows (the settings or the credit currency changed): a window posts
// one here, and from the event loop it reaches every other window, visible or hidden,
// the main window excepted, as the windows have always received them.
class TNotices : public QObject
{
public:
    // The main window, once there is one, is read at each delivery.
    explicit TNotices(QWidget* const& AMainWindow);

    void Post(int AMessage);

protected:
    bool event(QEvent* AEvent) override;

private:
    QWidget* const& FMainWindow;
};
