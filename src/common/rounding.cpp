/*
 * Rounds through decimal text or to the even neighbour.
 */
#include "common/rounding.h"

#include "common/display_patterns.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace tv::common {

double roundHalfAwayFromZero(double value, int decimals)
{
    // NaN and infinities have no decimal digits to round.
    if (!std::isfinite(value))
        return value;
    return std::strtod(fixedDecimalText(value, decimals).c_str(), nullptr);
}

std::int64_t roundHalfToEven(double value)
{
    // nearbyint relies on the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

} // namespace tv::common
