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

// Puts ":/etc/localtime" in TZ when TZ is unset, so the C library reads the system's time zone
// once: with TZ unset it looks /etc/localtime up again for every local time it converts, which
// is most of the cost of showing or exporting tens of thousands of dates. A time zone changed
// while the program runs then takes effect at its next start. A TZ the user set is kept.
void pinLocalTimeZone();

// Runs work outside an event handler (a timer, a start-up step) under the same rule.
// Returns false when it failed and the error box was shown.
bool guarded(const std::function<void()>& work);

} // namespace ui
