#pragma once

#include <QList>
#include <QToolBar>

namespace ui {

// A fixed tool bar of large buttons bound to actions: groups separated by a line, and
// actions that can be pushed to the right end. The user cannot move, float or hide it.
class LargeButtonsToolBar : public QToolBar
{
public:
    explicit LargeButtonsToolBar(const QString& title, QWidget* parent = nullptr);

    void addGroup(const QList<QAction*>& actions);
    void addAtRightEnd(const QList<QAction*>& actions);
};

// An icon from the desktop theme, else from the Adwaita theme, else the style's own picture.
QIcon themeIcon(const QString& themeName, int fallback);

} // namespace ui
