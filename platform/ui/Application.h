#pragma once

#include <QApplication>
#include <functional>

namespace ui {

// The application object: no exception ever crosses Qt's event loop. A failure that no
// handler caught ends in the application error box and the window stays as it was.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs work outside an event handler (a timer, a start-up step) under the same rule.
// Returns false when it failed and the error box was shown.
bool guarded(const std::function<void()>& work);

} // namespace ui
