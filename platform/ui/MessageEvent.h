#pragma once

#include <QEvent>

class QWidget;

namespace ui {

// A posted notification between windows: a message number with its two parameters.
class MessageEvent : public QEvent
{
public:
    MessageEvent(int message, qintptr wParam, qintptr lParam);

    static QEvent::Type eventType();

    int message() const { return messageNumber; }
    qintptr wParam() const { return first; }
    qintptr lParam() const { return second; }

private:
    int messageNumber;
    qintptr first;
    qintptr second;
};

// Windows that receive relayed notifications, in the order they were created.
class WindowRegistry
{
public:
    static void add(QWidget* window);
    static QList<QWidget*> windows();
    // Posts the message to every registered window except `sender`, visible or hidden.
    static void postToOthers(const QWidget* sender, int message, qintptr wParam, qintptr lParam = 0);
};

} // namespace ui
