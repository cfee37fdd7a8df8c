#pragma once

#include <cstdint>

namespace tv::common {

// Rounds to `decimals` places, halves away from zero, on the value's 15-significant-digit
// decimal form, so 1.005 rounds as the 1.005 a person typed, not as its binary neighbour.
double roundHalfAwayFromZero(double value, int decimals = 0);

// Whole-number conversion of computations: halves go to the even neighbour (6.5 -> 6, 7.5 -> 8).
std::int64_t roundHalfToEven(double value);

} // namespace tv::common
