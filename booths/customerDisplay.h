#pragma once

#include "booths/customerLines.h"
#include "booths/shownCheckout.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

// The customer's screen beside the counter: each booth in use with its time, the running
// call's destination and price per minute, the amount so far and what is left of a
// deposit; at a checkout, what is due, paid and given back. In large type on a dark
// ground, read from across the shop. It shows what its sources give each second (the
// tiles' live state, the checkout's figures) and keeps nothing of its own: rows that do
// not fit take turns by pages.
class TfCustomerDisplay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PageSeconds = 5;

    explicit TfCustomerDisplay(std::function<QList<TBoothLive>()> ABooths, QWidget* AParent = nullptr);
    ~TfCustomerDisplay() override;

    // On the screen of that name (the first one other than the primary when none has it),
    // full screen or as a window.
    void Place(bool AFullScreen, const QString& AScreen);
    // One second's look at the sources; repaints only what changed.
    void Refresh();
    // The checkout at the counter changed; nothing when it was closed unpaid.
    void CheckoutChanged(const std::optional<TCheckoutLive>& ACheckout);

    const QList<TCustomerRow>& Rows() const { return FRows; }
    QList<QPair<QString, QString>> CheckoutShown() const;
    // The rows the screen shows now and the number of pages they take.
    QList<TCustomerRow> PageRows() const;
    int Pages() const;

    QTimer Timer;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    int RowHeight() const;
    int RowsPerPage() const;
    int CheckoutHeight() const;
    void PaintRows(QPainter& APainter, int ABottom) const;
    void PaintCheckout(QPainter& APainter, const QRect& AArea) const;

    std::function<QList<TBoothLive>()> FBooths;
    QList<TCustomerRow> FRows;
    TShownCheckout FShownCheckout;
    int FSeconds = 0;
    int FPageShown = -1;
};

// The display the program shows, while it shows one: the checkout tells it what the
// customer is asked for.
extern TfCustomerDisplay* fCustomerDisplay;
