#include "platform/ui/LargeButtonsToolBar.h"

#include <QApplication>
#include <QStandardPaths>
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
    // Without a desktop theme of its own (a bare counter PC has none, or only hicolor),
    // every picture of the program comes from one full theme, so the tool bars share a
    // style; a desktop theme that lacks a picture borrows it from the same theme.
    static const bool fallbackThemeSet = [] {
        const QString adwaita = QStringLiteral("Adwaita");
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                            QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths.append(dir);
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(adwaita);
        else
            QIcon::setFallbackThemeName(adwaita);
        return true;
    }();
    Q_UNUSED(fallbackThemeSet);
    // The style's picture is made only when the theme lacks one: building it costs start-up time.
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    return QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(fallback));
}

} // namespace ui
