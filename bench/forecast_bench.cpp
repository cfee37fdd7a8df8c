// Fitting the ratings of a full season, the work the rating forecast adds to a matchup step.
#include "forecast/rating_forecast.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kTeams = 30;
constexpr int kWeeks = 16;

// Thirty teams, fifteen games a week for sixteen weeks, every pairing rotated round the league.
struct Season {
    QStringList teams;
    std::vector<tv::forecast::Game> games;
    tv::forecast::Ratings carried;

    Season()
    {
        for (int t = 0; t < kTeams; ++t) {
            teams << QStringLiteral("Team %1").arg(t);
            carried.insert(teams.back(), (t * 7) % 11 - 5);
        }
        for (int week = 1; week <= kWeeks; ++week) {
            for (int game = 0; game < kTeams / 2; ++game) {
                const int away = (game + week) % kTeams;
                const int home = (kTeams - 1 - game + week) % kTeams;
                games.push_back({week, teams[away], teams[home], (away * 3 + week) % 35, (home * 5 + week) % 38});
            }
        }
    }
};

// Goal: under 0.2 ms for the 240 games.
void BM_SeasonRatings(benchmark::State& state)
{
    const Season season;
    for (auto _ : state) {
        const tv::forecast::SeasonRatings ratings(season.teams, season.games, season.carried);
        benchmark::DoNotOptimize(ratings.forecast(season.teams[0], season.teams[1]));
    }
    state.counters["games"] = static_cast<double>(season.games.size());
}
BENCHMARK(BM_SeasonRatings)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
