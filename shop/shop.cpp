/*
 * Hands windows the paths beside the executable, the database's two default transactions and the
 * dialogs built on demand.
 */
#include "shop/shop.h"

#include "journal/JournalWriter.h"
#include "platform/db/Transaction.h"
#include "shop/Operator.h"
#include "shop/optionsContainer.h"

#include <QFileInfo>

TShop::TShop(const QString& AExecutablePath) : Notices(MainWindow), FExecutablePath(AExecutablePath)
{
}

TShop::~TShop()
{
    // The options' and the journal's statements go before the connection they run on.
    OptionsContainer.reset();
    JournalWriter.reset();
    dbDialnook.close();
}

QString TShop::ShopFile(const QString& extension) const
{
    const QFileInfo executable(FExecutablePath);
    return executable.absolutePath() + QLatin1Char('/') + executable.completeBaseName() + extension;
}

void TShop::NeedDialogs()
{
    if (!BuildDialogs)
        return;
    // The builder is moved out and cleared before it runs, so a NeedDialogs call made during the
    // build returns at once instead of starting a second one.
    const std::function<void()> build = std::move(BuildDialogs);
    BuildDialogs = nullptr;
    build();
}

db::Transaction& TShop::trDefault()
{
    return dbDialnook.defaultTransaction();
}

db::Transaction& TShop::trDefaultUpdate()
{
    return dbDialnook.defaultUpdateTransaction();
}
