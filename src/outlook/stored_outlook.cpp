/*
 * Reads a stored season into the form the simulation takes and runs it. storedSeason copies teams,
 * layout, carried ratings and scores, then derives the games still to play by pairing the schedule
 * with the scores; outlookOf simulates that season and adds its describing line, and storedOutlook
 * chains the two.
 */
#include "outlook/stored_outlook.h"

#include "common/league.h"
#include "common/league_layout.h"
#include "data/season_store.h"
#include "outlook/outlook_texts.h"

#include <algorithm>

namespace tv::outlook {

OutlookSeason storedSeason(const data::SeasonStore& store)
{
    OutlookSeason season;
    for (const data::TeamRow& team : store.teams())
        season.teams.push_back({team.name, team.division});
    const common::LeagueLayout& layout = store.layout();
    season.divisions = layout.divisions;
    const std::optional<PlayoffFormat> format = playoffFormat(layout.key);
    if (!format)
        throw data::StoreError(
            QStringLiteral("the playoffs of the league \"%1\" are not known").arg(layout.key).toStdString());
    season.format = *format;
    for (const data::CarriedRating& rating : store.carriedRatings())
        season.carried.insert(rating.team, rating.rating);

    // A working copy: posted is filled from it in full before matched scores are erased below.
    std::vector<data::ScoreRow> unmatched = store.allScores();
    for (const data::ScoreRow& score : unmatched)
        season.posted.push_back({score.week, score.away, score.home, score.awayScore, score.homeScore});
    // A scheduled game is still to play unless a score of its week and teams is posted; each
    // score answers for one game, so that a rematch in the same week keeps its own.
    for (const data::WeekRow& week : store.weeks()) {
        // Games are numbered from 1, and the first empty slot ends the week, even if its count
        // says more.
        for (int game = 1; game <= week.games && !common::isNoGame(week.away(game)); ++game) {
            const auto posted = std::find_if(unmatched.begin(), unmatched.end(), [&](const data::ScoreRow& score) {
                return score.week == week.week && score.away == week.away(game) && score.home == week.home(game);
            });
            // Two equal pairings in a week with one score leave one game to play, as the first
            // uses up the score.
            if (posted != unmatched.end())
                unmatched.erase(posted);
            else
                season.remaining.push_back({week.away(game), week.home(game)});
        }
    }
    return season;
}

StoredOutlook outlookOf(const OutlookSeason& season, int simulations)
{
    StoredOutlook stored{simulateOutlook(season, simulations), {}};
    // Needs the finished outlook, so it cannot be filled in with the braces above.
    stored.asOf = asOfText(season, stored.outlook);
    return stored;
}

StoredOutlook storedOutlook(const data::SeasonStore& store, int simulations)
{
    return outlookOf(storedSeason(store), simulations);
}

} // namespace tv::outlook
