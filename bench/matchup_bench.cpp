// One matchup step on a full season of data, beside the 60 Hz frame it must stay far below.
#include "common/desktop.h"
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "forecast/season_forecast.h"
#include "matchup/matchup_figures.h"
#include "matchup/matchup_screen.h"
#include "plain_twin.h"
#include "season_totals.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <array>
#include <chrono>
#include <list>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWeek = 12;

// Answers every message at once, so that a run never waits for a person.
class SilentMessenger final : public tv::ui::Messenger {
public:
    tv::ui::MessageAnswer show(const tv::ui::Message&, QWidget*) override { return tv::ui::MessageAnswer::Ok; }
};

class NoDesktop final : public tv::ui::Desktop {
public:
    bool openUrl(const QUrl&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return true; }
};

// A season of the league posted up to week 12, whose games of week 12 (a full week of the
// league's layout) are scheduled.
struct Season {
    QTemporaryDir folder;
    tv::data::SeasonStore store;
    tv::data::BookmarkFile bookmark{QDir(folder.path()).filePath(tv::data::BookmarkFile::kFileName)};
    SilentMessenger messenger;
    NoDesktop desktop;
    // Serves every opening, as the main window's does.
    tv::forecast::WeekForecaster forecaster;

    explicit Season(tv::common::League league = tv::common::League::Y1997) : store(folder.path(), league)
    {
        tv::test::postSeason(store, kWeek - 1);
        const QStringList teams = store.teamNames();
        const int games = store.layout().gamesPerWeek;
        std::vector<tv::data::WeekSlot> slots;
        for (int game = 1; game <= games; ++game) {
            slots.push_back({tv::common::awayOrdinal(game), teams[2 * game - 2]});
            slots.push_back({tv::common::homeOrdinal(game), teams[2 * game - 1]});
        }
        store.saveWeekSlots(kWeek, slots);
        // The scores log and last season's ratings the rating forecast is fitted to.
        std::vector<tv::data::CarriedRating> carried;
        for (int t = 0; t < teams.size(); ++t)
            carried.push_back({teams[t], static_cast<double>(t % 9) - 4});
        store.storeCarriedRatings(carried);
        const int count = static_cast<int>(teams.size());
        store.inTransaction([&] {
            for (int week = 1; week < kWeek; ++week) {
                for (int game = 0; game < games; ++game) {
                    const int away = (game + week) % count;
                    const int home = (count - 1 - game + week) % count;
                    store.appendScore({week, teams[away], (away * 3 + week) % 35, teams[home], (home * 5 + week) % 38});
                }
            }
        });
        bookmark.write({kWeek, 1});
    }

    std::unique_ptr<tv::matchup::MatchupScreen> openScreen() { return openScreen(forecaster); }

    std::unique_ptr<tv::matchup::MatchupScreen> openScreen(tv::forecast::WeekForecaster& forecast)
    {
        auto screen = std::make_unique<tv::matchup::MatchupScreen>(store, bookmark, messenger, desktop, forecast);
        screen->open();
        // The size the screen has maximised in the main window at its designed size.
        screen->resize(622, 350);
        return screen;
    }
};

Season* g_season = nullptr;
Season* g_currentSeason = nullptr;

void reportFrameShare(benchmark::State& state, double seconds)
{
    state.counters["share_of_60Hz_frame"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}

// Steps ">" and "<" in turn: each runs the whole matchup routine (both teams' rows and
// history read, every figure worked out, the three tabs filled) and draws yards per play.
void stepBackAndForth(benchmark::State& state, tv::matchup::MatchupScreen& screen, bool paint)
{
    auto* next = screen.findChild<QPushButton*>("SSCommand2");
    auto* previous = screen.findChild<QPushButton*>("SSCommand1");
    double seconds = 0;
    bool forward = true;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        (forward ? next : previous)->click();
        if (paint)
            QApplication::processEvents();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        forward = !forward;
    }
    reportFrameShare(state, seconds);
}

