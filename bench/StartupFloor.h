#pragma once

// What both floors of the cold-start benchmark do as the program does: attach the database
// named on the command line, read one row with ASelect, show a main window that ABuild
// fills, and end once its first paint is done.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <functional>

inline int RunStartupFloor(int& argc, char** argv, const QString& ASelect, const std::function<void(QMainWindow&)>& ABuild)
{
    QApplication application(argc, argv);
    int result = 0;
    {
        db::Database database;
        database.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        database.open();
        db::Query query(database, database.defaultTransaction());
        query.setSql(ASelect);
        query.exec();
        query.next();
        query.close();
        QMainWindow window;
        ABuild(window);
        window.resize(838, 594);
        window.show();
        QTimer::singleShot(0, &window, &QWidget::close);
        result = QApplication::exec();
    }
    db::Database::shutdownProvider();
    return result;
}
