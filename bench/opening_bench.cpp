// Opening the data with its checks on the files of twenty seasons, beside the bare opening
// that the checks add to. The goal: the checks after the first paint cost under 1 ms.

#include "common/slots.h"
#include "data/bookmark_file.h"
#include "data/connection.h"
#include "data/folder_lock.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/storage_access.h"
#include "data/store_checks.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"
#include "shell/season_data.h"
#include "shell/season_status.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

using namespace tv;

constexpr int kSeasons = 20;

// A season's schedule of three games fewer than a full week to a full week of the layout,
// drawn from `random`.
void scheduleSeason(data::SeasonStore& store, std::mt19937& random)
{
    QStringList teams = store.teamNames();
    const int games = store.layout().gamesPerWeek;
    for (int week = 1; week <= store.weekCount(); ++week) {
        std::shuffle(teams.begin(), teams.end(), random);
        std::vector<data::WeekSlot> slots;
        for (int game = 1; game <= games - week % 4; ++game) {
            slots.push_back({common::awayOrdinal(game), teams[2 * game - 2]});
            slots.push_back({common::homeOrdinal(game), teams[2 * game - 1]});
        }
        store.saveWeekSlots(week, slots);
    }
}

// Every game of the schedule posted as Enter Statistics posts it.
void postSeason(data::SeasonStore& store, const data::BookmarkFile& bookmark)
{
    for (;;) {
        entry::EntrySession session(store, bookmark);
        if (session.open().close)
            return;
        for (;;) {
            const auto box = entry::test::generatedBox(session.week(), session.game());
            const auto step = session.save(entry::test::entriesFor(box));
            if (!step.posted)
                throw std::runtime_error("a game of the season could not be posted");
            if (step.close)
                break;
        }
    }
}

// Twenty seasons of the league played and reset in turn, the twentieth left complete. Made
// once a league.
QString twentySeasons(common::League league = common::League::Y1997)
{
    static QTemporaryDir y1997;
    static QTemporaryDir current;
    QTemporaryDir& dir = league == common::League::Current ? current : y1997;
    static bool made[2] = {false, false};
    if (!std::exchange(made[league == common::League::Current], true)) {
        data::SeasonStore store(dir.path(), league);
        const data::BookmarkFile bookmark(QDir(dir.path()).filePath(data::BookmarkFile::kFileName));
        std::mt19937 random(1997);
        for (int season = 1; season <= kSeasons; ++season) {
            if (season > 1)
                maintenance::resetSeason(store, bookmark, [](maintenance::ResetStep) {});
            scheduleSeason(store, random);
            postSeason(store, bookmark);
        }
    }
    return dir.path();
}

void attachHistory(SQLite::Database& db, const QString& folder)
{
    SQLite::Statement attach(db, "ATTACH DATABASE ? AS hist");
    attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
    attach.exec();
}

std::unique_ptr<SQLite::Database> bareConnection(const QString& folder)
{
    auto db = std::make_unique<SQLite::Database>(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(),
                                                 SQLite::OPEN_READWRITE);
    attachHistory(*db, folder);
    return db;
}

// The files connected as the program connects them, which the checks then run on.
std::unique_ptr<SQLite::Database> programConnection(const QString& folder)
{
    auto db = data::openConnection(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(),
                                   SQLite::OPEN_READWRITE);
    attachHistory(*db, folder);
    return db;
}

// The store as the program opens it: the checks included.
void BM_OpeningWithChecks(benchmark::State& state)
{
    const QString folder = twentySeasons();
    for (auto _ : state) {
        data::SeasonStore store(folder);
        benchmark::DoNotOptimize(store.writeRefusal());
    }
}
BENCHMARK(BM_OpeningWithChecks)->Unit(benchmark::kMillisecond);

// The anchor: both files opened, attached and their schema checked, and nothing more.
void BM_OpeningWithoutChecks(benchmark::State& state)
{
    const QString folder = twentySeasons();
    for (auto _ : state) {
        auto db = bareConnection(folder);
        benchmark::DoNotOptimize(data::schemaProblem(*db));
    }
}
BENCHMARK(BM_OpeningWithoutChecks)->Unit(benchmark::kMillisecond);

// Each league's twenty seasons given to `timed`, which returns the seconds of what it times;
// never inlined, so that callgrind's --toggle-collect can count each league apart.
using TimedStep = std::function<double(const QString& folder)>;

[[gnu::noinline]] double stepIn1997(const TimedStep& timed)
{
    return timed(twentySeasons(common::League::Y1997));
}

[[gnu::noinline]] double stepInCurrent(const TimedStep& timed)
{
    return timed(twentySeasons(common::League::Current));
}

