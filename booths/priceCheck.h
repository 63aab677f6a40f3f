#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class TRateLookup;

// The price of a call before it is made: the cashier types a number and reads where it
// goes, the working rates' route for it, its price per minute and its connection fee in
// the counter's currency. A small window beside the board, opened from its tool bar.
class TfPriceCheck : public QDialog
{
    Q_OBJECT
public:
    // ARates gives the booths window's lookup of the working rates, followed as they change.
    TfPriceCheck(std::function<TRateLookup&()> ARates, const QString& ACurrency, QWidget* AParent = nullptr);

    void edNumberChange();

    QLineEdit* edNumber = nullptr;
    QLabel* lbDestination = nullptr;
    QLabel* lbFlag = nullptr;
    QLabel* lbRoute = nullptr;
    QLabel* lbPricePerMinute = nullptr;
    QLabel* lbConnectionFee = nullptr;

private:
    std::function<TRateLookup&()> FRates;
    QString FCurrency;
};
