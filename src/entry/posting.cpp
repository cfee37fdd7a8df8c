#include "entry/posting.h"

#include "common/league.h"
#include "common/rounding.h"
#include "data/season_store.h"

#include <optional>

namespace tv::entry {
namespace {

void count(data::WinLossTie& record, Result result)
{
    switch (result) {
    case Result::Win:
        ++record.wins;
        break;
    case Result::Loss:
        ++record.losses;
        break;
    case Result::Tie:
        ++record.ties;
        break;
    }
}

void count(data::SpreadRecord& record, Side side, Spread spread)
{
    if (spread == Spread::Push)
        ++record.pushes;
    else if ((spread == Spread::AwayCovered) == (side == Side::Away))
        ++record.covered;
    else
        ++record.notCovered;
}

// The margin figure: the old figure plus or minus this game's margin, divided by the games
// played. Deliberately not a running mean; a tie leaves it alone.
double nextMov(double mov, Result result, std::int64_t margin, std::int64_t games)
{
    if (result == Result::Tie)
        return mov;
    const double moved = result == Result::Win ? mov + static_cast<double>(margin) : mov - static_cast<double>(margin);
    return games == 0 ? moved : moved / static_cast<double>(games);
}

data::TeamRow requireTeam(const data::SeasonStore& store, const QString& name)
{
    auto row = store.team(name);
    if (!row)
        throw PostingError(QStringLiteral("The team list has no row for %1.").arg(name).toStdString());
    return std::move(*row);
}

void addHistory(data::SeasonStore& store, const QString& team, const QString& opponent, Result result)
{
    data::HistoryRow delta;
    count(delta, result);
    try {
        store.addToHistory(team, opponent, delta);
    } catch (const data::StoreError& missing) {
        // The store words a missing history table or row for the user already.
        throw PostingError(missing.what());
    }
}

} // namespace

void applySeasonFigures(data::TeamRow& row, Side side, const BoxScore& box)
{
    const TeamBox& own = box.of(side);
    const TeamBox& other = box.opponentOf(side);
    const Result result = resultFor(side, box);

    count(row.season, result);
    row.perc = common::roundHalfAwayFromZero(
        static_cast<double>(row.season.wins) / static_cast<double>(row.season.games()), 3);

    row.pointsFor += own.score;
    row.pointsAgainst += other.score;
    row.firstDowns += own.firstDowns;
    row.offensiveRushes += own.rushes;
    row.offensiveRushingYards += own.rushingYards;
    row.defensiveRushes += other.rushes;
    row.defensiveRushingYards += other.rushingYards;
    row.passing += own.passing;
    row.puntReturns += own.puntReturns;
    row.kickoffReturns += own.kickoffReturns;
    row.completions += own.completions;
    row.attempts += own.attempts;
    row.interceptions += own.interceptions;
    row.passingAgainst += other.passing;
    row.sacks += own.sacks;
    row.punts += own.punts;
    row.fumbles += own.fumbles;
    row.penalties += own.penalties;
    row.yardsPenalized += own.penaltyYards;

    ++row.gamesPlayed;
    if (side == Side::Away) {
        count(row.away, result);
        row.scoredAway += own.score;
    } else {
        count(row.home, result);
        row.scoredHome += own.score;
    }
    ++row.totalGames;
    const std::int64_t margin = own.score > other.score ? own.score - other.score : other.score - own.score;
    row.mov = nextMov(row.mov, result, margin, row.gamesPlayed);
    count(row.spreadSeason, side, box.spread);
    count(row.spreadAllSeasons, side, box.spread);
}

void applySplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision)
{
    if (const auto played = common::surfaceFromText(surface))
        count(*played == common::Surface::Grass ? row.grass : row.turf, result);
    if (const auto division = common::divisionIndex(opponentDivision))
        count(row.vsDivision[static_cast<std::size_t>(*division)], result);
}

void postGame(data::SeasonStore& store, const GameToPost& game)
{
    const Result awayResult = resultFor(Side::Away, game.box);
    const Result homeResult = resultFor(Side::Home, game.box);
    store.inTransaction([&] {
        if (store.hasScore(game.week, game.away, game.home)) {
            throw PostingError(QStringLiteral("%1 at %2 in week %3 is in the scores already, and a game is saved "
                                              "only once.")
                                   .arg(game.away, game.home)
                                   .arg(game.week)
                                   .toStdString());
        }
        data::TeamRow away = requireTeam(store, game.away);
        const QString awayDivision = away.division;
        applySeasonFigures(away, Side::Away, game.box);

        // One row serves both sides when both slots name the same team, so that each step
        // sees what the step before it did to the row, as when each step was its own write.
        std::optional<data::TeamRow> otherHome;
        if (game.home != game.away)
            otherHome = requireTeam(store, game.home);
        data::TeamRow& home = otherHome ? *otherHome : away;
        const QString homeDivision = home.division;
        const QString surface = home.fieldType;
        applySeasonFigures(home, Side::Home, game.box);

        addHistory(store, game.away, game.home, awayResult);
        addHistory(store, game.home, game.away, homeResult);

        applySplits(away, awayResult, surface, homeDivision);
        applySplits(home, homeResult, surface, awayDivision);
        store.saveTeam(away);
        if (otherHome)
            store.saveTeam(*otherHome);

        store.appendScore({game.week, game.away, game.box.away.score, game.home, game.box.home.score});
    });
}

} // namespace tv::entry
