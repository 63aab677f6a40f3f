#pragma once

#include <QString>
#include <QStringList>

// What closes: only the booths window, or the whole program with it.
enum class TBoothsClosing { Window, Program };

// The question asked before the booths are left unwatched, or empty when nothing is
// left: booths still rented keep running at the service and are taken back at the next
// opening; stops not finished are finished then.
QString BoothsCloseQuestion(const QStringList& AInUse, const QStringList& AStopsOwed, TBoothsClosing AClosing);
