// Opening Enter Statistics and the list of posted games, each beside the same widgets plain,
// run alternately (goal: at most 1.25 times). The list is opened on 240 and on 480 posted
// games: its opening at 480 should cost at most 1.1 times its opening at 240.
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "entry/enter_statistics_screen.h"
#include "entry/posted_games_screen.h"
#include "entry/posting.h"
#include "entry_test_support.h"
#include "plain_twin.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <malloc.h>
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

namespace {

using namespace tv;

class SilentMessenger final : public ui::Messenger {
public:
    ui::MessageAnswer show(const ui::Message&, QWidget*) override
    {
        ++shown;
        return ui::MessageAnswer::Ok;
    }
    int shown = 0;
};

// A season of `weeks` weeks of fifteen games posted, every team in each week once, and the
// next game scheduled in the week after (or the last week of the schedule).
struct Season {
    explicit Season(int weeks)
    {
        std::mt19937 random(1997);
        QStringList teams = store.teamNames();
        store.inTransaction([&] {
            for (int week = 1; week <= weeks; ++week) {
                std::shuffle(teams.begin(), teams.end(), random);
                for (int game = 1; game <= 15; ++game)
                    entry::postGame(store, {week, teams[2 * game - 2], teams[2 * game - 1],
                                            entry::test::generatedBox(week, game), game});
            }
        });
        const int next = std::min(weeks + 1, store.weekCount());
        store.saveWeekSlots(next, {{1, teams[0]}, {2, teams[1]}});
        bookmark.write({next, 1});
    }

    QTemporaryDir folder;
    data::SeasonStore store{folder.path()};
    data::BookmarkFile bookmark{QDir(folder.path()).filePath(data::BookmarkFile::kFileName)};
    SilentMessenger messenger;
};

void BM_OpenEnterStatisticsBesidePlain(benchmark::State& state)
{
    Season season(12);
    bench::openingBesidePlain(state, [&]() -> std::unique_ptr<QWidget> {
        auto screen = std::make_unique<entry::EnterStatisticsScreen>(season.store, season.bookmark, season.messenger);
        screen->open();
        return screen;
    });
    if (season.messenger.shown > 0)
        state.SkipWithError("a message was shown");
}
BENCHMARK(BM_OpenEnterStatisticsBesidePlain)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenPostedGamesBesidePlain(benchmark::State& state)
{
    Season season(static_cast<int>(state.range(0)) / 15);
    bench::openingBesidePlain(state, [&] {
        return std::make_unique<entry::PostedGamesScreen>(season.store, season.bookmark, season.messenger);
    });
    if (season.messenger.shown > 0)
        state.SkipWithError("a message was shown");
}
BENCHMARK(BM_OpenPostedGamesBesidePlain)
    ->ArgName("games")
    ->Arg(240)
    ->Arg(480)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Each opening pays for the memory it frees: with the allocator's fast bins, the cells the
    // plain twins free (an item per cell) are tidied up in whichever opening allocates next, so
    // the list would be charged for its twins' rows.
    mallopt(M_MXFAST, 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
