#include "entry/posting.h"

#include "common/league.h"
#include "common/rounding.h"
#include "data/season_store.h"
#include "data/store_checks.h"
#include "data/stored_game.h"
#include "entry/stored_entry.h"

#include <optional>

namespace tv::entry {
namespace {

// Adds `by` (1 to post, -1 to take back) to the count the result or spread names.
void count(data::WinLossTie& record, Result result, int by = 1)
{
    switch (result) {
    case Result::Win:
        record.wins += by;
        break;
    case Result::Loss:
        record.losses += by;
        break;
    case Result::Tie:
        record.ties += by;
        break;
    }
}

void count(data::SpreadRecord& record, Side side, Spread spread, int by)
{
    if (spread == Spread::Push)
        record.pushes += by;
    else if ((spread == Spread::AwayCovered) == (side == Side::Away))
        record.covered += by;
    else
        record.notCovered += by;
}

double winningFraction(const data::WinLossTie& record)
{
    if (record.games() == 0)
        return 0;
    return common::roundHalfAwayFromZero(static_cast<double>(record.wins) / static_cast<double>(record.games()), 3);
}

// Every season figure of one side but Mov, `by` times: the box columns, the record and its
// home or away part, the games and the spread counts; Perc follows the record.
void addFigures(data::TeamRow& row, Side side, const BoxScore& box, int by)
{
    const TeamBox& own = box.of(side);
    const TeamBox& other = box.opponentOf(side);
    const Result result = resultFor(side, box);

    count(row.season, result, by);
    row.perc = winningFraction(row.season);

    row.pointsFor += by * own.score;
    row.pointsAgainst += by * other.score;
    row.firstDowns += by * own.firstDowns;
    row.offensiveRushes += by * own.rushes;
    row.offensiveRushingYards += by * own.rushingYards;
    row.defensiveRushes += by * other.rushes;
    row.defensiveRushingYards += by * other.rushingYards;
    row.passing += by * own.passing;
    row.puntReturns += by * own.puntReturns;
    row.kickoffReturns += by * own.kickoffReturns;
    row.completions += by * own.completions;
    row.attempts += by * own.attempts;
    row.interceptions += by * own.interceptions;
    row.passingAgainst += by * other.passing;
    row.sacks += by * own.sacks;
    row.punts += by * own.punts;
    row.fumbles += by * own.fumbles;
    row.penalties += by * own.penalties;
    row.yardsPenalized += by * own.penaltyYards;

    row.gamesPlayed += by;
    if (side == Side::Away) {
        count(row.away, result, by);
        row.scoredAway += by * own.score;
    } else {
        count(row.home, result, by);
        row.scoredHome += by * own.score;
    }
    row.totalGames += by;
    count(row.spreadSeason, side, box.spread, by);
    count(row.spreadAllSeasons, side, box.spread, by);
}

void addSplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision, int by)
{
    if (const auto played = common::surfaceFromText(surface))
        count(*played == common::Surface::Grass ? row.grass : row.turf, result, by);
    if (data::WinLossTie* versus = row.versus(opponentDivision))
        count(*versus, result, by);
}

// Figures are checked at opening to leave room for any game, and the store hands out none
// beyond that room, so no addition can overflow; checked again before they are written: a
// figure that would still go beyond is refused rather than written wrong.
void requireInRange(const data::TeamRow& row)
{
    if (const auto beyond = data::figureBeyondRange(row)) {
        throw PostingError(QStringLiteral("The game would take %1 beyond the figures Tallyvane can count with.")
                               .arg(*beyond)
                               .toStdString());
    }
}

void writeHistory(data::SeasonStore& store, const QString& team, const QString& opponent, const data::HistoryRow& delta)
{
    try {
        store.addToHistory(team, opponent, delta);
    } catch (const data::StoreError& missing) {
        // The store words a missing history table or row for the user already.
        throw PostingError(missing.what());
    }
}

} // namespace

data::TeamRow requireTeam(const data::SeasonStore& store, const QString& name)
{
    auto row = store.team(name);
    if (!row)
        throw PostingError(QStringLiteral("The team list has no row for %1.").arg(name).toStdString());
    return std::move(*row);
}

void addHistory(data::SeasonStore& store, const QString& team, const QString& opponent, Result result, int by)
{
    data::HistoryRow delta;
    count(delta, result, by);
    writeHistory(store, team, opponent, delta);
}

void changeHistory(data::SeasonStore& store, const QString& team, const QString& opponent, Result from, Result to)
{
    data::HistoryRow delta;
    count(delta, from, -1);
    count(delta, to, 1);
    writeHistory(store, team, opponent, delta);
}

// Deliberately not a running mean; a tie leaves it alone.
double nextMov(double mov, Result result, std::int64_t margin, std::int64_t games)
{
    if (result == Result::Tie)
        return mov;
    const double moved = result == Result::Win ? mov + static_cast<double>(margin) : mov - static_cast<double>(margin);
    return games == 0 ? moved : moved / static_cast<double>(games);
}

std::int64_t marginOf(const BoxScore& box)
{
    return box.away.score > box.home.score ? box.away.score - box.home.score : box.home.score - box.away.score;
}

void applySeasonFigures(data::TeamRow& row, Side side, const BoxScore& box)
{
    addFigures(row, side, box, 1);
    row.mov = nextMov(row.mov, resultFor(side, box), marginOf(box), row.gamesPlayed);
}

void removeSeasonFigures(data::TeamRow& row, Side side, const BoxScore& box)
{
    addFigures(row, side, box, -1);
}

void applySplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision)
{
    addSplits(row, result, surface, opponentDivision, 1);
}

void removeSplits(data::TeamRow& row, Result result, const QString& surface, const QString& opponentDivision)
{
    addSplits(row, result, surface, opponentDivision, -1);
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
        const double awayMovBefore = away.mov;
        applySeasonFigures(away, Side::Away, game.box);

        // One row serves both sides when both slots name the same team, so that each step
        // sees what the step before it did to the row, as when each step was its own write.
        std::optional<data::TeamRow> otherHome;
        if (game.home != game.away)
            otherHome = requireTeam(store, game.home);
        data::TeamRow& home = otherHome ? *otherHome : away;
        const QString homeDivision = home.division;
        const QString surface = home.fieldType;
        const double homeMovBefore = home.mov;
        applySeasonFigures(home, Side::Home, game.box);

        addHistory(store, game.away, game.home, awayResult, 1);
        addHistory(store, game.home, game.away, homeResult, 1);

        applySplits(away, awayResult, surface, homeDivision);
        applySplits(home, homeResult, surface, awayDivision);
        requireInRange(away);
        requireInRange(home);
        store.saveTeam(away);
        if (otherHome)
            store.saveTeam(*otherHome);

        const std::int64_t scoresRow =
            store.appendScore({game.week, game.away, game.box.away.score, game.home, game.box.home.score});
        data::StoredGame entry = storedEntry(game, surface, awayDivision, homeDivision);
        entry.scoresRow = scoresRow;
        entry.awayMovBefore = awayMovBefore;
        entry.homeMovBefore = homeMovBefore;
        store.storeGame(entry);
    });
}

} // namespace tv::entry
