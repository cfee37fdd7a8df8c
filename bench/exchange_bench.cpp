// The results import measured beside its anchor, the same 240 games keyed in one by one
// through Enter Statistics' session (240 durable commits), both on fresh copies of the same
// files; and the export of a season whose files hold twenty past seasons.

#include "data/bookmark_file.h"
#include "data/file_replacement.h"
#include "data/season_store.h"
#include "entry/posting.h"
#include "exchange/data_actions.h"
#include "exchange/season_export.h"
#include "exchange_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace tv;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Answers yes to whatever the schedule import asks, so the set-up of both benchmarks runs
// unattended.
const exchange::Confirm kYes = [](const QString&, bool) { return true; };

// Pristine files to start each run from, and the live copy a run works on.
class SeasonFiles {
public:
    QString pristine() const { return m_pristine.path(); }
    QString live() const { return m_live.path(); }
    data::BookmarkFile bookmark() const
    {
        return data::BookmarkFile(QDir(live()).filePath(data::BookmarkFile::kFileName));
    }

    // Puts the live folder back to the pristine state and opens a new store on it. QFile::copy
    // never overwrites an existing file, so each live file has to be removed first; otherwise a
    // run would carry on with the games the run before it posted. The folders go with this object,
    // so it must outlive the store, as it does in both benchmarks by being declared first.
    std::unique_ptr<data::SeasonStore> fresh() const
    {
        for (const QString& name : data::seasonFileNames()) {
            QFile::remove(QDir(live()).filePath(name));
            QFile::copy(QDir(pristine()).filePath(name), QDir(live()).filePath(name));
        }
        return std::make_unique<data::SeasonStore>(live());
    }

private:
    QTemporaryDir m_pristine;
    QTemporaryDir m_live;
};

// Prepares pristine files holding the schedule and no results, then times the import and the
// keying in turn, each on its own fresh copy. Only the import is the benchmark's reported time;
// the keying appears in the counters alone.
void BM_ImportResultsBesideKeyingThemIn(benchmark::State& state)
{
    // The inner scope below ends the store on the pristine files before the first copy of them is
    // taken.
    SeasonFiles files;
    {
        data::SeasonStore store(files.pristine());
        const data::BookmarkFile bookmark(QDir(files.pristine()).filePath(data::BookmarkFile::kFileName));
        bookmark.write({1, 1});
        if (exchange::importScheduleFile(store, bookmark, exchange::test::season1997Path(), kYes).status !=
            exchange::ActionResult::Status::Done) {
            state.SkipWithError("the 1997 schedule could not be imported");
            return;
        }
    }
    QTemporaryDir scratch;
    const QString results = scratch.filePath(QStringLiteral("results.csv"));
    exchange::test::writeFile(results, exchange::test::results1997());
    const std::vector<exchange::test::Game1997> games = exchange::test::season1997();

    double imported = 0;
    double keyed = 0;
    for (auto _ : state) {
        auto store = files.fresh();
        const data::BookmarkFile bookmark = files.bookmark();
        const auto start = Clock::now();
        const auto result = exchange::importResultsFile(*store, bookmark, results, {}, [](int, int) {});
        const auto done = Clock::now();
        // Checked once the clock has stopped, so the check costs the import nothing, and an import
        // that gave up early ends the benchmark instead of passing for a fast one.
        if (result.status != exchange::ActionResult::Status::Done) {
            state.SkipWithError("the 1997 results could not be imported");
            return;
        }
        // The import has just filled the live files, so the keying needs them replaced to start
        // from the same empty season. The copying lies outside both pairs of clock readings.
        store = files.fresh();
        const auto keyStart = Clock::now();
        exchange::test::keyIn(*store, bookmark, games);
        const auto keyDone = Clock::now();
        state.SetIterationTime(seconds(start, done));
        imported += seconds(start, done);
        keyed += seconds(keyStart, keyDone);
    }
    state.counters["import_ms"] = imported / static_cast<double>(state.iterations()) * 1e3;
    state.counters["keyed_ms"] = keyed / static_cast<double>(state.iterations()) * 1e3;
    // Total over total, not a mean of the rounds' ratios: imports of 1, 2 and 3 s beside keyings
    // of 10, 20 and 30 s give 6 / 60 = 0.1.
    state.counters["ratio_to_keyed"] = imported / keyed;
}
// The iterations are fixed because manual time counts the import alone: a minimum time would take
// no account of the far longer wait for the keying in each round.
BENCHMARK(BM_ImportResultsBesideKeyingThemIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Twenty seasons posted and reset, then this season's schedule and results, as the program's
// reset and posting would leave them.
void BM_ExportWithTwentySeasonsOfHistory(benchmark::State& state)
{
    SeasonFiles files;
    const std::vector<exchange::test::Game1997> games = exchange::test::season1997();
    {
        data::SeasonStore store(files.pristine());
        const data::BookmarkFile bookmark(QDir(files.pristine()).filePath(data::BookmarkFile::kFileName));
        bookmark.write({1, 1});
        exchange::importScheduleFile(store, bookmark, exchange::test::season1997Path(), kYes);
        for (int season = 0; season < 20; ++season) {
            // One transaction holds a season's postings and its reset, so each past season is
            // committed once and not game by game.
            store.inTransaction([&] {
                int index = 0;
                for (const auto& game : games) {
                    // Adding the season to the index gives the same game a different box each
                    // year: game 0 takes box 0 in the first season and box 3 in the fourth. The
                    // game number runs from 1 to 15 and starts over, so index 14 gives 15 and
                    // index 15 gives 1.
                    entry::postGame(store, {game.week, game.away, game.home,
                                            exchange::test::boxOf(game, index + season), index % 15 + 1});
                    ++index;
                }
                // Clears this season's columns, scores and stored games before the next round
                // posts the same games again; without it twenty seasons would pile up as one.
                store.zeroSeasonColumns();
                store.deleteAllScores();
                store.deleteAllStoredGames();
            });
        }
        QTemporaryDir scratch;
        exchange::test::writeFile(scratch.filePath(QStringLiteral("results.csv")), exchange::test::results1997());
        exchange::importResultsFile(store,
                                    data::BookmarkFile(QDir(files.pristine()).filePath(data::BookmarkFile::kFileName)),
                                    scratch.filePath(QStringLiteral("results.csv")), {}, [](int, int) {});
    }
    // One copy serves all iterations, since the loop below only exports and posts nothing.
    auto store = files.fresh();
    QTemporaryDir out;
    for (auto _ : state)
        benchmark::DoNotOptimize(exchange::exportSeason(*store, out.path()));
    // A fixed figure shown beside the measured time; nothing here compares the two.
    state.counters["goal_ms"] = 50;
}
// Ordinary timing is enough here, because the loop holds nothing but the export.
BENCHMARK(BM_ExportWithTwentySeasonsOfHistory)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

BENCHMARK_MAIN();
