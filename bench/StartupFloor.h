#pragma once

// What both floors of the cold-start benchmark do as the program does: attach the database
// named on the command line, read one row with ASelect, show a main window that ABuild
// fills, and end once its first paint is done.
//
// A floor is a bare program: Qt's widgets and the Firebird client, nothing of ours. Built
// on our libraries it would load every library they need (the numbering plans, the XML
// parser, the network stack) and pay their start-up too, which is not a floor.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include <firebird/Interface.h>
#include <ibase.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace startup_floor {

// Ends the run once the window has been painted: its children are painted in the same go.
class CloseWhenPainted : public QObject
{
public:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QMetaObject::invokeMethod(static_cast<QWidget*>(AWatched), &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FDone = false;
};

// Attaches as a plain program would, with the shop's character set, and reads the first
// row of ASelect.
inline void ReadOneRow(const char* ADatabase, const QString& ASelect)
{
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(master->getStatus());
    Firebird::IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
    dpb->insertTag(&status, isc_dpb_utf8_filename);
    Firebird::IProvider* provider = master->getDispatcher();
    Firebird::IAttachment* attachment =
        provider->attachDatabase(&status, ADatabase, dpb->getBufferLength(&status), dpb->getBuffer(&status));
    dpb->dispose();
    Firebird::ITransaction* transaction = attachment->startTransaction(&status, 0, nullptr);
    Firebird::IResultSet* cursor = attachment->openCursor(&status, transaction, 0, ASelect.toUtf8().constData(), 3,
                                                          nullptr, nullptr, nullptr, nullptr, 0);
    Firebird::IMessageMetadata* metadata = cursor->getMetadata(&status);
    std::vector<unsigned char> row(metadata->getMessageLength(&status));
    cursor->fetchNext(&status, row.data());
    metadata->release();
    cursor->close(&status);
    transaction->commit(&status);
    attachment->detach(&status);
    provider->release();
    status.dispose();
}

inline void ShutDownEngine()
{
    Firebird::IMaster* master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper status(master->getStatus());
    Firebird::IProvider* provider = master->getDispatcher();
    provider->shutdown(&status, 0, fb_shutrsn_app_stopped);
    provider->release();
    status.dispose();
}

} // namespace startup_floor

inline int RunStartupFloor(int& argc, char** argv, const QString& ASelect, const std::function<void(QMainWindow&)>& ABuild)
{
    QApplication application(argc, argv);
    int result = 0;
    try {
        startup_floor::ReadOneRow(argv[1], ASelect);
        QMainWindow window;
        ABuild(window);
        window.resize(838, 594);
        startup_floor::CloseWhenPainted closer;
        window.installEventFilter(&closer);
        window.show();
        result = QApplication::exec();
    } catch (const Firebird::FbException& failure) {
        char text[1024];
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, failure.getStatus());
        std::fprintf(stderr, "%s\n", text);
        result = 1;
    }
    // The embedded engine must be shut down while the application still exists.
    startup_floor::ShutDownEngine();
    return result;
}
