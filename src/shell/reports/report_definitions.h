#pragma once

#include "shell/reports/report.h"
#include "shell/reports/report_kind.h"

#include <QDate>

namespace tv::data {
class SeasonStore;
struct BookmarkReading;
} // namespace tv::data

namespace tv::shell {

// The report's title, as the menus name it ("Schedule", "NFL Trends: Passing").
QString reportTitle(ReportKind kind);

// The report built from what the season files hold now; "Week Forecasts" is of the week
// `bookmark` names. Throws what the store throws.
Report buildReport(ReportKind kind, const data::SeasonStore& store, const QDate& produced,
                   const data::BookmarkReading& bookmark);

} // namespace tv::shell
