#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QMessageBox;
class QWidget;

// Drives the program's start-up: logs in with DIALNOOK_DRIVER_USER and
// DIALNOOK_DRIVER_PASSWORD, answers every message box with its escape button (it never
// confirms anything) and closes the main window once it reports Idle. Each step is
// appended as a line to the file DIALNOOK_DRIVER_LOG ("box: TEXT", "login", "idle").
class Driver : public QObject
{
    Q_OBJECT
public:
    explicit Driver(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void mainWindowIdle();

private:
    void answer(QMessageBox* box);
    void logIn(QDialog* login);
    void watchMainWindow(QWidget* main);
    void log(const QString& line) const;

    QString m_log;
    QPointer<QWidget> m_main;
};
