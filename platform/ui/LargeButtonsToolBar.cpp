#include "platform/ui/LargeButtonsToolBar.h"

#include <QApplication>
#include <QStyle>

namespace ui {

LargeButtonsToolBar::LargeButtonsToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void LargeButtonsToolBar::addGroup(const QList<QAction*>& group)
{
    if (!actions().isEmpty())
        addSeparator();
    addActions(group);
}

void LargeButtonsToolBar::addAtRightEnd(const QList<QAction*>& group)
{
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);
    addActions(group);
}

QIcon themeIcon(const QString& themeName, int fallback)
{
    return QIcon::fromTheme(themeName, QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(fallback)));
}

} // namespace ui
