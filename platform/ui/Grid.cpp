/*
 * Stacks the level views and switches them through a tab bar, whose current tab decides what
 * shows. A tab and its view share one index because addLevel appends to both. setActiveLevel
 * therefore goes through the tabs, whose change signal turns the stack and then announces the new
 * level.
 */
#include "platform/ui/Grid.h"

#include "platform/ui/GridView.h"
#include "platform/ui/MasterDetailView.h"

#include <QStackedWidget>
#include <QTableView>
#include <QTreeView>
#include <QTabBar>
#include <QVBoxLayout>

namespace ui {

Grid::Grid(QWidget* parent) : QWidget(parent), tabs(new QTabBar(this)), views(new QStackedWidget(this))
{
    tabs->setDrawBase(false);
    tabs->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addWidget(views, 1);
    connect(tabs, &QTabBar::currentChanged, this, [this](int index) {
        views->setCurrentIndex(index);
        emit activeLevelChanged(index);
    });
}

int Grid::addLevel(QWidget* view, const QString& caption)
{
    // The view goes in before its tab: adding the first tab makes it current at once, and the
    // handler in the constructor then needs page 0 to exist.
    views->addWidget(view);
    // A level's caption names its rows for a screen reader, as its tab names them on screen.
    QAbstractItemView* rows = nullptr;
    if (auto* table = qobject_cast<GridView*>(view))
        rows = table->tableView();
    else if (auto* tree = qobject_cast<MasterDetailView*>(view))
        rows = tree->treeView();
    if (rows && rows->accessibleName().isEmpty() && !caption.isEmpty())
        rows->setAccessibleName(caption);
    const int index = tabs->addTab(caption);
    tabs->setVisible(tabs->count() > 1);
    return index;
}

int Grid::levelCount() const
{
    return views->count();
}

QWidget* Grid::level(int index) const
{
    return views->widget(index);
}

void Grid::setActiveLevel(int index)
{
    tabs->setCurrentIndex(index);
}

int Grid::activeLevel() const
{
    return views->currentIndex();
}

QWidget* Grid::activeView() const
{
    return level(activeLevel());
}

} // namespace ui
