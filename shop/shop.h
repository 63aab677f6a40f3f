#pragma once

#include "platform/db/Database.h"
#include "shop/notices.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class TOperator;
class TJournalWriter;
class TOptionsContainer;
class TXMLRPC;

namespace db {
class Transaction;
}

// What every window of the shop shares for the whole run: the shop's files beside the
// program, its database with the two default transactions, its working options, the
// operator signed in, the service client and the notices between windows. The main
// window makes one and hands it to every window it creates; a test makes one over a test
// database and builds a window on it.
class TShop
{
public:
    // The shop's files sit beside the executable and share its base name.
    explicit TShop(const QString& AExecutablePath);
    ~TShop();

    QString ShopFile(const QString& extension) const;
    db::Transaction& trDefault();
    db::Transaction& trDefaultUpdate();
    // The dialogs the windows share (fOptions, fEditRate, fPrintPreview, …) are built on
    // their first need, not at start-up: a window calls this before it reaches one. The
    // program sets BuildDialogs; a test that builds a window sets the dialogs' pointers
    // itself and leaves it empty.
    void NeedDialogs();
    std::function<void()> BuildDialogs;

    db::Database dbDialnook;
    std::unique_ptr<TOptionsContainer> OptionsContainer;
    // The journal's statements, prepared at the run's first entry (TfJournal::Record) and
    // kept for the sign-out and the others.
    std::unique_ptr<TJournalWriter> JournalWriter;
    std::unique_ptr<TOperator> CurrentOperator;
    TXMLRPC* XMLRPC = nullptr;       // not owned: the main window makes it once the options are read
    QWidget* MainWindow = nullptr;   // the frame dialogs open centred on, when there is one
    TNotices Notices;

private:
    QString FExecutablePath;
};
