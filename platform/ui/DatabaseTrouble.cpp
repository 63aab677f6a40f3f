#include "platform/ui/DatabaseTrouble.h"

#include "platform/db/DatabaseError.h"

#include <QCoreApplication>

namespace ui {

QString databaseTroubleText(const db::DatabaseError& failure)
{
    switch (failure.cause()) {
    case db::DatabaseError::Cause::ReadOnly:
        return QCoreApplication::translate("ui::DatabaseTrouble",
                                           "The shop's database is read-only: nothing done at the counter can be"
                                           " stored. Give the user who runs Dialnook write permission on the"
                                           " database file and its folder, then try again.");
    case db::DatabaseError::Cause::DiskFull:
        return QCoreApplication::translate("ui::DatabaseTrouble",
                                           "The disk holding the shop is full: nothing more can be stored until"
                                           " there is room. What was stored before is whole. Free some space on"
                                           " that disk, then try again.");
    case db::DatabaseError::Cause::Other:
        break;
    }
    return QString();
}

} // namespace ui
