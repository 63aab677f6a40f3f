/*
 * Sends numbered messages between windows through Qt's event queue. Windows enter the registry
 * once with add(); it holds guarded pointers, so a destroyed window turns null and is swept out at
 * the next use.
 */
#include "platform/ui/MessageEvent.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace ui {

MessageEvent::MessageEvent(int message, qintptr wParam, qintptr lParam)
    : QEvent(eventType()), messageNumber(message), first(wParam), second(lParam)
{
}

QEvent::Type MessageEvent::eventType()
{
    // Registered once, so all these events share one type that a receiver can compare with.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

QList<QPointer<QWidget>>& registry()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

} // namespace

void WindowRegistry::add(QWidget* window)
{
    registry().removeAll(nullptr);
    if (!registry().contains(window))
        registry().append(window);
}

QList<QWidget*> WindowRegistry::windows()
{
    registry().removeAll(nullptr);
    QList<QWidget*> result;
    for (const auto& window : registry())
        result.append(window.data());
    return result;
}

void WindowRegistry::postToOthers(const QWidget* sender, int message, qintptr wParam, qintptr lParam)
{
    // One event per window, because Qt deletes a posted event after delivering it.
    for (QWidget* window : windows())
        if (window != sender)
            QCoreApplication::postEvent(window, new MessageEvent(message, wParam, lParam));
}

} // namespace ui
