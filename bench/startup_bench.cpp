// Start-up to the main window shown, beside a bare Qt main window in the same program (so the
// same Qt modules are loaded for both): time in-process, and peak memory of a whole process.
#include "common/desktop.h"
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "shell/main_window.h"
#include "shell/season_data.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

QString g_dataFolder;
const char* g_self = nullptr;

void showBareWindow()
{
    QMainWindow window;
    window.resize(624, 430);
    window.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
}

void showMainWindow()
{
    tv::ui::MessageBoxMessenger messenger;
    tv::ui::SystemDesktop desktop;
    tv::shell::SeasonData data = tv::shell::openSeasonData(g_dataFolder);
    const tv::data::BookmarkFile bookmark(QDir(g_dataFolder).filePath(tv::data::BookmarkFile::kFileName));
    QSettings settings(QDir(g_dataFolder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    tv::shell::MainWindow window(*data.store, bookmark, messenger, desktop, settings);
    window.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
}

struct ChildRun {
    double seconds = -1;
    long peakKib = -1;
};

// This program started as a child that shows one window and ends: its wall time from the
// spawn to its end, and its peak resident memory.
ChildRun runChild(const char* mode)
{
    const QByteArray folder = g_dataFolder.toLocal8Bit();
    const char* argv[] = {g_self, mode, folder.constData(), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, g_self, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), usage.ru_maxrss};
}

// Each iteration starts a bare Qt main window and then Tallyvane as fresh processes, so both
// pay for loading the same libraries and starting Qt; the time is Tallyvane's.
void BM_StartupToMainWindowShown(benchmark::State& state)
{
    double bareSeconds = 0;
    double ourSeconds = 0;
    long barePeak = 0;
    long ourPeak = 0;
    for (auto _ : state) {
        const ChildRun bare = runChild("--child=bare");
        const ChildRun ours = runChild("--child=tallyvane");
        if (bare.seconds < 0 || ours.seconds < 0) {
            state.SkipWithError("a child run failed");
            return;
        }
        bareSeconds += bare.seconds;
        ourSeconds += ours.seconds;
        barePeak = std::max(barePeak, bare.peakKib);
        ourPeak = std::max(ourPeak, ours.peakKib);
        state.SetIterationTime(ours.seconds);
    }
    state.counters["bare_ms"] = 1000 * bareSeconds / static_cast<double>(state.iterations());
    state.counters["time_ratio_to_bare"] = ourSeconds / bareSeconds;
    state.counters["bare_peak_kib"] = static_cast<double>(barePeak);
    state.counters["peak_kib"] = static_cast<double>(ourPeak);
    state.counters["memory_ratio_to_bare"] = static_cast<double>(ourPeak) / static_cast<double>(barePeak);
}
BENCHMARK(BM_StartupToMainWindowShown)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_self = argv[0];
    QTemporaryDir data;
    g_dataFolder = data.path();
    const bool child = argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0;
    if (child && argc > 2)
        g_dataFolder = QString::fromLocal8Bit(argv[2]);
    QApplication app(argc, argv);
    if (child) {
        std::strcmp(argv[1], "--child=bare") == 0 ? showBareWindow() : showMainWindow();
        return 0;
    }
    {
        tv::data::SeasonStore created(g_dataFolder);
    }
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
