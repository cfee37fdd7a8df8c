#pragma once

#include "data/records.h"

#include <QString>

#include <array>
#include <optional>

namespace tv::matchup {

enum class GraphMeasure {
    YardsPerPlay,
    PointsPerGame,
    PointsAgainstPerGame,
    Gained,
    Against,
    Rushed,
    RushedAgainst,
    Passing,
    PassingAgainst,
};

// A graph option: its button and caption, in the order the options stand on the tab.
struct GraphOption {
    GraphMeasure measure;
    const char* objectName;
    const char* caption;
};
inline constexpr int kGraphOptionCount = 9;
extern const std::array<GraphOption, kGraphOptionCount> kGraphOptions;
// The options after this many stand under the heading "Points Per 100 yds".
inline constexpr int kPerGameOptionCount = 3;

// The team's measure, unrounded; nothing when its guard column is 0 or its divisor is.
std::optional<double> graphValue(const data::TeamRow& team, GraphMeasure measure);

struct GraphValues {
    double away = 0;
    double home = 0;
};

// Both teams' values, or nothing when either team is missing or cannot be measured: the chart
// then stays as it was.
std::optional<GraphValues> graphValues(const std::optional<data::TeamRow>& away,
                                       const std::optional<data::TeamRow>& home, GraphMeasure measure);

} // namespace tv::matchup
