#pragma once

#include <QDialog>

class QLabel;

namespace ui {
class MoneyEdit;
}

// When a deposit is asked: at the booth's start (0: no deposit) or as a top-up.
enum class TDepositMoment { Start, TopUp };

// Asks the amount a customer leaves at a prepaid booth: at the start (0: no deposit) or
// as a top-up (more than 0). An amount that is not a number of the shop's currency in
// range is refused, naming the field, and the dialog stays open.
class TfDeposit : public QDialog
{
    Q_OBJECT
public:
    static constexpr double MaxAmount = 1000000;

    TfDeposit(const QString& ABoothNum, const QString& ACurrency, TDepositMoment AMoment, QWidget* AParent = nullptr);

    double Amount() const { return FAmount; }
    void accept() override;

    QLabel* lbQuestion = nullptr;
    ui::MoneyEdit* edAmount = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    bool FTopUp;
    QString FCurrency;
    double FAmount = 0;
};
