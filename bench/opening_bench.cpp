// Opening the data with its checks on the files of twenty seasons, beside the bare opening
// that the checks add to. The goal: the checks cost at most 5 ms.

#include "common/slots.h"
#include "data/bookmark_file.h"
#include "data/journal_check.h"
#include "data/schema.h"
#include "data/season_store.h"
#include "data/storage_access.h"
#include "data/store_checks.h"
#include "entry/entry_session.h"
#include "entry_test_support.h"
#include "maintenance/new_season_reset.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>

namespace {

using namespace tv;

constexpr int kSeasons = 20;

// A season's schedule of twelve to fifteen games a week, drawn from `random`.
void scheduleSeason(data::SeasonStore& store, std::mt19937& random)
{
    QStringList teams = store.teamNames();
    for (int week = 1; week <= store.weekCount(); ++week) {
        std::shuffle(teams.begin(), teams.end(), random);
        std::vector<data::WeekSlot> slots;
        for (int game = 1; game <= 15 - week % 4; ++game) {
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

// Twenty seasons played and reset in turn, the twentieth left complete. Made once.
QString twentySeasons()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        data::SeasonStore store(dir.path());
        const data::BookmarkFile bookmark(QDir(dir.path()).filePath(data::BookmarkFile::kFileName));
        std::mt19937 random(1997);
        for (int season = 1; season <= kSeasons; ++season) {
            if (season > 1)
                maintenance::resetSeason(store, bookmark, [](maintenance::ResetStep) {});
            scheduleSeason(store, random);
            postSeason(store, bookmark);
        }
        return true;
    }();
    (void)made;
    return dir.path();
}

std::unique_ptr<SQLite::Database> bareConnection(const QString& folder)
{
    auto db = std::make_unique<SQLite::Database>(QDir(folder).filePath(data::SeasonStore::kSeasonFile).toStdString(),
                                                 SQLite::OPEN_READWRITE);
    SQLite::Statement attach(*db, "ATTACH DATABASE ? AS hist");
    attach.bind(1, QDir(folder).filePath(data::SeasonStore::kHistoryFile).toStdString());
    attach.exec();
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

// What the checks add: the storage and journals looked at before opening, then quick_check of
// both files, the number columns and the season against its scores log.
void BM_ChecksAlone(benchmark::State& state)
{
    const QString folder = twentySeasons();
    auto db = bareConnection(folder);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
