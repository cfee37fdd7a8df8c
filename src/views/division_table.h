#pragma once

#include "data/records.h"

#include <QString>

#include <array>
#include <vector>

namespace tv::views {

inline constexpr int kDivisionTableRows = 6; // the header row and five teams
inline constexpr int kDivisionTableColumns = 7;

using DivisionTable = std::array<std::array<QString, kDivisionTableColumns>, kDivisionTableRows>;

// The texts of one division's grid: row 0 the header ("Team", "W", ... "PA"), then the
// teams in the order given, Perc as ".000". Only the first five teams fit; rows without a
// team stay blank.
DivisionTable divisionTable(const std::vector<data::StandingRow>& standings);

} // namespace tv::views
