#include "entry/correction.h"

#include "data/season_store.h"
#include "data/stored_game.h"
#include "entry/posting.h"
#include "entry/stored_entry.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

namespace tv::entry {
namespace {

// What replaying one team's stored games gives: its Mov before each of its sides, by scores
// row, and its Mov after the last.
struct Replay {
    std::map<std::int64_t, std::pair<std::optional<double>, std::optional<double>>> before; // away, home
    double mov = 0;
};

// A stored game's box as far as its Mov goes: the score.
BoxScore scoreOf(const data::StoredMargin& game)
{
    BoxScore box;
    box.away.score = game.awayScore;
    box.home.score = game.homeScore;
    return box;
}

// Posting again, in posting order, every stored game of `team` as `games` has them, starting
// from the Mov the team had before its first stored game of `original` and from the games it
// played before that one (those posted before entries were stored): `gamesPlayed` less the
// sides it plays in `original`.
Replay replayMov(const QString& team, std::int64_t gamesPlayed, const std::vector<data::StoredMargin>& original,
                 const std::vector<data::StoredMargin>& games)
{
    Replay replay;
    std::int64_t stored = 0;
    for (const data::StoredMargin& game : original)
        stored += (game.away == team) + (game.home == team);
    std::int64_t played = gamesPlayed - stored;
    if (original.empty() || played < 0) {
        throw PostingError(QStringLiteral("The figures of %1 do not agree with its stored games, so its margin "
                                          "figure cannot be worked out again.")
                               .arg(team)
                               .toStdString());
    }
    const data::StoredMargin& first = original.front();
    replay.mov = first.away == team ? first.awayMovBefore : first.homeMovBefore;
    for (const data::StoredMargin& game : games) {
        const BoxScore box = scoreOf(game);
        auto& before = replay.before[game.scoresRow];
        for (const Side side : {Side::Away, Side::Home}) {
            if ((side == Side::Away ? game.away : game.home) != team)
                continue;
            (side == Side::Away ? before.first : before.second) = replay.mov;
            replay.mov = nextMov(replay.mov, resultFor(side, box), marginOf(box), ++played);
        }
    }
    return replay;
}

// Takes the stored game out of everything it touched and, when `corrected` is given, posts
// the corrected entry in its place.
void rework(data::SeasonStore& store, std::int64_t scoresRow, const std::optional<BoxScore>& corrected)
{
    const auto old = store.storedGame(scoresRow);
    if (!old) {
        throw PostingError("This game was posted before whole entries were kept, so it cannot be corrected or "
                           "taken back.");
    }
    const BoxScore oldBox = boxOf(*old);

    data::TeamRow away = requireTeam(store, old->away);
    std::optional<data::TeamRow> otherHome;
    if (old->home != old->away)
        otherHome = requireTeam(store, old->home);
    data::TeamRow& home = otherHome ? *otherHome : away;

    // Each team's stored games and games played as they stand, read before anything changes.
    std::vector<data::TeamRow*> teams = {&away};
    if (otherHome)
        teams.push_back(&*otherHome);
    const std::vector<data::StoredMargin> both = store.storedMarginsOf(old->away, old->home);
    std::vector<std::vector<data::StoredMargin>> originals;
    std::vector<std::int64_t> gamesPlayed;
    for (const data::TeamRow* team : teams) {
        std::vector<data::StoredMargin>& own = originals.emplace_back();
        std::copy_if(both.begin(), both.end(), std::back_inserter(own), [team](const data::StoredMargin& game) {
            return game.away == team->name || game.home == team->name;
        });
        gamesPlayed.push_back(team->gamesPlayed);
    }

    std::optional<data::StoredGame> replacement;
    std::optional<data::StoredMargin> replacementMargin;
    if (corrected) {
        replacement = storedEntry({old->week, old->away, old->home, *corrected, old->game}, home.fieldType,
                                  away.division, home.division);
        replacement->scoresRow = scoresRow;
        replacementMargin = data::StoredMargin{.scoresRow = scoresRow,
                                               .away = old->away,
                                               .home = old->home,
                                               .awayScore = corrected->away.score,
                                               .homeScore = corrected->home.score,
                                               .awayMovBefore = old->awayMovBefore,
                                               .homeMovBefore = old->homeMovBefore};
    }

    removeSeasonFigures(away, Side::Away, oldBox);
    removeSeasonFigures(home, Side::Home, oldBox);
    removeSplits(away, resultFor(Side::Away, oldBox), old->fieldType, old->homeDivision);
    removeSplits(home, resultFor(Side::Home, oldBox), old->fieldType, old->awayDivision);
    if (corrected) {
        applySeasonFigures(away, Side::Away, *corrected);
        applySeasonFigures(home, Side::Home, *corrected);
        applySplits(away, resultFor(Side::Away, *corrected), replacement->fieldType, replacement->homeDivision);
        applySplits(home, resultFor(Side::Home, *corrected), replacement->fieldType, replacement->awayDivision);
        changeHistory(store, old->away, old->home, resultFor(Side::Away, oldBox), resultFor(Side::Away, *corrected));
        changeHistory(store, old->home, old->away, resultFor(Side::Home, oldBox), resultFor(Side::Home, *corrected));
    } else {
        addHistory(store, old->away, old->home, resultFor(Side::Away, oldBox), -1);
        addHistory(store, old->home, old->away, resultFor(Side::Home, oldBox), -1);
    }

    // Mov and the Mov-before figures of every stored game of both teams, replayed.
    std::map<std::int64_t, data::StoredMargin> replayed;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        std::vector<data::StoredMargin> games;
        for (const data::StoredMargin& game : originals[t]) {
            const data::StoredMargin& now =
                game.scoresRow == scoresRow && replacementMargin ? *replacementMargin : game;
            if (game.scoresRow != scoresRow || replacementMargin)
                games.push_back(replayed.count(game.scoresRow) ? replayed.at(game.scoresRow) : now);
        }
        const Replay replay = replayMov(teams[t]->name, gamesPlayed[t], originals[t], games);
        teams[t]->mov = replay.mov;
        for (data::StoredMargin game : games) {
            const auto& [awayBefore, homeBefore] = replay.before.at(game.scoresRow);
            game.awayMovBefore = awayBefore.value_or(game.awayMovBefore);
            game.homeMovBefore = homeBefore.value_or(game.homeMovBefore);
            replayed.insert_or_assign(game.scoresRow, game);
        }
    }

