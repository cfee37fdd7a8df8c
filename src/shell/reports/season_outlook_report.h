#pragma once

#include "shell/reports/report.h"

#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::shell {

// "Season Outlook": each team's posted record, expected wins and chances of the division
// title, a playoff place and a bye, as the Season Outlook window shows them.
std::vector<ReportSection> seasonOutlookSections(const data::SeasonStore& store);

} // namespace tv::shell
