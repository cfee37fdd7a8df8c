#pragma once

#include "data/records.h"

#include <QString>

#include <array>
#include <optional>

namespace tv::matchup {

inline constexpr int kStatisticsRowCount = 10;

// Row captions of the Current Statistics tab, top to bottom.
extern const std::array<QString, kStatisticsRowCount> kStatisticsCaptions;

using StatisticsTexts = std::array<QString, kStatisticsRowCount>;

// One team's ten Current Statistics figures, in row order. "No Data" where the tested total
// is 0, where its divisor is 0, and throughout for a team that is not found.
StatisticsTexts statisticsTexts(const std::optional<data::TeamRow>& team);

} // namespace tv::matchup
