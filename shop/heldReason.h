#pragma once

#include <QString>

// Why a call the service reported is kept aside instead of billed: what makes no sense for
// the rental it was reported with. The numbers are HELD_CALLS.REASON's.
enum class THeldReason {
    None = 0,
    NegativeLength = 1,
    LongerThanRental = 2,
    OutsideRental = 3,
    NegativeCost = 4,
    NotFiniteCost = 5,
};

// The reason as the Calls window and the booth's message say it.
QString HeldReasonText(THeldReason AReason);
