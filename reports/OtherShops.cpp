/*
 * Reads the owner's list of other shops from OWNER_SHOPS, writes it back as a whole, and opens a
 * connection to one of them. Passwords are unsealed while loading and sealed again while saving.
 * PasswordUnreadable, set by the load, travels with the shop to the save, which then keeps the
 * stored value.
 */
#include "reports/OtherShops.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/settings/SecretBox.h"

#include <QHash>

QList<TOtherShop> LoadOtherShops(db::Database& ADatabase, const QString& AKeyFile)
{
    db::Transaction read(ADatabase, db::Transaction::ReadCommitted);
    db::Query query(ADatabase, read);
    query.setSql(QStringLiteral("select SHOP_NAME, DBNAME, DB_USER, DB_PASSWORD from OWNER_SHOPS order by SHOP_NAME"));
    query.exec();
    const settings::SecretBox box(AKeyFile);
    QList<TOtherShop> shops;
    while (query.next()) {
        // The braces fill Name, DbName and User in the order the struct declares them, so the
        // select's columns must keep that order too.
        TOtherShop shop{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
        const QString stored = query.value(3).toString();
        // A value typed in by hand is taken as it is and sealed at the next save.
        if (!settings::SecretBox::isSealed(stored))
            shop.Password = stored;
        else if (!box.open(stored, shop.Password))
            shop.PasswordUnreadable = true;
        shops.append(shop);
    }
    query.close();
    read.commit();
    return shops;
}

void SaveOtherShops(db::Database& ADatabase, const QList<TOtherShop>& AShops, const QString& AKeyFile)
{
    // Sealing comes before the transaction, so a key that fails throws while the table is still
    // untouched. The list runs parallel to AShops by index; an empty password becomes null.
    const settings::SecretBox box(AKeyFile);
    QList<QVariant> sealed;
    for (const TOtherShop& shop : AShops)
        sealed.append(shop.Password.isEmpty() ? QVariant() : QVariant(box.seal(shop.Password)));

    db::Transaction write(ADatabase, db::Transaction::WriteSnapshot);
    // The stored passwords must be read before the delete below, in the same transaction.
    QHash<QString, QVariant> kept;
    db::Query old(ADatabase, write);
    old.setSql(QStringLiteral("select SHOP_NAME, DB_PASSWORD from OWNER_SHOPS"));
    old.exec();
    while (old.next())
        kept.insert(old.value(0).toString(), old.value(1));
    old.close();
    db::Query clear(ADatabase, write);
    clear.setSql(QStringLiteral("delete from OWNER_SHOPS"));
    clear.exec();
    db::Query insert(ADatabase, write);
    insert.setSql(QStringLiteral("insert into OWNER_SHOPS (SHOP_NAME, DBNAME, DB_USER, DB_PASSWORD)"
                                 " values (:SHOP_NAME, :DBNAME, :DB_USER, :DB_PASSWORD)"));
    for (int index = 0; index < AShops.size(); ++index) {
        const TOtherShop& shop = AShops[index];
        // A password entered again wins over the flag and is sealed like the others.
        const bool keep = shop.PasswordUnreadable && shop.Password.isEmpty();
        insert.setParam(QStringLiteral("SHOP_NAME"), shop.Name.left(60));
        insert.setParam(QStringLiteral("DBNAME"), shop.DbName.left(255));
        insert.setParam(QStringLiteral("DB_USER"), shop.User.isEmpty() ? QVariant() : QVariant(shop.User.left(63)));
        // The lookup cuts the name to 60 characters as the insert does, so long names still match.
        insert.setParam(QStringLiteral("DB_PASSWORD"), keep ? kept.value(shop.Name.left(60)) : sealed[index]);
        insert.exec();
    }
    write.commit();
}

void AttachOtherShop(const TOtherShop& AShop, const db::Database& AThisShop, db::Database& ADatabase)
{
    // This shop's connection settings go in first and are then overridden. Without a user,
    // AShop.Password is ignored as well.
    ADatabase.setConnectionOf(AThisShop);
    ADatabase.setDatabaseName(AShop.DbName);
    if (!AShop.User.isEmpty()) {
        ADatabase.setUserName(AShop.User);
        ADatabase.setPassword(AShop.Password);
    }
    ADatabase.open();
}
