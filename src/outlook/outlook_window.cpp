/*
 * Keeps a table and a bar chart of the season's chances in step with the season file. The timer
 * calls refreshIfChanged(), which compares file versions, reads the season and starts the
 * simulation on a worker; when that finishes, display() fills the widgets. A version moves from
 * m_readVersion to m_shownVersion only then, so a change made during the work is noticed at a
 * later poll. A failed read ends in showProblem(), which empties the display and leaves the next
 * poll to try again.
 */
#include "outlook/outlook_window.h"

#include "common/placement.h"
#include "data/season_store.h"
#include "outlook/outlook_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace tv::outlook {
namespace {

constexpr int kPollMilliseconds = 1000;
// Room for thirty-two rows and their bars at once.
constexpr double kWidthTwips = 17400;
constexpr double kHeightTwips = 11700;

} // namespace

OutlookWindow::OutlookWindow(const data::SeasonStore& store, int simulations, QWidget* parent)
    : QWidget(parent), m_store(store), m_simulations(simulations)
{
    setObjectName(QStringLiteral("OutlookWindow"));
    setWindowTitle(QStringLiteral("Season Outlook"));
    m_asOf = new QLabel(this);
    m_asOf->setObjectName(QStringLiteral("OutlookAsOf"));
    m_asOf->setWordWrap(true);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("OutlookTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Chance of a playoff place"));
    m_chart->legend()->hide();
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("OutlookChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(m_table);
    split->addWidget(m_chartView);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    // These are relative weights, which the splitter scales to its real width.
    split->setSizes({55, 45});
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_asOf);
    layout->addWidget(split, 1);
    ui::placeCentred(this, kWidthTwips, kHeightTwips);

    connect(&m_working, &QFutureWatcher<StoredOutlook>::finished, this, [this] {
        // The version is set first because display() emits outlookShown(), and a listener may ask
        // isCurrent() at once.
        m_shownVersion = m_readVersion;
        display(m_working.result());
    });
    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMilliseconds);
    connect(m_poll, &QTimer::timeout, this, &OutlookWindow::refreshIfChanged);
    m_poll->start();
    m_asOf->setText(QStringLiteral("Working out the outlook of the season..."));
    // Once the window is up, so that it opens without waiting for the season to be read.
    QTimer::singleShot(0, this, &OutlookWindow::refreshIfChanged);
}

OutlookWindow::~OutlookWindow() = default;

bool OutlookWindow::isCurrent() const
{
    try {
        return !m_working.isRunning() && m_shownVersion == m_store.seasonFileVersion();
    } catch (const std::exception&) {
        return false;
    }
}

void OutlookWindow::refreshIfChanged()
{
    // Giving the watcher a new future now would drop the result of the running one.
    if (m_working.isRunning())
        return;
    try {
        // The version is taken before the season is read. If the file changes in between, the
        // figures carry the older version and a later poll works them out again; the other way
        // round, old figures would pass for current.
        const auto version = m_store.seasonFileVersion();
        if (m_shownVersion == version)
            return;
        const OutlookSeason season = storedSeason(m_store);
        m_readVersion = version;
        // The worker gets its own season and count by value, so it uses neither the window nor its
        // store reference.
        m_working.setFuture(
            QtConcurrent::run([season, simulations = m_simulations] { return outlookOf(season, simulations); }));
    } catch (const std::exception& e) {
        showProblem(QStringLiteral("The season cannot be read: %1").arg(QString::fromUtf8(e.what())));
    }
}

void OutlookWindow::display(const StoredOutlook& stored)
{
    const OutlookTexts texts = outlookTexts(stored.outlook);
    m_asOf->setText(stored.asOf);
    m_table->clear();
    // The columns must exist before their headings are set, since labels beyond the column count
    // are ignored.
    m_table->setColumnCount(static_cast<int>(texts.headings.size()));
    m_table->setHorizontalHeaderLabels(texts.headings);
    m_table->setRowCount(static_cast<int>(texts.rows.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QStringList& cells = texts.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();

    // Top to bottom in the table's order: a horizontal bar chart draws its first category lowest.
    m_chart->removeAllSeries();
    // The chart gives up an axis it removes without deleting it.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    auto* playoffs = new QBarSet(QStringLiteral("Playoffs"));
    QStringList teams;
    // Bars and names are matched by position, so both are filled in this one backward pass. A
    // share of 0.25 becomes 25 on the axis from 0 to 100.
    for (auto team = stored.outlook.teams.rbegin(); team != stored.outlook.teams.rend(); ++team) {
        *playoffs << 100 * team->playoffs.share;
        teams << team->team;
    }
    auto* series = new QHorizontalBarSeries;
    series->append(playoffs);
    series->setBarWidth(0.7);
    m_chart->addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(teams);
    QFont small = names->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    names->setLabelsFont(small);
    m_chart->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%.0f%%"));
    // Six ticks over 0 to 100 fall on every 20 percent.
    percent->setTickCount(6);
    m_chart->addAxis(percent, Qt::AlignBottom);
    series->attachAxis(percent);
    // Sent last, so that listeners find the table and the chart filled.
    Q_EMIT outlookShown();
}

void OutlookWindow::showProblem(const QString& problem)
{
    m_asOf->setText(problem);
    m_table->setRowCount(0);
    m_chart->removeAllSeries();
    // Without this, a file that fails once and then returns at the version last shown would match
    // it, and the problem text would stay.
    m_shownVersion.reset();
}

} // namespace tv::outlook
