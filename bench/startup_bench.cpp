// Start-up to the main window's first paint, beside a bare Qt main window with a menu bar, a
// tool bar and a status bar in the same program (so the same Qt modules are loaded for both):
// the wall time of a whole process and its peak memory. Runs on the platform Qt is given
// (offscreen unless a display is set): `xvfb-run -a bench_startup` measures under X.
#include "common/desktop.h"
#include "common/messenger.h"
#include "data/bookmark_file.h"
#include "data/folder_lock.h"
#include "data/season_store.h"
#include "shell/main_window.h"
#include "shell/season_data.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <chrono>
#include <cstdlib>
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

// Ends the process as soon as the window's first paint is done: the window paints while it
// handles its first expose, and an event posted then at high priority comes next, before
// anything the program itself leaves for after the paint.
class EndAfterFirstPaint final : public QObject {
public:
    explicit EndAfterFirstPaint(QWidget& window)
    {
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            std::_Exit(0);
        return QObject::event(event);
    }
};

void showBareWindow()
{
    QMainWindow window;
    for (const char* title : {"&File", "&Menu", "M&aintainance", "&Print", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    for (const char* text : {"One", "Two", "Three", "Four", "Five"})
        tools->addAction(QString::fromLatin1(text));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    window.resize(624, 450);
    EndAfterFirstPaint end(window);
    window.show();
    QApplication::exec();
}

// As the program starts: the folder lock, the files opened, the window shown.
void showMainWindow()
{
    tv::ui::MessageBoxMessenger messenger;
    tv::ui::SystemDesktop desktop;
    const tv::data::FolderLock lock(g_dataFolder);
    tv::shell::SeasonData data = tv::shell::openSeasonFiles(g_dataFolder);
    const tv::data::BookmarkFile bookmark(QDir(g_dataFolder).filePath(tv::data::BookmarkFile::kFileName));
    QSettings settings(QDir(g_dataFolder).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    tv::shell::MainWindow window(*data.store, bookmark, messenger, desktop, settings);
    QObject::connect(&window, &tv::shell::MainWindow::firstPainted, &window, [&] { tv::shell::completeOpening(data); });
    EndAfterFirstPaint end(window);
    window.show();
    QApplication::exec();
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
void BM_StartupToFirstPaint(benchmark::State& state)
{
    state.SetLabel(QGuiApplication::platformName().toStdString());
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
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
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
