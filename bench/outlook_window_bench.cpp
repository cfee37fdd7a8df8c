// Opening the Season Outlook window beside the same widgets built plainly (a label, a table
// and a chart view in a splitter, set up alike, at the same size): goal at most 1.25 times. The seasons are
// played on a worker thread after the window is up; the time until the figures are shown is
// reported beside, with no goal. The season: the 1997 schedule, weeks 1 to 8 posted.
#include "data/bookmark_file.h"
#include "data/season_store.h"
#include "exchange/data_actions.h"
#include "outlook/outlook_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

tv::data::SeasonStore* g_store = nullptr;

void fillSeason(tv::data::SeasonStore& store, const tv::data::BookmarkFile& bookmark)
{
    const QString csv = QStringLiteral(TV_SEASON_CSV);
    tv::exchange::importScheduleFile(store, bookmark, csv, [](const QString&, bool) { return true; });
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    file.readLine();
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(','));
        if (fields.size() >= 6 && fields[0].toInt() <= 8)
            store.appendScore(
                {fields[0].toInt(), fields[2], fields[4].toLongLong(), fields[3], fields[5].toLongLong()});
    }
}

void waitForFigures(const tv::outlook::OutlookWindow& window)
{
    static_cast<void>(QTest::qWaitFor([&] { return window.isCurrent(); }, 60'000));
}

// What follows an opening of the window, before the next one: done after the plain widgets too,
// since a machine busy with it opens the next window more slowly, whatever window it is.
void workOutAnOutlook()
{
    tv::outlook::OutlookWindow window(*g_store);
    window.show();
    waitForFigures(window);
}

template <typename Open, typename After> void timeEach(benchmark::State& state, Open open, After after)
{
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto window = open();
        window->show();
        window->repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        after(*window);
    }
}

void BM_OpenOutlookWindow(benchmark::State& state)
{
    timeEach(
        state, [] { return std::make_unique<tv::outlook::OutlookWindow>(*g_store); },
        // Untimed: the figures worked out and shown before the next opening.
        [](const tv::outlook::OutlookWindow& window) { waitForFigures(window); });
}
BENCHMARK(BM_OpenOutlookWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenSameWidgetsPlain(benchmark::State& state)
{
    timeEach(
        state,
        [] {
            auto window = std::make_unique<QWidget>();
            auto* label = new QLabel(QStringLiteral("Working out the outlook of the season..."), window.get());
            label->setWordWrap(true);
            auto* table = new QTableWidget;
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->verticalHeader()->hide();
            auto* chart = new QChart;
            chart->setTitle(QStringLiteral("Chance of a playoff place"));
            chart->legend()->hide();
            auto* view = new QChartView(chart);
            view->setRenderHint(QPainter::Antialiasing);
            auto* split = new QSplitter(Qt::Horizontal, window.get());
            split->addWidget(table);
            split->addWidget(view);
            split->setStretchFactor(0, 3);
            split->setStretchFactor(1, 2);
            auto* layout = new QVBoxLayout(window.get());
            layout->addWidget(label);
            layout->addWidget(split, 1);
            window->resize(1160, 780);
            return window;
        },
        // Untimed, as after the window's own opening: an outlook worked out and shown.
        [](const QWidget&) { workOutAnOutlook(); });
}
BENCHMARK(BM_OpenSameWidgetsPlain)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening until the figures are in the table and the chart: the seasons played included.
void BM_OutlookWindowFiguresShown(benchmark::State& state)
{
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        tv::outlook::OutlookWindow window(*g_store);
        window.show();
        waitForFigures(window);
        window.repaint();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
}
BENCHMARK(BM_OutlookWindowFiguresShown)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    tv::data::SeasonStore store(folder.path());
    fillSeason(store, tv::data::BookmarkFile(folder.filePath(QLatin1String(tv::data::BookmarkFile::kFileName))));
    g_store = &store;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
