#pragma once

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace ui {

// A grid of one or more levels, each a view; with more than one level the levels are
// offered as tabs above the grid.
class Grid : public QWidget
{
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Takes the view over (a GridView, or a MasterDetailView for a level with details);
    // returns the level's index.
    int addLevel(QWidget* view, const QString& caption = QString());
    int levelCount() const;
    QWidget* level(int index) const;

    void setActiveLevel(int index);
    int activeLevel() const;
    QWidget* activeView() const;

signals:
    void activeLevelChanged(int index);

private:
    QTabBar* tabs;
    QStackedWidget* views;
};

} // namespace ui
