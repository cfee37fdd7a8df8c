/*
 * Formats counts as text and divides totals, giving an empty result for a zero denominator.
 */
#include "matchup/figure_text.h"

namespace tv::matchup {

QString countText(std::int64_t value)
{
    return QString::number(value);
}

std::optional<double> quotient(double numerator, double denominator)
{
    if (denominator == 0)
        return std::nullopt;
    return numerator / denominator;
}

} // namespace tv::matchup