// `timed` in the current league beside the same in the 1997 league, in the same run, each
// taking the first place in turn: goal at most 1.05 times the 1997 league's time.
void currentBeside1997(benchmark::State& state, const TimedStep& timed)
{
    // Both made before the clock starts.
    twentySeasons(common::League::Y1997);
    twentySeasons(common::League::Current);
    double spent1997 = 0;
    double spentCurrent = 0;
    bool currentFirst = false;
    for (auto _ : state) {
        if (currentFirst)
            spentCurrent += stepInCurrent(timed);
        spent1997 += stepIn1997(timed);
        if (!currentFirst)
            spentCurrent += stepInCurrent(timed);
        currentFirst = !currentFirst;
    }
    const auto perStep = [&](double total) { return total / static_cast<double>(state.iterations()) * 1e3; };
    state.counters["y1997_ms"] = perStep(spent1997);
    state.counters["current_ms"] = perStep(spentCurrent);
    state.counters["current_over_1997"] = spentCurrent / spent1997;
}

template <typename Run> double secondsOf(Run run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the status bar reads before the window first paints.
void readWhatTheWindowShows(const data::SeasonStore& store)
{
    const data::BookmarkFile bookmark(QDir(store.folder()).filePath(data::BookmarkFile::kFileName));
    const std::vector<data::WeekRow> weeks = store.weeks();
    benchmark::DoNotOptimize(shell::seasonStatus(weeks, bookmark.read(), store.scoreCount()));
}

// The whole opening: the store opened and its checks run.
void BM_OpeningCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997(state, [](const QString& folder) {
        return secondsOf([&] {
            data::SeasonStore store(folder);
            benchmark::DoNotOptimize(store.writeRefusal());
        });
    });
}
BENCHMARK(BM_OpeningCurrentBeside1997)->Unit(benchmark::kMillisecond);

// What the user waits for: the opening up to the window's first paint, as the program starts
// (the folder locked, the files opened, what the window shows read), without the checks.
void BM_OpeningToWindowCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997(state, [](const QString& folder) {
        return secondsOf([&] {
            const data::FolderLock lock(folder);
            const shell::SeasonData opened = shell::openSeasonFiles(folder);
            if (!lock.refusal().isEmpty() || !opened.store)
                throw std::runtime_error("the season could not be opened");
            readWhatTheWindowShows(*opened.store);
        });
    });
}
BENCHMARK(BM_OpeningToWindowCurrentBeside1997)->Unit(benchmark::kMillisecond);

// What the program does after the first paint: the checks of the contents and the bookmark
// brought in line, timed alone on files opened as above.
void BM_OpeningChecksCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997(state, [](const QString& folder) {
        shell::SeasonData opened = shell::openSeasonFiles(folder);
        const double seconds = secondsOf([&] { shell::completeOpening(opened); });
        if (!opened.error.isEmpty())
            throw std::runtime_error(opened.error.toStdString());
        return seconds;
    });
}
BENCHMARK(BM_OpeningChecksCurrentBeside1997)->Unit(benchmark::kMillisecond);

// What the checks of damage add: the storage and journals looked at before opening, then the
// structure of both files, the number columns and the season against its scores log, on a
// connection that has read the files before.
void BM_ChecksAlone(benchmark::State& state)
{
    const QString folder = twentySeasons();
    auto db = programConnection(folder);
    const QDir dir(folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(data::readOnlyStorage(folder, {"tv.db", "Teamhist.db", "GTL.tv"}));
        benchmark::DoNotOptimize(data::inspectJournal(dir.filePath(data::SeasonStore::kSeasonFile)));
        benchmark::DoNotOptimize(data::inspectJournal(dir.filePath(data::SeasonStore::kHistoryFile)));
        const QStringList damage = data::damageFound(*db);
        if (!damage.isEmpty())
            state.SkipWithError(damage.join("; ").toStdString().c_str());
    }
}
BENCHMARK(BM_ChecksAlone)->Unit(benchmark::kMillisecond);

// Every check after the first paint (objects the program does not make, damage, the files
// made ready for saving), on files just opened as the program opens them: nothing of them read
// beyond their schema. The goal: under 1 ms.
void BM_ChecksAfterTheFirstPaint(benchmark::State& state)
{
    const QString folder = twentySeasons();
    for (auto _ : state) {
        const data::SeasonStore store(folder);
        state.SetIterationTime(secondsOf([&] { store.completeOpeningChecks(); }));
        if (!store.writeRefusal().isEmpty())
            state.SkipWithError(store.writeRefusal().toStdString().c_str());
    }
}
BENCHMARK(BM_ChecksAfterTheFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