void BM_MatchupStep(benchmark::State& state)
{
    auto screen = g_season->openScreen();
    stepBackAndForth(state, *screen, false);
}
BENCHMARK(BM_MatchupStep)->Unit(benchmark::kMicrosecond);

// The same step with the screen shown and repainted, on the Overview tab and on the graph tab.
void BM_MatchupStepPainted(benchmark::State& state)
{
    auto screen = g_season->openScreen();
    screen->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(static_cast<int>(state.range(0)));
    screen->show();
    QApplication::processEvents();
    stepBackAndForth(state, *screen, true);
}
BENCHMARK(BM_MatchupStepPainted)->ArgName("tab")->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// Only the reads and the figures, without widgets.
// The same steps in a season of the current league (32 teams, sixteen games a week), timed in
// turn with the 1997 season's: goal at most 1.05 times its time.
void BM_MatchupStepCurrentBeside1997(benchmark::State& state)
{
    auto y1997 = g_season->openScreen();
    auto current = g_currentSeason->openScreen();
    std::array<double, 2> seconds{};
    bool forward = true;
    for (auto _ : state) {
        for (std::size_t i = 0; i < 2; ++i) {
            tv::matchup::MatchupScreen& screen = i == 0 ? *y1997 : *current;
            auto* button = screen.findChild<QPushButton*>(forward ? "SSCommand2" : "SSCommand1");
            const auto begin = std::chrono::steady_clock::now();
            button->click();
            seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
        forward = !forward;
    }
    state.counters["current_over_1997"] = seconds[1] / seconds[0];
}
BENCHMARK(BM_MatchupStepCurrentBeside1997)->Unit(benchmark::kMicrosecond);

void BM_MatchupFigures(benchmark::State& state)
{
    const QStringList teams = g_season->store.teamNames();
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto figures = tv::matchup::matchupFigures(tv::matchup::readMatchupTeams(g_season->store, teams[0], teams[1]));
        benchmark::DoNotOptimize(figures);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    reportFrameShare(state, seconds);
}
BENCHMARK(BM_MatchupFigures)->Unit(benchmark::kMicrosecond);

// Only the rating forecast of one game: the reads of the scores log and the carried ratings, and the fit.
void BM_RatingForecast(benchmark::State& state)
{
    const QStringList teams = g_season->store.teamNames();
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        tv::forecast::WeekForecaster forecaster; // a new one each time: the ratings fitted anew
        auto texts = forecaster.texts(g_season->store, kWeek, teams[0], teams[1]);
        benchmark::DoNotOptimize(texts);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    reportFrameShare(state, seconds);
}
BENCHMARK(BM_RatingForecast)->Unit(benchmark::kMicrosecond);

// Creating the screen and running its opening steps, then showing it once.
void BM_OpenScreen(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto screen = g_season->openScreen();
        screen->show();
        QApplication::processEvents();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    reportFrameShare(state, seconds);
}
BENCHMARK(BM_OpenScreen)->Unit(benchmark::kMicrosecond);

// The opening beside the same widgets plain, alternately (goal: at most 1.25 times).
void BM_OpenScreenBesidePlain(benchmark::State& state)
{
    tv::bench::openingBesidePlain(state, [] { return std::unique_ptr<QWidget>(g_season->openScreen()); });
}
BENCHMARK(BM_OpenScreenBesidePlain)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first opening after the season file has changed: the forecast is fitted anew, from the
// scores log and the carried ratings, as after every Save.
void BM_OpenScreenRefittedBesidePlain(benchmark::State& state)
{
    std::list<tv::forecast::WeekForecaster> forecasters; // each outlives the screen it serves
    tv::bench::openingBesidePlain(
        state, [&] { return std::unique_ptr<QWidget>(g_season->openScreen(forecasters.emplace_back())); });
}
BENCHMARK(BM_OpenScreenRefittedBesidePlain)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Season season;
    g_season = &season;
    Season current(tv::common::League::Current);
    g_currentSeason = &current;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
