#pragma once

#include <cmath>

namespace tv::common {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips (1/1440 inch) to pixels at a logical DPI: 15 twips to the pixel at 96 DPI.
inline int twipsToPixels(double twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

inline double pixelsToTwips(double pixels, double logicalDpi)
{
    return pixels * kTwipsPerInch / logicalDpi;
}

} // namespace tv::common
