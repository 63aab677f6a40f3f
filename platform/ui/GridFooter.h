#pragma once

#include <QWidget>

class QTableView;

namespace ui {

class GridModel;

// The footer row under a grid view: each column's summary drawn under that column,
// following its width, order and the horizontal scrolling.
class GridFooter : public QWidget
{
public:
    GridFooter(QTableView* view, GridModel* model, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* view;
    GridModel* model;
};

} // namespace ui
