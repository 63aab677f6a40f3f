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
    connect(model, &GridModel::footerChanged, this, [this] {
        fitColumns();
        update();
    });
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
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

// A row of sums says what it is in its first cell, when that cell has nothing else.
QString GridFooter::shownText(int column) const
{
    QString text = model->footerText(column);
    if (!text.isEmpty())
        return text;
    int first = -1;
    bool sums = false;
    for (int other = 0; other < model->columnCount(); ++other) {
        if (header->isSectionHidden(other))
            continue;
        if (first < 0)
            first = other;
        sums = sums || model->column(other).footer.kind == FooterSummary::Kind::Sum;
    }
    return column == first && sums ? totalLabel() : QString();
}

int GridFooter::textWidth(int column) const
{
    const QString text = shownText(column);
    return text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text) + 8;
}

// A sum wider than its column widens the column: a figure cut at its left reads as
// another figure.
void GridFooter::fitColumns()
{
    for (int column = 0; column < model->columnCount(); ++column)
        if (!header->isSectionHidden(column) && header->sectionSize(column) < textWidth(column))
            header->resizeSection(column, textWidth(column));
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
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString text = shownText(column);
        if (text.isEmpty())
            continue;
        const QRect cell(left + header->sectionViewportPosition(column), 0, header->sectionSize(column), height());
        // Sums line up with the figures above them; a count stays with the text.
        const bool numeric = isNumeric(model->column(column).display) ||
                             model->column(column).footer.kind == FooterSummary::Kind::Sum;
        painter.setClipRect(cell.intersected(QRect(left, 0, width() - left, height())));
        painter.drawText(cell.adjusted(4, 0, -4, 0), (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
}

} // namespace ui
