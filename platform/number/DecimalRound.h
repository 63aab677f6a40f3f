#pragma once

namespace number {

// value rounded to decimals places (a negative count rounds to tens, hundreds, ...), a
// half-way value to its even neighbour. Half-way is judged on the decimal the double
// stands for, not on its binary approximation: 0.16995 is held as 0.1699499999...,
// and still rounds to 0.1700 at four places. The result is the double nearest to the
// rounded decimal, so printing it with as many places shows that decimal exactly.
double roundHalfEven(double value, int decimals);

} // namespace number
