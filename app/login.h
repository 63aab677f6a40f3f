#pragma once

#include <QDialog>

class QLineEdit;

// Asks the operator for a user name and password; created once and reused, so the
// typed text stays between attempts.
class TfLogin : public QDialog
{
public:
    explicit TfLogin(QWidget* parent = nullptr);

    QLineEdit* edUsername = nullptr;
    QLineEdit* edPassword = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfLogin* fLogin;
