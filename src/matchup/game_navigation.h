#pragma once

#include "data/bookmark_file.h"
#include "data/records.h"

#include <QString>

namespace tv::matchup {

// Column steps of the matchup routine: it reads the away slot at CurrentColumn + step and the
// home slot after it, so +1 moves to the next game and -3 to the one before.
inline constexpr int kNextStep = 1;
inline constexpr int kPreviousStep = -3;

struct GameSlots {
    QString away;
    QString home;
    // Only the away slot marks an empty game.
    bool empty() const;
};

// Where the screen stands inside the one week it opened on: CurrentColumn (the home slot
// ordinal of the game shown, 0 before the first) and the game counter, kept apart as the
// screen keeps them. Owns no widgets and reads nothing after construction.
class GameNavigation {
public:
    explicit GameNavigation(data::WeekRow week) : m_week(std::move(week)) {}

    // CurrentColumn += step, then the away slot; CurrentColumn += 1, then the home slot.
    GameSlots move(int step);

    void countUp() { ++m_counter; }
    void countDown() { --m_counter; }
    int counter() const { return m_counter; }
    int currentColumn() const { return m_column; }
    int week() const { return m_week.week; }

    // The arrows let the user step between the games of the layout's week only.
    bool nextEnabled() const { return m_counter < m_week.games; }
    bool previousEnabled() const { return m_counter > 1; }

private:
    QString slot(int ordinal) const;

    data::WeekRow m_week;
    int m_column = 0;
    int m_counter = 1;
};

// The schedule row the screen opens on, and a note for the user when the bookmark could not
// give it (missing, unreadable, or a week outside the schedule). Week 1 is taken as week 2.
struct OpeningWeek {
    int position = 0; // 0: the schedule has no week at all
    QString note;
};

OpeningWeek openingWeek(const data::BookmarkReading& bookmark, int weekCount);

} // namespace tv::matchup
