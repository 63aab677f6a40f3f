#include "platform/number/DecimalRound.h"

#include <cmath>

namespace number {

namespace {

// How near half-way, relative to the value, counts as half-way. Sums and products of a few
// decimals stray from the decimal they stand for by a few units of the binary last place
// (about 1e-16 of the value each); no amount of money carries fourteen significant
// digits of its own. The database's VAR_ROUND_TO uses the same figure.
constexpr double HalfWay = 1e-14;

} // namespace

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // A whole power of ten is exact; multiplying by 10000 errs less than dividing by 0.0001.
    const double scale = std::pow(10.0, std::abs(decimals));
    const double scaled = decimals >= 0 ? value * scale : value / scale;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= std::fabs(scaled) * HalfWay) {
        if (std::fmod(whole, 2) != 0)
            whole += 1;
    } else if (fraction > 0.5) {
        whole += 1;
    }
    return decimals >= 0 ? whole / scale : whole * scale;
}

} // namespace number
