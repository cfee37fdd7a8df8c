#pragma once

#include "shell/reports/report.h"

#include <vector>

namespace tv::data {
class SeasonStore;
struct BookmarkReading;
} // namespace tv::data

namespace tv::shell {

// "Week Forecasts": every game of the week Team Matchup opens on. A game still to play shows the
// Prediction tab's predicted scores beside the rating forecast's scores, margin and win chance;
// a game already posted shows its final score, marked as played.
std::vector<ReportSection> weekForecastSections(const data::SeasonStore& store, const data::BookmarkReading& bookmark);

} // namespace tv::shell
