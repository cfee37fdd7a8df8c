/*
 * Steps one game forward through the schedule without touching the store or the bookmark file:
 * rows come in only through weekAt, and the result carries both the row and slot to stand on and
 * the bookmark that names it.
 */
#include "entry/game_advance.h"

#include "common/league.h"
#include "common/slots.h"

namespace tv::entry {

GameAdvance advanceAfter(const data::WeekRow& row, int game,
                         const std::function<std::optional<data::WeekRow>(int position)>& weekAt)
{
    GameAdvance advance;
    if (game >= row.games) {
        const auto next = weekAt(row.position + 1);
        if (!next) {
            advance.after = GameAdvance::After::ScheduleOver;
            advance.row = row;
            advance.game = game;
            advance.bookmark = {row.week + 1, 1};
            return advance;
        }
        advance.row = *next;
        advance.game = 1;
    } else {
        // Read the row again: the schedule may have been edited since it was read.
        advance.row = weekAt(row.position).value_or(row);
        advance.game = game + 1;
    }
    // This looks at the slot moved to, so a following row whose game 1 is empty ends here too: if
    // that row is week 4, the bookmark becomes week 5, game 1.
    if (common::isNoGame(advance.row.away(advance.game))) {
        advance.after = GameAdvance::After::WeekOver;
        advance.bookmark = {advance.row.week + 1, 1};
    } else {
        advance.bookmark = {advance.row.week, advance.game};
    }
    return advance;
}

} // namespace tv::entry
