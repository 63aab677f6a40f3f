#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TShop;

namespace db {
class Transaction;
}

// Rewrites the prices of every rate of every group for the configured exchange rate,
// keeping either the euro prices or the local ones. Created once at start and reused:
// the choice made last stays offered for the rest of the run.
class TfRecalculateRates : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MethodKeepEuro = 1;
    static constexpr int MethodKeepLocal = 2;

    explicit TfRecalculateRates(TShop& AShop, QWidget* AParent = nullptr);

    // Shows the dialog when AAsk (and "Done." after), else method 1 silently; throws on a database failure.
    void Recalculate(bool AAsk);
    // The same for a new exchange rate, in the transaction that writes that rate, which it
    // commits: the rate and the prices for it are stored together or not at all.
    void Recalculate(bool AAsk, double AExchangeRate, db::Transaction& ATransaction);

    // The method the checked button stands for.
    int Method() const;

    QLabel* lbInfo = nullptr;
    QRadioButton* rbKeepEuro = nullptr;
    QRadioButton* rbKeepLocal = nullptr;
    QPushButton* btnRecalculate = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The controls are made on first use, so creating the dialog at start costs nothing.
    void CreateControls();
    void RunProcedure(int AMethod, double AExchangeRate, db::Transaction& ATransaction);

    TShop& FShop;
};

extern TfRecalculateRates* fRecalculateRates;
