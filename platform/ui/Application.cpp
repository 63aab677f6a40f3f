#include "platform/ui/Application.h"

#include "platform/db/DatabaseError.h"
#include "platform/ui/DatabaseTrouble.h"
#include "platform/ui/InputCheck.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/PlainFailure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <exception>

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    pinLocalTimeZone();
}

void pinLocalTimeZone()
{
    // The leading colon tells the C library that a file name follows. Without that file TZ stays
    // unset.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // When a handler throws, the assignment never happens and the event is reported as not
    // handled.
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool guarded(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const InputRefused&) {
        // Already said, by the check that refused it.
    } catch (const PlainFailure& failure) {
        MessageBoxes::error(failure.text(), failure.details());
    } catch (const db::DatabaseError& failure) {
        const QString trouble = databaseTroubleText(failure);
        MessageBoxes::error(!trouble.isEmpty() ? trouble
                                               : QCoreApplication::translate("ui::Application",
                                                                             "The database did not carry out the command, so it was not"
                                                                             " finished. Check that the database server is running, then"
                                                                             " try again."),
                            MessageBoxes::applicationErrorText(QString::fromUtf8(failure.what())));
    } catch (const std::exception& failure) {
        MessageBoxes::applicationError(QString::fromUtf8(failure.what()));
    } catch (...) {
        MessageBoxes::applicationError(QCoreApplication::translate("ui::Application", "Unknown error"));
    }
    return false;
}

} // namespace ui
