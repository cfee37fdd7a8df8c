// The season outlook from the midpoint of a season: 20,000 simulated seasons. Goal: under
// 100 ms on one core, for the 1997 league's real season and for a 32-team league of eight
// divisions playing 256 games.
#include "common/league_layout.h"
#include "outlook/season_outlook.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// The 1997 season of bench/data: weeks 1 to 8 posted, weeks 9 to 17 left to play.
tv::outlook::OutlookSeason season1997()
{
    tv::outlook::OutlookSeason season;
    for (const tv::common::LayoutTeam& team : tv::common::leagueLayout(tv::common::League::Y1997).teams)
        season.teams.push_back({team.name, team.division});
    season.format = *tv::outlook::playoffFormat(QStringLiteral("1997"));
    QFile file(QStringLiteral(TV_SEASON_CSV));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return season;
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        if (fields.size() < 6)
            continue;
        const int week = fields[0].toInt();
        if (week <= 8)
            season.posted.push_back({week, fields[2], fields[3], fields[4].toLongLong(), fields[5].toLongLong()});
        else
            season.remaining.push_back({fields[2], fields[3]});
    }
    return season;
}

// Thirty-two teams in eight divisions of four, sixteen games a week for sixteen weeks, each
// pairing rotated round the league; weeks 1 to 8 posted.
tv::outlook::OutlookSeason season32()
{
    tv::outlook::OutlookSeason season;
    const QStringList divisions = {"AFC East", "AFC North", "AFC South", "AFC West",
                                   "NFC East", "NFC North", "NFC South", "NFC West"};
    QStringList teams;
    for (int t = 0; t < 32; ++t) {
        teams << QStringLiteral("Team %1").arg(t);
        season.teams.push_back({teams.back(), divisions[t / 4]});
        season.carried.insert(teams.back(), (t * 7) % 11 - 5);
    }
    season.format = *tv::outlook::playoffFormat(QStringLiteral("current"));
    for (int week = 1; week <= 16; ++week) {
        for (int game = 0; game < 16; ++game) {
            const int away = (game + week) % 32;
            const int home = (31 - game + week) % 32;
            if (week <= 8)
                season.posted.push_back(
                    {week, teams[away], teams[home], (away * 3 + week) % 35, (home * 5 + week) % 38});
            else
                season.remaining.push_back({teams[away], teams[home]});
        }
    }
    return season;
}

void run(benchmark::State& state, const tv::outlook::OutlookSeason& season)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tv::outlook::simulateOutlook(season));
    state.counters["left"] = static_cast<double>(season.remaining.size());
}

void BM_Outlook1997Midpoint(benchmark::State& state)
{
    run(state, season1997());
}
BENCHMARK(BM_Outlook1997Midpoint)->Unit(benchmark::kMillisecond);

void BM_Outlook32TeamsMidpoint(benchmark::State& state)
{
    run(state, season32());
}
BENCHMARK(BM_Outlook32TeamsMidpoint)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
