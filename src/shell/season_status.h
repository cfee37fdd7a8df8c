#pragma once

#include "data/bookmark_file.h"

#include <QString>

#include <vector>

namespace tv::data {
struct WeekRow;
}

namespace tv::shell {

// The two texts of the main window's status bar.
struct SeasonStatus {
    QString next;     // the next game to enter, or where to start
    QString progress; // how much of the schedule is posted
    bool operator==(const SeasonStatus&) const = default;
};

// The games the schedule holds. A week's games end at its first empty away slot.
int scheduledGames(const std::vector<data::WeekRow>& weeks);

// From the schedule in stored order, the entry bookmark and the number of posted games that hold
// a slot of the schedule.
SeasonStatus seasonStatus(const std::vector<data::WeekRow>& weeks, const data::BookmarkReading& bookmark,
                          int postedGames);

} // namespace tv::shell
