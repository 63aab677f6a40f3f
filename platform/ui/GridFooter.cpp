/*
 * Paints one line of column summaries beneath a view, taking the texts from the model and the
 * positions from the view's header. It stores no texts or positions itself: a change in the
 * model's footer, the header's sections or the horizontal scroll position only schedules a
 * repaint, and paintEvent works everything out again.
 */
#include "platform/ui/GridFooter.h"

#include "platform/ui/GridModel.h"

#include <QHeaderView>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QAbstractItemView>

namespace ui {

GridFooter::GridFooter(QAbstractItemView* view, QHeaderView* header, GridModel* model, QWidget* parent)
    : QWidget(parent), view(view), header(header), model(model)
{
    auto repaint = [this] { update(); };
    connect(model, &GridModel::footerChanged, this, repaint);
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    // The fixed height makes the layout keep to sizeHint, so spare height goes to the view above.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize GridFooter::sizeHint() const
{
    return {0, fontMetrics().height() + 8};
}

// The translation context is spelled out because the class has no Q_OBJECT macro, so tr() would
// look the word up under QWidget's.
QString GridFooter::totalLabel()
{
    return QCoreApplication::translate("ui::GridFooter", "Total");
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    painter.setPen(palette().color(QPalette::ButtonText));
    // The columns start where the view's viewport does, after its frame and row indicator.
    const int left = view->viewport()->mapTo(window(), QPoint()).x() - mapTo(window(), QPoint()).x();
    // A row of sums says what it is in its first cell, when that cell has nothing else.
    int first = -1;
    bool sums = false;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        if (first < 0)
            first = header->logicalIndex(header->visualIndex(column));
        // Only shown columns count: the label does not appear for the sake of a hidden column's
        // sum.
        sums = sums || model->column(column).footer.kind == FooterSummary::Kind::Sum;
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        QString text = model->footerText(column);
        if (text.isEmpty() && column == first && sums)
            text = totalLabel();
        if (text.isEmpty())
            continue;
        const QRect cell(left + header->sectionViewportPosition(column), 0, header->sectionSize(column), height());
        // Sums line up with the figures above them; a count stays with the text.
        const bool numeric = isNumeric(model->column(column).display) ||
                             model->column(column).footer.kind == FooterSummary::Kind::Sum;
        // With left at 15, a column 100 wide that is scrolled to -40 starts at -25; clipping at 15
        // keeps its text out of the strip below the row indicator.
        painter.setClipRect(cell.intersected(QRect(left, 0, width() - left, height())));
        painter.drawText(cell.adjusted(4, 0, -4, 0), (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
}

} // namespace ui
