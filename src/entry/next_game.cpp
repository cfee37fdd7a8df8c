#include "entry/next_game.h"

#include "common/league.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "entry/game_advance.h"

#include <QStringView>

#include <string_view>
#include <unordered_map>

namespace tv::entry {

namespace {

// A score's week and teams, viewing the texts of the rows it was made from.
struct Pairing {
    int week;
    QStringView away;
    QStringView home;
    bool operator==(const Pairing&) const = default;
};

// Unseeded, so cheaper than Qt's hash of texts; a crafted file could at worst slow this one pass.
struct PairingHash {
    static std::size_t of(QStringView text)
    {
        return std::hash<std::u16string_view>()({text.utf16(), static_cast<std::size_t>(text.size())});
    }
    std::size_t operator()(const Pairing& pairing) const
    {
        return of(pairing.away) ^ (of(pairing.home) * 31) ^ static_cast<std::size_t>(pairing.week);
    }
};

} // namespace

PostedSlots postedSlots(const std::vector<data::WeekRow>& weeks, const std::vector<data::ScoreRow>& scores)
{
    std::unordered_map<Pairing, int, PairingHash> unplaced; // scores not yet in a slot
    unplaced.reserve(scores.size());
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
