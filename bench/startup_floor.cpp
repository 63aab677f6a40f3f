// The floor of the cold-start benchmark: a bare main window that attaches the same
// database, runs one select, shows itself and ends.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int result = 0;
    {
        db::Database database;
        database.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        database.open();
        db::Query query(database, database.defaultTransaction());
        query.setSql(QStringLiteral("select count(*) from OPERATORS"));
        query.exec();
        query.next();
        query.close();
        QMainWindow window;
        window.resize(838, 594);
        window.show();
        QTimer::singleShot(0, &window, &QWidget::close);
        result = QApplication::exec();
    }
    db::Database::shutdownProvider();
    return result;
}
