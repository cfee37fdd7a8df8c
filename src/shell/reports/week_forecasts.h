#pragma once

#include "shell/reports/report.h"

#include <vector>

namespace tv::data {
class SeasonStore;
struct BookmarkReading;
} // namespace tv::data

namespace tv::shell {

// "Week Forecasts": every game scheduled in the bookmark's week with the Prediction tab's
// predicted scores beside the rating forecast's scores, margin and win chance.
std::vector<ReportSection> weekForecastSections(const data::SeasonStore& store, const data::BookmarkReading& bookmark);

} // namespace tv::shell
