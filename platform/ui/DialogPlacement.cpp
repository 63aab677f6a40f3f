/*
 * Sets up a dialog's frame and places windows over their owner, falling back to the middle of the
 * screen.
 */
#include "platform/ui/DialogPlacement.h"

#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace ui {

void makeDialogFrame(QDialog* dialog)
{
    // CustomizeWindowHint turns off the default buttons, so only those listed remain. Changing the
    // flags hides a visible window, so call this before showing it.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void centreOnParent(QWidget* window, const QWidget* over)
{
    if (!over)
        over = window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    // The active window can be the one being placed; centring it on itself would do nothing.
    if (over == window)
        over = nullptr;
    const QScreen* screen = over ? over->screen() : window->screen();
    QRect frame = window->frameGeometry();
    if (over)
        frame.moveCenter(over->frameGeometry().center());
    else if (screen)
        frame.moveCenter(screen->availableGeometry().center());
    // Comes after centring, which can push the frame past the edge when the owner lies near it.
    if (screen)
        frame = placeOnWorkArea(frame, screen->availableGeometry());
    window->move(frame.topLeft());
}

} // namespace ui
