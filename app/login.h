#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLineEdit;

// Asks the operator for a user name and password; created once and reused, so the
// typed text stays between attempts.
class TfLogin : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(TfLogin)
public:
    explicit TfLogin(QWidget* parent = nullptr);

    QLineEdit* edUsername = nullptr;
    QLineEdit* edPassword = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfLogin* fLogin;
