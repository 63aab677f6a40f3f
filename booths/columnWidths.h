#pragma once

#include <QString>

// Widths of the text columns that hold what the service reports. The texts come from the
// service and can be of any length: a longer one would fail its write on every retry and
// the stop could never be stored, so it is stored cut to fit.
namespace ColumnWidth {

constexpr int CalledNum = 40;    // CALLS.CALLED_NUM
constexpr int RouteName = 150;   // CALLS.ROUTE_NAME
constexpr int BoothNum = 50;     // SESSIONS.BOOTH_NUM
constexpr int CallKey = 120;     // CALLS.CALL_KEY

// The text cut to AWidth characters, never through the middle of a surrogate pair.
QString Fit(const QString& AText, int AWidth);

} // namespace ColumnWidth
