/*
 * Builds a right-aligned label, adds it to the form beside its caption and returns it for filling.
 */
#include "platform/ui/FigureRow.h"

#include <QFormLayout>
#include <QLabel>

namespace ui {

QLabel* addFigureRow(QFormLayout& form, const QString& caption, QWidget* parent)
{
    auto* value = new QLabel(parent);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form.addRow(caption, value);
    return value;
}

} // namespace ui
