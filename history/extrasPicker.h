#pragma once

#include "shop/checkoutTotals.h"

#include <QList>
#include <QTableWidget>

class QSpinBox;

// The extra items the administrator keeps, each with how many the customer takes (none
// until the operator says): what a checkout or a counter sale sells. Tells every change.
class TExtrasPicker : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int MaxQuantity = 999;

    TExtrasPicker(const QList<TExtraLine>& AItems, const QString& ACurrency, QWidget* AParent);

    // The items taken, each with its quantity, in the list's order.
    QList<TExtraLine> Picked() const;
    QSpinBox* Quantity(int ARow) const;
    void SetQuantity(int ARow, int AQuantity);

signals:
    void changed();

private:
    QList<TExtraLine> FItems;
};
