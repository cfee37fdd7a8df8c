#include "shell/reports/week_forecasts.h"

#include "common/league.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "forecast/season_forecast.h"
#include "matchup/prediction.h"

namespace tv::shell {
namespace {

QString scores(const QString& away, const QString& home)
{
    return QStringLiteral("%1 - %2").arg(away, home);
}

} // namespace

std::vector<ReportSection> weekForecastSections(const data::SeasonStore& store, const data::BookmarkReading& bookmark)
{
    if (bookmark.status != data::BookmarkStatus::Read)
        return {{{}, QStringLiteral("The entry bookmark could not be read, so there is no week to forecast."), {}, {}}};
    const auto week = store.week(bookmark.bookmark.week);
    if (!week) {
        return {{{},
                 QStringLiteral("The schedule has no week %1, the week the entry bookmark names.")
                     .arg(bookmark.bookmark.week),
                 {},
                 {}}};
    }

    const forecast::SeasonRatings ratings = forecast::weekRatings(store, week->week);
    ReportTable table{{},
                      {{QStringLiteral("Game"), Align::Centre, 7},
                       {QStringLiteral("Away"), Align::Left, 18},
                       {QStringLiteral("Home"), Align::Left, 18},
                       {QStringLiteral("Predicted"), Align::Centre, 11},
                       {QStringLiteral("Rating"), Align::Centre, 9},
                       {QStringLiteral("Margin"), Align::Left, 28},
                       {QStringLiteral("Chance"), Align::Right, 9}},
                      {}};
    for (int game = 1; game <= week->games && !common::isNoGame(week->away(game)); ++game) {
        const QString& away = week->away(game);
        const QString& home = week->home(game);
        const auto [awayPredicted, homePredicted] = matchup::predictedTexts(store.team(away), store.team(home));
        const forecast::ForecastTexts rated = forecast::forecastTexts(ratings.forecast(away, home), away, home);
        table.rows.push_back({QString::number(game), away, home, scores(awayPredicted, homePredicted),
                              scores(rated.away, rated.home), rated.margin, rated.chance});
    }
    if (table.rows.empty())
        return {
            {QStringLiteral("Week %1").arg(week->week), QStringLiteral("No games are scheduled this week."), {}, {}}};
    const QString note =
        QStringLiteral("Scores are away - home. Predicted: the Prediction tab's formula over the season totals. "
                       "Rating: the rating forecast from the results before week %1 and last season's final "
                       "ratings; Margin names the favoured team, Chance is its chance of winning.")
            .arg(week->week);
    return {{QStringLiteral("Week %1").arg(week->week), note, {table}, {}}};
}

} // namespace tv::shell
