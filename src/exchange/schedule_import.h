#pragma once

#include "exchange/csv_file.h"
#include "exchange/file_problem.h"

#include <QString>

#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::exchange {

// The weeks a schedule file fills: each week's games in file order, from game 1 upward.
struct SchedulePlan {
    std::map<int, std::vector<std::pair<QString, QString>>> weeks;
    int gameCount = 0;
    std::vector<int> weeksHoldingGames; // weeks of the file that hold games now, to be replaced
    int postedGames = 0;                // posted games those weeks hold, each kept in its slot
};

// Reads a schedule file (columns week, away and home, found by heading; others ignored).
// Gives every problem: a name that stands for no team, a week outside the schedule, a week
// of more than fifteen games, a team twice in one week, a missing column, a file of no games,
// and each posted game the file would move out of its slot or remove.
std::variant<SchedulePlan, FileProblems> planScheduleImport(const CsvFile& file, const data::SeasonStore& store);

// Writes each week of the plan whole (its games, then "No Game" in the slots after them) in
// one transaction; the weeks the file does not name stay as they are. The caller records the
// next game with it.
void importSchedule(data::SeasonStore& store, const SchedulePlan& plan);

// "weeks 1 to 17" or "weeks 1, 3 and 5 to 7".
QString weekList(const std::vector<int>& weeks);
// What the import will do, for its confirmation, and what it did, for its report.
QString scheduleQuestion(const SchedulePlan& plan);
QString scheduleDone(const SchedulePlan& plan);

} // namespace tv::exchange
