#pragma once

#include "data/team_row.h"

#include <QString>

#include <array>

namespace tv::matchup {

// The text a figure shows when the total it is built on is 0.
inline const QString kNoData = QStringLiteral("No Data");

inline constexpr int kCurrentStatisticCount = 10;

// One row of the Current Statistics figures: its caption and one team's text.
struct CurrentStatistic {
    QString caption;
    QString text;
};

// A team's ten per-game and per-play figures of this season, in screen order, each in its own
// display pattern or "No Data". The matchup tab and the team report both show these.
std::array<CurrentStatistic, kCurrentStatisticCount> currentStatistics(const data::TeamRow& team);

} // namespace tv::matchup