    store.saveTeam(away);
    if (otherHome)
        store.saveTeam(*otherHome);
    if (corrected)
        store.setScore(scoresRow, corrected->away.score, corrected->home.score);
    else
        store.deleteGame(scoresRow);
    std::map<std::int64_t, const data::StoredMargin*> stored;
    for (const auto& list : originals) {
        for (const data::StoredMargin& game : list)
            stored[game.scoresRow] = &game;
    }
    // Only the Mov figures of the other games change; the corrected game is stored whole.
    for (const auto& [row, game] : replayed) {
        if (row == scoresRow) {
            replacement->awayMovBefore = game.awayMovBefore;
            replacement->homeMovBefore = game.homeMovBefore;
            store.storeGame(*replacement);
        } else if (game != *stored.at(row)) {
            store.setMovBefore(row, game.awayMovBefore, game.homeMovBefore);
        }
    }
}

} // namespace

void correctGame(data::SeasonStore& store, std::int64_t scoresRow, const BoxScore& corrected)
{
    store.inTransaction([&] { rework(store, scoresRow, corrected); });
}

void takeBackGame(data::SeasonStore& store, std::int64_t scoresRow)
{
    store.inTransaction([&] { rework(store, scoresRow, std::nullopt); });
}

} // namespace tv::entry
