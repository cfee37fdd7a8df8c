#pragma once

#include "data/bookmark_file.h"
#include "entry/posting.h"
#include "exchange/csv_file.h"
#include "exchange/file_problem.h"

#include <functional>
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
};

struct PlannedResult {
    int line = 0;
    entry::GameToPost posting;
};

// The results of a file in schedule order, from the bookmark's game on, each checked as the
// entry screen checks a box score; `next` is the bookmark once all of them are posted.
struct ResultsPlan {
    std::vector<PlannedResult> results;
    data::Bookmark start;
    data::Bookmark next;
};

// Reads a results file: week, away and home; the fifteen figures of each team under the
// entry boxes' names (ScoreA ... PyardsA, ScoreB ... PyardsB; the scores also as away_score
// and home_score); and who covered, as a column `covered` (away, home or push) or worked out
// from `favorite` and `spread` and the score.
// Every row must be a scheduled game; together they must run on from the bookmark's game
// without a gap or a game posted already. Gives every problem found.
std::variant<ResultsPlan, FileProblems> planResultsImport(const CsvFile& file, const data::SeasonStore& store,
                                                          const data::Bookmark& start, ResultsOptions options);

// A posting of the plan that failed; nothing of the file was written.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const FileProblem& problem) : std::runtime_error(problemText(problem).toStdString()) {}
};

// Posts every result through the posting rules, in one transaction over both files, and
// gives the bookmark that follows them (written by the caller once this has returned).
// `progress` hears of each game posted. Throws ImportError naming the line of the failing row.
void postResults(data::SeasonStore& store, const ResultsPlan& plan,
                 const std::function<void(int posted, int total)>& progress);

// What the import will do, for its confirmation, and what it did, for its report.
QString resultsQuestion(const ResultsPlan& plan);
QString resultsDone(const ResultsPlan& plan);

} // namespace tv::exchange
