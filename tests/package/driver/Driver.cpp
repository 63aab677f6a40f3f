/*
 * Operates the program from inside its own process by watching for windows being shown. An event
 * filter on the application picks out message boxes, the login dialog and the main window, and
 * leaves the answer to a zero timer. The main window's Idle signal then leads to its closing, and
 * the steps are logged on the way.
 */
#include "Driver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

// The application object must exist by now, since the filter is installed on it; there it sees the
// events of the objects in the main thread.
Driver::Driver(QObject* parent)
    : QObject(parent)
    , m_log(qEnvironmentVariable("DIALNOOK_DRIVER_LOG"))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    // Answered once the show has finished, as a person would.
    if (auto* box = qobject_cast<QMessageBox*>(watched))
        QTimer::singleShot(0, box, [this, box] { answer(box); });
    else if (watched->objectName() == QLatin1String("TfLogin"))
        QTimer::singleShot(0, watched, [this, watched] { logIn(static_cast<QDialog*>(watched)); });
    else if (watched->objectName() == QLatin1String("TfMain"))
        watchMainWindow(static_cast<QWidget*>(watched));
    // False lets the event go on to its receiver; true would swallow it.
    return false;
}

void Driver::answer(QMessageBox* box)
{
    log(QStringLiteral("box: ") + box->text());
    // What support reads behind the details button, on one line.
    if (!box->detailedText().isEmpty())
        log(QStringLiteral("details: ") + box->detailedText().simplified());
    if (QAbstractButton* button = box->escapeButton())
        button->click();
    else
        box->reject();
}

void Driver::logIn(QDialog* login)
{
    auto* user = login->findChild<QLineEdit*>(QStringLiteral("edUsername"));
    auto* password = login->findChild<QLineEdit*>(QStringLiteral("edPassword"));
    if (!user || !password) {
        log(QStringLiteral("login: no user or password field"));
        login->reject();
        return;
    }
    log(QStringLiteral("login"));
    user->setText(qEnvironmentVariable("DIALNOOK_DRIVER_USER"));
    password->setText(qEnvironmentVariable("DIALNOOK_DRIVER_PASSWORD"));
    login->accept();
}

void Driver::watchMainWindow(QWidget* main)
{
    // A window shown again sends another Show event. Without this check Idle would be connected
    // twice and handled twice.
    if (m_main == main)
        return;
    m_main = main;
    // By name: the driver is built apart from the program and knows only its signals.
    connect(main, SIGNAL(Idle()), this, SLOT(mainWindowIdle()));
}

void Driver::mainWindowIdle()
{
    log(QStringLiteral("idle"));
    // Closing waits for the event loop, so the code that emitted Idle can finish first.
    if (m_main)
        QTimer::singleShot(0, m_main, &QWidget::close);
}

void Driver::log(const QString& line) const
{
    // Opened and closed for each line, so earlier lines are in the file even if the program ends
    // abruptly.
    QFile file(m_log);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}
