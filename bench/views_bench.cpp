// Opening the Standings window and one step of Weekly Scores, each beside the 16.7 ms of a
// 60 Hz frame (goal: at most 2 ms). Both run on real files of a season in progress. A window
// of six empty table widgets of the standings' shape shows how much of the opening is the
// grids' own construction in Qt. The screens whose widgets follow the league (Standings' grids,
// Schedule Entry's boxes, Weekly Scores' games) also open in a current season beside a 1997 one.
#include "common/messenger.h"
#include "common/slots.h"
#include "data/season_store.h"
#include "maintenance/schedule_entry_screen.h"
#include "plain_twin.h"
#include "views/standings_screen.h"
#include "views/weekly_scores_screen.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

tv::data::SeasonStore* g_store = nullptr;
tv::data::SeasonStore* g_currentStore = nullptr;

// Neither benchmark expects a message; one would only be counted.
class CountingMessenger final : public tv::ui::Messenger {
public:
    tv::ui::MessageAnswer show(const tv::ui::Message&, QWidget*) override
    {
        ++shown;
        return tv::ui::MessageAnswer::Ok;
    }
    int shown = 0;
};

void fillSeason(tv::data::SeasonStore& store)
{
    const QStringList teams = store.teamNames();
    int i = 0;
    for (const QString& name : teams) {
        tv::data::TeamRow row = *store.team(name);
        row.season = {i % 7, (3 * i) % 5, 0};
        row.perc =
            row.season.games() ? static_cast<double>(row.season.wins) / static_cast<double>(row.season.games()) : 0;
        row.pointsFor = 17 * row.season.wins + i;
        row.pointsAgainst = 14 * row.season.losses;
        store.saveTeam(row);
        ++i;
    }
    const int games = store.layout().gamesPerWeek;
    for (int week = 1; week <= 2; ++week) {
        std::vector<tv::data::WeekSlot> slots;
        for (int game = 0; game < games; ++game) {
            store.appendScore({week, teams[2 * game], 10 + game, teams[2 * game + 1], game});
            slots.push_back({tv::common::awayOrdinal(game + 1), teams[2 * game]});
            slots.push_back({tv::common::homeOrdinal(game + 1), teams[2 * game + 1]});
        }
        store.saveWeekSlots(week, slots);
    }
}

// Times `run` alone in each iteration (what it returns is destroyed after the clock stops) and
// reports the mean as a share of a 60 Hz frame.
template <typename Run> void timeEach(benchmark::State& state, const CountingMessenger& messenger, Run run)
{
    double total = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        [[maybe_unused]] const auto kept = run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["share_of_60hz_frame"] = total / static_cast<double>(state.iterations()) / kFrameSeconds;
    if (messenger.shown > 0)
        state.SkipWithError("a message was shown");
}

void BM_OpenStandings(benchmark::State& state)
{
    CountingMessenger messenger;
    timeEach(state, messenger, [&] {
        auto screen = std::make_unique<tv::views::StandingsScreen>(*g_store, messenger);
        screen->show();
        screen->repaint();
        return screen;
    });
}
BENCHMARK(BM_OpenStandings)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same opening beside its widgets plain, alternately (goal: at most 1.25 times).
void BM_OpenStandingsBesidePlain(benchmark::State& state)
{
    CountingMessenger messenger;
    tv::bench::openingBesidePlain(state,
                                  [&] { return std::make_unique<tv::views::StandingsScreen>(*g_store, messenger); });
    if (messenger.shown > 0)
        state.SkipWithError("a message was shown");
}
BENCHMARK(BM_OpenStandingsBesidePlain)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenSixEmptyTableWidgets(benchmark::State& state)
{
    const CountingMessenger none;
    timeEach(state, none, [] {
        auto window = std::make_unique<QWidget>();
        for (int i = 0; i < 6; ++i)
            new QTableWidget(6, 7, window.get());
        window->show();
        window->repaint();
        return window;
    });
}
BENCHMARK(BM_OpenSixEmptyTableWidgets)->UseManualTime()->Unit(benchmark::kMillisecond);

// Steps between two weeks of fifteen games: a fresh query, the grid refilled and repainted.
void BM_WeeklyScoresStep(benchmark::State& state)
{
    CountingMessenger messenger;
    tv::views::WeeklyScoresScreen screen(*g_store, messenger);
    screen.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&screen));
    auto* previous = screen.findChild<QPushButton*>(QStringLiteral("SSCommand1"));
    auto* next = screen.findChild<QPushButton*>(QStringLiteral("SSCommand2"));
    bool forward = true;
    timeEach(state, messenger, [&] {
        (forward ? next : previous)->click();
        screen.repaint();
        forward = !forward;
        return forward;
    });
}
BENCHMARK(BM_WeeklyScoresStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// A screen opened in a season of each league, in turn (goal: the current one at most 1.05 times).
template <typename Screen> void currentBeside1997(benchmark::State& state)
{
    CountingMessenger messenger;
    tv::bench::openingCurrentBeside1997(
        state, [&] { return std::make_unique<Screen>(*g_store, messenger); },
        [&] { return std::make_unique<Screen>(*g_currentStore, messenger); });
    if (messenger.shown > 0)
        state.SkipWithError("a message was shown");
}

// Eight grids of four teams beside six of five.
void BM_OpenStandingsCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997<tv::views::StandingsScreen>(state);
}
BENCHMARK(BM_OpenStandingsCurrentBeside1997)->UseManualTime()->Unit(benchmark::kMillisecond);

// Thirty-two team boxes beside thirty.
void BM_OpenScheduleEntryCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997<tv::maintenance::ScheduleEntryScreen>(state);
}
BENCHMARK(BM_OpenScheduleEntryCurrentBeside1997)->UseManualTime()->Unit(benchmark::kMillisecond);

// A week of sixteen games beside fifteen.
void BM_OpenWeeklyScoresCurrentBeside1997(benchmark::State& state)
{
    currentBeside1997<tv::views::WeeklyScoresScreen>(state);
}
BENCHMARK(BM_OpenWeeklyScoresCurrentBeside1997)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    tv::data::SeasonStore store(folder.path());
    fillSeason(store);
    g_store = &store;
    QTemporaryDir currentFolder;
    tv::data::SeasonStore currentStore(currentFolder.path(), tv::common::League::Current);
    fillSeason(currentStore);
    g_currentStore = &currentStore;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
