#pragma once

#include "data/records.h"
#include "matchup/figure_text.h"

#include <optional>

namespace tv::matchup {

// One team's side of the Overview tab, as the texts to show.
struct OverviewTexts {
    TripleText season; // Wins - Losses - Ties of this season
    TripleText series; // the team's all-time record against this opponent
    QString homeRecord;
    QString awayRecord;
    QString margin;
    QString pointsScored;
    QString pointsAgainst;
    QString scoredHome;
    QString scoredAway;
    bool operator==(const OverviewTexts&) const = default;
};

// The team's Overview figures. A team that is not found shows "No Data" in its figures and
// blank counters; a missing history row leaves the series blank.
OverviewTexts overviewTexts(const std::optional<data::TeamRow>& team, const std::optional<data::HistoryRow>& series);

} // namespace tv::matchup
