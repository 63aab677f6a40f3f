#pragma once

#include <QStyledItemDelegate>

namespace ui {

// Paints cells without the focus rectangle: a grid shows its current row by the
// selection and the row indicator alone.
class NoFocusRectDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

} // namespace ui
