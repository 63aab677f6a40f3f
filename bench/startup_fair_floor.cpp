// The fair floor of the cold-start benchmark: a bare main window with what the
// program's own shows at start (a menu bar of the same menus and commands, a tool bar of
// large pictures with their texts taken from the same theme, a status bar of two texts
// and one text painted in the window), that attaches the same database, reads one row,
// shows itself painted and ends.
#include "StartupFloor.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

namespace {

struct Command
{
    const char* text;
    const char* icon;
};

QAction* Add(QMainWindow& window, const Command& command)
{
    return new QAction(QIcon::fromTheme(QString::fromLatin1(command.icon)), QString::fromUtf8(command.text), &window);
}

void Build(QMainWindow& window)
{
    // Without a desktop's platform theme Qt looks for icon themes in its resources only:
    // a floor that did not point it at the system's would show no pictures at all.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
        if (!paths.contains(dir))
            paths.append(dir);
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    QAction* booths = Add(window, {"&Booths", "call-start"});
    QAction* operators = Add(window, {"Op&erators", "system-users"});
    QAction* rates = Add(window, {"&Rates", "accessories-calculator"});
    QAction* options = Add(window, {"&Options", "preferences-system"});
    QAction* calls = Add(window, {"C&alls", "x-office-spreadsheet"});
    QAction* reports = Add(window, {"&Reports", "x-office-presentation"});
    QAction* exit = Add(window, {"E&xit", "application-exit"});

    auto* mdi = new QMdiArea(&window);
    window.setCentralWidget(mdi);
    QMenu* dialnook = window.menuBar()->addMenu(QStringLiteral("&Dialnook"));
    dialnook->addAction(booths);
    QMenu* administrator = dialnook->addMenu(QStringLiteral("&Administrator"));
    administrator->addActions({operators, rates, options});
    dialnook->addAction(Add(window, {"Back &up database…", "document-save"}));
    dialnook->addSeparator();
    dialnook->addAction(Add(window, {"&Connect to the service", "network-transmit-receive"}));
    dialnook->addAction(Add(window, {"Sign &out", "system-log-out"}));
    dialnook->addSeparator();
    dialnook->addAction(exit);
    QMenu* history = window.menuBar()->addMenu(QStringLiteral("H&istory"));
    history->addActions({calls, reports, Add(window, {"&Payments", "emblem-documents"})});
    QMenu* windows = window.menuBar()->addMenu(QStringLiteral("&Window"));
    windows->addAction(QStringLiteral("&Cascade"), mdi, &QMdiArea::cascadeSubWindows);
    windows->addAction(QStringLiteral("&Tile"), mdi, &QMdiArea::tileSubWindows);
    windows->addAction(QStringLiteral("Ta&bbed view"))->setCheckable(true);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({Add(window, {"&Contents", "help-contents"}), Add(window, {"&About", "help-about"})});

    auto* tools = new QToolBar(QStringLiteral("Dialnook"), &window);
    tools->setMovable(false);
    tools->setIconSize(QSize(32, 32));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->addAction(booths);
    tools->addSeparator();
    tools->addActions({operators, rates, options});
    tools->addSeparator();
    tools->addActions({calls, reports});
    auto* spacer = new QWidget(tools);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tools->addWidget(spacer);
    tools->addAction(exit);
    window.addToolBar(Qt::TopToolBarArea, tools);

    window.statusBar()->addWidget(new QLabel(QStringLiteral("Version: 1.0"), &window));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Administrator/Operator"), &window));
    auto* text = new QLabel(QStringLiteral("Dialnook"), mdi->viewport());
    text->move(20, 20);
}

} // namespace

int main(int argc, char** argv)
{
    return RunStartupFloor(argc, argv, QStringLiteral("select first 1 OPERATOR_ID from OPERATORS"), Build);
}
