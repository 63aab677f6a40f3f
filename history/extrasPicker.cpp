/*
 * Shows the extra items as a table with a spin box in each row and returns the ones with a
 * quantity above zero. Row n of the table is item n of FItems, and both Quantity and Picked rely
 * on that, so the rows must not be sorted or moved.
 */
#include "history/extrasPicker.h"

#include <QHeaderView>
#include <QLocale>
#include <QSpinBox>

namespace {

// Column indexes, in the order of the header labels.
enum { PickerNameColumn, PickerPriceColumn, PickerQuantityColumn };

} // namespace

TExtrasPicker::TExtrasPicker(const QList<TExtraLine>& AItems, const QString& ACurrency, QWidget* AParent)
    : QTableWidget(int(AItems.size()), 3, AParent), FItems(AItems)
{
    setAccessibleName(tr("Extra items"));
    setHorizontalHeaderLabels({tr("Item"), tr("Price"), tr("Quantity")});
    horizontalHeader()->setSectionResizeMode(PickerNameColumn, QHeaderView::Stretch);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    const QLocale locale;
    for (int row = 0; row < FItems.size(); ++row) {
        const TExtraLine& item = FItems.at(row);
        setItem(row, PickerNameColumn, new QTableWidgetItem(item.Name));
        // What one costs the customer, and the net price and VAT it is made of.
        auto* price = new QTableWidgetItem(tr("%1 %2 (%3 + VAT %4 %)")
                                               .arg(locale.toString(item.UnitLocal(), 'f', 2), ACurrency,
                                                    locale.toString(item.PriceLocal, 'f', 2), locale.toString(item.Vat)));
        price->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, PickerPriceColumn, price);
        auto* quantity = new QSpinBox(this);
        quantity->setRange(0, MaxQuantity);
        quantity->setAccessibleName(tr("Quantity of %1").arg(item.Name));
        // All the spin boxes feed one signal that does not say which row changed; a listener asks
        // Picked() for the whole selection.
        connect(quantity, &QSpinBox::valueChanged, this, &TExtrasPicker::changed);
        // The table takes ownership of the spin box.
        setCellWidget(row, PickerQuantityColumn, quantity);
    }
    resizeColumnsToContents();
    horizontalHeader()->setSectionResizeMode(PickerNameColumn, QHeaderView::Stretch);
}

QSpinBox* TExtrasPicker::Quantity(int ARow) const
{
    return qobject_cast<QSpinBox*>(cellWidget(ARow, PickerQuantityColumn));
}

void TExtrasPicker::SetQuantity(int ARow, int AQuantity)
{
    // The row must exist, as the pointer is used unchecked. The spin box holds the value within
    // its range: 1200 becomes 999.
    Quantity(ARow)->setValue(AQuantity);
}

QList<TExtraLine> TExtrasPicker::Picked() const
{
    QList<TExtraLine> picked;
    for (int row = 0; row < FItems.size(); ++row) {
        const int quantity = Quantity(row)->value();
        if (quantity == 0)
            continue;
        // A copy, so the quantity taken is not written back into FItems.
        TExtraLine line = FItems.at(row);
        line.Quantity = quantity;
        picked.append(line);
    }
    return picked;
}
