#pragma once

#include <QString>

namespace db {
class DatabaseError;
}

namespace ui {

// The first words of a box about a database failure whose cause the person at the machine
// can mend (a database that may not be written, a full disk), with what to do; empty for
// any other failure, whose box says what the command was.
QString databaseTroubleText(const db::DatabaseError& failure);

} // namespace ui
