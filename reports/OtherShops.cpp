#include "reports/OtherShops.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

QList<TOtherShop> LoadOtherShops(db::Database& ADatabase)
{
    db::Transaction read(ADatabase, {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version")});
    db::Query query(ADatabase, read);
    query.setSql(QStringLiteral("select SHOP_NAME, DBNAME from OWNER_SHOPS order by SHOP_NAME"));
    query.exec();
    QList<TOtherShop> shops;
    while (query.next())
        shops.append({query.value(0).toString(), query.value(1).toString()});
    query.close();
    read.commit();
    return shops;
}

void SaveOtherShops(db::Database& ADatabase, const QList<TOtherShop>& AShops)
{
    db::Transaction write(ADatabase, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("concurrency")});
    db::Query clear(ADatabase, write);
    clear.setSql(QStringLiteral("delete from OWNER_SHOPS"));
    clear.exec();
    db::Query insert(ADatabase, write);
    insert.setSql(QStringLiteral("insert into OWNER_SHOPS (SHOP_NAME, DBNAME) values (:SHOP_NAME, :DBNAME)"));
    for (const TOtherShop& shop : AShops) {
        insert.setParam(QStringLiteral("SHOP_NAME"), shop.Name.left(60));
        insert.setParam(QStringLiteral("DBNAME"), shop.DbName.left(255));
        insert.exec();
    }
    write.commit();
}
