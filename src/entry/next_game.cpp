#include "entry/next_game.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/game_advance.h"

#include <map>
#include <tuple>

namespace tv::entry {

PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores)
{
    std::map<std::tuple<int, QString, QString>, int> unplaced; // (week, away, home) -> scores not yet in a slot
    for (const data::ScoreRow& score : scores)
        ++unplaced[{score.week, score.away, score.home}];
    PostedSlots slots;
    for (const data::WeekRow& row : weeks) {
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game) {
            const auto score = unplaced.find({row.week, row.away(game), row.home(game)});
            if (score == unplaced.end() || score->second == 0)
                continue;
            --score->second;
            slots.insert({row.position, game});
        }
    }
    return slots;
}

std::vector<std::pair<int, int>> unpostedBefore(const std::vector<data::WeekRow>& weeks, const PostedSlots& posted,
                                                const data::Bookmark& next)
{
    std::vector<std::pair<int, int>> games;
    for (const data::WeekRow& row : weeks) {
        if (row.position > next.week)
            break;
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game) {
            if (row.position == next.week && game >= next.game)
                break;
            if (!posted.count({row.position, game}))
                games.emplace_back(row.position, game);
        }
    }
    return games;
}

data::Bookmark nextGameAfter(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores)
{
    const PostedSlots posted = postedSlots(weeks, scores);
    if (posted.empty()) {
        for (const data::WeekRow& row : weeks) {
            if (!common::isNoGame(row.away(1)))
                return {row.week, 1};
        }
        return {1, 1};
    }
    const auto [position, game] = *posted.rbegin();
    const auto weekAt = [&weeks](int at) -> std::optional<data::WeekRow> {
        if (at < 1 || at > static_cast<int>(weeks.size()))
            return std::nullopt;
        return weeks[static_cast<std::size_t>(at - 1)];
    };
    return advanceAfter(*weekAt(position), game, weekAt).bookmark;
}

data::Bookmark nextGame(const data::SeasonStore& store)
{
    return nextGameAfter(store.weeks(), store.allScores());
}

} // namespace tv::entry
