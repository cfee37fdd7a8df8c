/*
 * Works out the next game to enter from the schedule and the posted scores alone, not from any
 * bookmark on file. postedSlots matches scores to schedule slots, nextGameAfter steps on from the
 * last of them with advanceAfter, and unpostedBefore lists the gaps left behind. The rows must
 * come in position order, starting at 1 without gaps: both the binary search in PostedSlots and
 * the lookup by position rest on it.
 */
#include "entry/next_game.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/game_advance.h"

namespace tv::entry {

// The pairings only view their team names, so the texts behind them must outlive the call. A score
// that matches no slot is passed over. Scores of one week may end up in any order, since the
// result records which slots are filled and not by which score.
PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, std::vector<Pairing> scores)
{
    // By week, so that each row looks only at its week's scores: cheaper than a hash of the
    // texts for a season's few games a week.
    const auto byWeek = [](const Pairing& a, const Pairing& b) { return a.week < b.week; };
    // Games are posted mostly in week order: most logs need no sorting.
    if (!std::is_sorted(scores.begin(), scores.end(), byWeek))
        std::sort(scores.begin(), scores.end(), byWeek);
    // Marks the scores already used, so one score cannot fill two slots: a pairing scheduled as
    // games 2 and 5 of a week but posted once fills only game 2.
    std::vector<bool> placed(scores.size());
    std::vector<PostedSlots::Slot> slots;
    slots.reserve(scores.size());
    for (const data::WeekRow& row : weeks) {
        const auto first = std::lower_bound(scores.begin(), scores.end(), row.week,
                                            [](const Pairing& score, int week) { return score.week < week; });
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game) {
            for (auto score = first; score != scores.end() && score->week == row.week; ++score) {
                const auto index = static_cast<std::size_t>(score - scores.begin());
                if (!placed[index] && score->away == row.away(game) && score->home == row.home(game)) {
                    placed[index] = true;
                    // Scores are matched by week number, but the slot records the row's position.
                    slots.emplace_back(row.position, game);
                    break;
                }
            }
        }
    }
    return PostedSlots(std::move(slots));
}

PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores)
{
    std::vector<Pairing> pairings;
    pairings.reserve(scores.size());
    for (const data::ScoreRow& score : scores)
        pairings.push_back({score.week, score.away, score.home});
    return postedSlots(weeks, std::move(pairings));
}

std::vector<std::pair<int, int>> unpostedBefore(const std::vector<data::WeekRow>& weeks, const PostedSlots& posted,
                                                const data::Bookmark& next)
{
    std::vector<std::pair<int, int>> games;
    for (const data::WeekRow& row : weeks) {
        if (row.position > next.week)
            break;
        for (int game = 1; game <= row.games && !common::isNoGame(row.away(game)); ++game) {
            // This ends only the current row; the position test above then ends the walk. A
            // bookmark of week 3, game 2 takes in rows 1 and 2 and game 1 of row 3.
            if (row.position == next.week && game >= next.game)
                break;
            if (!posted.contains({row.position, game}))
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
    const auto [position, game] = posted.last();
    const auto weekAt = [&weeks](int at) -> std::optional<data::WeekRow> {
        if (at < 1 || at > static_cast<int>(weeks.size()))
            return std::nullopt;
        return weeks[static_cast<std::size_t>(at - 1)];
    };
    // Only the last filled slot counts, so earlier gaps do not pull the next game back. If it is
    // game 6 of week 4, the answer is game 7, or week 5, game 1 when slot 7 is empty.
    return advanceAfter(*weekAt(position), game, weekAt).bookmark;
}

data::Bookmark nextGame(const data::SeasonStore& store)
{
    return nextGameAfter(store.weeks(), store.allScores());
}

} // namespace tv::entry
