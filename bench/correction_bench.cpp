// A correction and a take-back measured beside one posting, on files holding a full season
// of stored games, run alternately in the same loop so that all three meet the same disk.
// Goal: a correction costs at most 2.5 times a posting. And a correction as the list saves it
// on half a season and on a full one: where the rule allows, it does not grow with the games.

#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "data/stored_game.h"
#include "entry/correction.h"
#include "entry/correction_commit.h"
#include "entry/posting.h"
#include "entry_test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <random>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace tv;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// `weeks` weeks of fifteen games as the schedule has them, every team in each week once.
void postWeeks(data::SeasonStore& store, int weeks = 17)
{
    std::mt19937 random(1997);
    QStringList teams = store.teamNames();
    store.inTransaction([&] {
        for (int week = 1; week <= weeks; ++week) {
            std::shuffle(teams.begin(), teams.end(), random);
            std::vector<data::WeekSlot> slots;
            for (int game = 1; game <= 15; ++game) {
                slots.push_back({2 * game - 1, teams[2 * game - 2]});
                slots.push_back({2 * game, teams[2 * game - 1]});
                entry::postGame(store, {week, teams[2 * game - 2], teams[2 * game - 1],
                                        entry::test::generatedBox(week, game), game});
            }
            store.saveWeekSlots(week, slots);
        }
    });
}

data::PostedGame middleGame(const data::SeasonStore& store)
{
    const auto games = store.postedGames();
    return games[games.size() / 2];
}

void BM_CorrectionBesidePosting(benchmark::State& state)
{
    QTemporaryDir folder;
    data::SeasonStore store(folder.path());
    postWeeks(store);

    double correction = 0;
    double posting = 0;
    double takeBack = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        // The middle game is corrected, taken back and posted again, so that every round
        // meets a full season: seventeen games a team.
        const data::PostedGame middle = middleGame(store);
        const entry::GameToPost again{middle.score.week, middle.score.away, middle.score.home,
                                      entry::test::generatedBox(7, 7), middle.entry->game};
        const auto start = Clock::now();
        entry::correctGame(store, middle.scoresRow, entry::test::generatedBox(static_cast<int>(rounds % 40), 3));
        const auto correctedAt = Clock::now();
        entry::takeBackGame(store, middle.scoresRow);
        const auto takenBackAt = Clock::now();
        entry::postGame(store, again);
        const auto postedAt = Clock::now();

        correction += seconds(start, correctedAt);
        takeBack += seconds(correctedAt, takenBackAt);
        posting += seconds(takenBackAt, postedAt);
        state.SetIterationTime(seconds(start, correctedAt));
        ++rounds;
    }
    const auto perRound = [rounds](double total) { return total / static_cast<double>(rounds) * 1e3; };
    state.counters["correction_ms"] = perRound(correction);
    state.counters["posting_ms"] = perRound(posting);
    state.counters["take_back_ms"] = perRound(takeBack);
    state.counters["correction_to_posting"] = correction / posting;
    state.counters["take_back_to_posting"] = takeBack / posting;
}
BENCHMARK(BM_CorrectionBesidePosting)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// A season of stored games with its bookmark, whose last posted game is corrected back and forth.
struct CorrectedSeason {
    explicit CorrectedSeason(int weeks)
    {
        postWeeks(store, weeks);
        bookmark.write({weeks + 1, 1});
        last = store.postedGames().back().scoresRow;
    }

    // The last game, so that the rule itself rewrites no later entry: what grows with the
    // season is work the rule does not ask for.
    double correct(std::int64_t round)
    {
        const entry::BoxScore box = entry::test::generatedBox(static_cast<int>(round % 2), 3);
        const auto start = Clock::now();
        const entry::CorrectionOutcome outcome = entry::commitCorrection(store, bookmark, QStringLiteral("%1"),
                                                                         [&] { entry::correctGame(store, last, box); });
        const auto done = Clock::now();
        saved = saved && outcome.saved && outcome.messages.empty();
        return seconds(start, done);
    }

    QTemporaryDir folder;
    data::SeasonStore store{folder.path()};
    data::BookmarkFile bookmark{QDir(folder.path()).filePath(data::BookmarkFile::kFileName)};
    std::int64_t last = 0;
    bool saved = true;
};

void BM_CorrectionOnHalfAndFullSeason(benchmark::State& state)
{
    CorrectedSeason half(8);
    CorrectedSeason full(17);
    double halfSeconds = 0;
    double fullSeconds = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        halfSeconds += half.correct(rounds);
        const double fullSecondsNow = full.correct(rounds);
        fullSeconds += fullSecondsNow;
        state.SetIterationTime(fullSecondsNow);
        ++rounds;
    }
    if (!half.saved || !full.saved)
        state.SkipWithError("a correction was not saved");
    const auto perRound = [rounds](double total) { return total / static_cast<double>(rounds) * 1e3; };
    state.counters["half_season_ms"] = perRound(halfSeconds);
    state.counters["full_season_ms"] = perRound(fullSeconds);
    state.counters["full_to_half"] = fullSeconds / halfSeconds;
}
BENCHMARK(BM_CorrectionOnHalfAndFullSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
