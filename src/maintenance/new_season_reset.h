#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace tv::data {
class BookmarkFile;
class SeasonStore;
} // namespace tv::data

namespace tv::maintenance {

// The reset's steps in the order they run.
enum class ResetStep { Schedule, TeamInformation, Scores, Bookmark };

// What the status line says while a step runs ("reseting Schedule.......").
QString resetStatusText(ResetStep step);

// A reset that could not be completed; the text is worded for the user and says what was kept.
class ResetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts a new season: every schedule slot "No Game" with each Week kept, every season column
// of every team 0, the scores log emptied, then the bookmark at week 1, game 1. All-seasons
// columns, the history file and the web addresses are left alone.
// The three table steps and the recorded bookmark are one transaction, so a failure in any of
// them leaves both files as they were; GTL.tv is written once that transaction is committed.
// `announce` hears of each step just before it runs. Throws ResetError when the reset is not
// (known to be) complete; returns a note when it is, but the disk reported an error on the way.
QString resetSeason(data::SeasonStore& store, const data::BookmarkFile& bookmark,
                    const std::function<void(ResetStep)>& announce);

} // namespace tv::maintenance
