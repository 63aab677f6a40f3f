#pragma once

#include <QWidget>

class QAbstractItemView;
class QHeaderView;

namespace ui {

class GridModel;

// The footer row under a grid view: each column's summary drawn under that column,
// following its width, order and the horizontal scrolling.
class GridFooter : public QWidget
{
public:
    GridFooter(QAbstractItemView* view, QHeaderView* header, GridModel* model, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // What a row of sums says in its first cell when that cell has nothing else: on
    // screen and wherever the grid is printed.
    static QString totalLabel();
    // The width a column needs for its summary, padding included; 0 for none.
    int textWidth(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString shownText(int column) const;
    void fitColumns();

    QAbstractItemView* view;
    QHeaderView* header;
    GridModel* model;
};

} // namespace ui
