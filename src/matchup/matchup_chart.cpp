/*
 * Draws one measure as two bars, away and home, on an axis scaled to fit them. setValues stores
 * the values and draws them only if the chart exists; otherwise the first showEvent builds it and
 * draws what was stored. The view pointer doubles as the "already built" mark, so apply() must run
 * only once it is set and values are stored.
 */
#include "matchup/matchup_chart.h"

#include "common/placement.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tv::matchup {
namespace {

// An axis has one tick more than it has intervals, hence the + 1 where the tick count is set.
constexpr int kTickIntervals = 5;

// The smallest round number times a power of ten that is at least `value` (> 0): an axis end
// whose five intervals read as round numbers too.
double niceCeiling(double value)
{
    // The power of ten is the value's own magnitude: 27.6 gives 10, and the first fitting step is
    // 3.0, so the end is 30 with ticks 6 apart. Above 8 times the power the result is the next
    // power: 8.28 gives 10.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double round : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
        if (round * power >= value)
            return round * power;
    }
    return 10 * power;
}

// Room above (or below) the bars for their value labels.
double axisEnd(double value)
{
    // Zero is returned early because its logarithm is not finite. The sign is put back after
    // rounding the size, so -2.4 becomes -2.76 and then -3, away from zero.
    return value == 0 ? 0 : std::copysign(niceCeiling(std::abs(value) * 1.15), value);
}

} // namespace

MatchupChart::MatchupChart(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(ui::twipsSize(3000, 2400));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::twips(60), ui::twips(60), ui::twips(60), ui::twips(60));
}

void MatchupChart::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (!m_view)
        build();
}

void MatchupChart::build()
{
    m_away = new QBarSet(QStringLiteral("away"));
    m_away->setColor(QColor(255, 0, 0));
    m_home = new QBarSet(QStringLiteral("home"));
    m_home->setColor(QColor(0, 192, 0));
    for (QBarSet* set : {m_away, m_home})
        set->setLabelColor(Qt::black);
    auto* series = new QBarSeries;
    series->append(m_away);
    series->append(m_home);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsPrecision(4);

    m_chart = new QChart;
    m_chart->addSeries(series);
    // Each axis is added to the chart before the series is attached to it, as Qt Charts requires.
    // The single blank category places both bars side by side.
    auto* categories = new QBarCategoryAxis;
    categories->append(QStringLiteral(" "));
    m_chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    m_axis = new QValueAxis;
    m_axis->setRange(0, 1);
    m_axis->setTickCount(kTickIntervals + 1);
    m_axis->setLabelFormat(QStringLiteral("%g"));
    m_chart->addAxis(m_axis, Qt::AlignLeft);
    series->attachAxis(m_axis);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setBackgroundRoundness(0);

    // The view takes ownership of the chart, which already owns the series and axes added to it.
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("MSChart1"));
    layout()->addWidget(m_view);
    if (m_drawn)
        apply();
}

void MatchupChart::setValues(const QString& measure, double away, double home)
{
    // Replaces what was stored before, so a chart built later shows the latest measure only.
    m_drawn = Drawn{measure, away, home};
    if (m_view)
        apply();
}

void MatchupChart::apply()
{
    const Drawn& drawn = *m_drawn;
    m_chart->setTitle(drawn.measure);
    // The chart stays empty until the first measure is drawn.
    if (m_away->count() == 0) {
        m_away->append(drawn.away);
        m_home->append(drawn.home);
    } else {
        m_away->replace(0, drawn.away);
        m_home->replace(0, drawn.home);
    }
    // Including 0 keeps the base line in view: values 20 and 24 give an axis of 0 to 30, and -2.4
    // with 1 gives -3 to 1.5. If both values are 0 the ends meet, and the range falls back to 0 to
    // 1.
    const double low = axisEnd(std::min({0.0, drawn.away, drawn.home}));
    const double high = axisEnd(std::max({0.0, drawn.away, drawn.home}));
    // One range change: each lays the axis out anew.
    if (low != m_axis->min() || high != m_axis->max())
        m_axis->setRange(low, high > low ? high : 1);
}

} // namespace tv::matchup
