#pragma once

#include <QString>

namespace tv::common {
struct LayoutTeam;
}

namespace tv::data {

// The addresses a new season starts with; its teams, surfaces and week rows are the
// layout's (common/league_layout.h).
QString initialWeatherUrl(const common::LayoutTeam& team);
QString initialLineUrl();

} // namespace tv::data
