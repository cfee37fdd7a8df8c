#pragma once

#include "data/bookmark_file.h"
#include "entry/posting.h"
#include "exchange/csv_file.h"
#include "exchange/file_problem.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace tv::data {
class SeasonStore;
}

namespace tv::exchange {

struct ResultsOptions {
    // Blank figures, and figure columns the file lacks, count as 0; a score never does.
    bool blankAsZero = false;
    // The season whose rows to take from a file of several (its column "season").
    std::optional<QString> season = std::nullopt;
};

struct PlannedResult {
    int line = 0;
    entry::GameToPost posting;
};

// The results of a file in its order, each checked as the entry screen checks a box score;
// `start` is the next game to enter before them, `next` the one once all of them are posted
// (see entry::nextGame), and `left` the scheduled games before `next` still without a result.
struct ResultsPlan {
    std::vector<PlannedResult> results;
    data::Bookmark start;
    data::Bookmark next;
    std::vector<data::Bookmark> left;
};

// Reads a results file: week, away and home; the fifteen figures of each team under the
// entry boxes' names (ScoreA ... PyardsA, ScoreB ... PyardsB; the scores also as away_score
// and home_score); and who covered, as a column `covered` (away, home or push) or worked out
// from `favorite` and `spread` and the score.
// Every row must be a scheduled game not posted yet, once; games left out stay to be entered
// later. Gives every problem found.
std::variant<ResultsPlan, FileProblems> planResultsImport(const CsvFile& file, const data::SeasonStore& store,
                                                          const data::Bookmark& start, const ResultsOptions& options);

// A posting of the plan that failed; nothing of the file was written.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const FileProblem& problem) : std::runtime_error(problemText(problem).toStdString()) {}
};

// Posts every result through the posting rules in the file's order, in one transaction over
// both files; the caller records `next` with them.
// `progress`, when given, hears of each game posted. Throws ImportError naming the line of the failing row.
void postResults(data::SeasonStore& store, const ResultsPlan& plan,
                 const std::function<void(int posted, int total)>& progress);

// What the import did, for its report.
QString resultsDone(const ResultsPlan& plan);

} // namespace tv::exchange
