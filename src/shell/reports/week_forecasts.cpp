/*
 * Builds the forecast section for one week, chosen from the bookmark. Each scheduled game becomes
 * a row: a game with a posted score shows its result, and one without shows two independent
 * forecasts, from the season totals and from the ratings. A missing week or a week without games
 * gives a section with a note and no table. Any note about the bookmark is put in front of the
 * section's own text.
 */
#include "shell/reports/week_forecasts.h"

#include "common/league.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "forecast/season_forecast.h"
#include "matchup/game_navigation.h"
#include "matchup/prediction.h"

#include <algorithm>

namespace tv::shell {
namespace {

// Both texts go in through one call, so a percent sign in the first is not taken for a
// placeholder.
QString scores(const QString& away, const QString& home)
{
    return QStringLiteral("%1 - %2").arg(away, home);
}

} // namespace

std::vector<ReportSection> weekForecastSections(const data::SeasonStore& store, const data::BookmarkReading& bookmark)
{
    // The week Team Matchup opens on, and its note where the bookmark could not give it.
    const matchup::OpeningWeek opening = matchup::openingWeek(bookmark, store.weekCount());
    // The week is looked up by its position in the schedule; from here on the number stored in its
    // row is used for the heading, the ratings and the scores.
    const auto week = store.week(opening.position);
    if (!week)
        return {{{}, opening.note.isEmpty() ? QStringLiteral("The schedule holds no weeks.") : opening.note, {}, {}}};
    const QString heading = QStringLiteral("Week %1").arg(week->week);
    // The trailing space lets the note run on into the sentence that follows.
    const QString lead = opening.note.isEmpty() ? QString() : opening.note + QLatin1Char(' ');

    const forecast::SeasonRatings ratings = forecast::weekRatings(store, week->week);
    const std::vector<data::ScoreRow> played = store.scoresOfWeek(week->week);
    const bool boxFigures = store.holdsBoxFigures();
    // The seven widths add up to 100, and each row added below has seven cells to match.
    ReportTable table{{},
                      {{QStringLiteral("Game"), Align::Centre, 7},
                       {QStringLiteral("Away"), Align::Left, 18},
                       {QStringLiteral("Home"), Align::Left, 18},
                       {QStringLiteral("Predicted"), Align::Centre, 15},
                       {QStringLiteral("Rating"), Align::Centre, 9},
                       {QStringLiteral("Margin"), Align::Left, 24},
                       {QStringLiteral("Chance"), Align::Right, 9}},
                      {}};
    // Slots count from 1 and end at the first empty away slot: with 16 slots and the 15th empty,
    // 14 games are listed.
    for (int game = 1; game <= week->games && !common::isNoGame(week->away(game)); ++game) {
        const QString& away = week->away(game);
        const QString& home = week->home(game);
        // Matched on both teams and their sides, so a score with home and away swapped does not
        // count as this game.
        const auto score = std::find_if(played.begin(), played.end(), [&](const data::ScoreRow& row) {
            return row.away == away && row.home == home;
        });
        if (score != played.end()) {
            // Shows for example "Final 24 - 17"; the rating and chance cells stay empty.
            table.rows.push_back(
                {QString::number(game), away, home,
                 QStringLiteral("Final %1")
                     .arg(scores(QString::number(score->awayScore), QString::number(score->homeScore))),
                 QString(), QStringLiteral("Played"), QString()});
            continue;
        }
        const auto [awayPredicted, homePredicted] =
            matchup::predictedTexts(store.team(away), store.team(home), boxFigures);
        // Without box figures only this cell changes to a fixed text; the rating forecast is still
        // shown.
        const QString predicted = boxFigures ? scores(awayPredicted, homePredicted) : matchup::kNoBoxFigures;
        const forecast::ForecastTexts rated = forecast::forecastTexts(ratings.forecast(away, home), away, home);
        table.rows.push_back(
            {QString::number(game), away, home, predicted, scores(rated.away, rated.home), rated.margin, rated.chance});
    }
    if (table.rows.empty())
        return {{heading, lead + QStringLiteral("No games are scheduled this week."), {}, {}}};
    // The week number is filled into the literal alone, before lead is joined to it, so a percent
    // sign in the bookmark's note is left as it is.
    const QString note =
        lead + QStringLiteral("Scores are away - home. A game already played shows its final score. Predicted: the "
                              "Prediction tab's formula over the season totals. Rating: the rating forecast from the "
                              "results before week %1 and last season's final ratings; Margin names the favoured "
                              "team, Chance is its chance of winning.")
                   .arg(week->week);
    return {{heading, note, {table}, {}}};
}

} // namespace tv::shell
