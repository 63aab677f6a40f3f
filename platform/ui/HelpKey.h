#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace ui {

// F1 in any window of the program, dialogs included: the main window's Help action has
// the key as its shortcut, but a dialog is a window of its own that the action's shortcut
// does not reach. Installed on the application, it hands the widget the key was pressed
// in to the handler and takes the key.
class HelpKey : public QObject
{
public:
    using Handler = std::function<void(QWidget*)>;
    HelpKey(Handler AHandler, QObject* AParent);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    Handler FHandler;
};

} // namespace ui
