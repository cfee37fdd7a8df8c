#pragma once

#include <QFrame>

#include <optional>

class QBarSet;
class QChart;
class QChartView;
class QValueAxis;

namespace tv::matchup {

// The panel holding the chart of one measure for both teams: one category, the away team's
// value in red and the home team's in green. The chart itself is built the first time the
// panel is seen, so that opening the screen does not wait for it.
class MatchupChart final : public QFrame {
public:
    explicit MatchupChart(QWidget* parent = nullptr);

    void setValues(const QString& measure, double away, double home);
    // Null until the chart has been built.
    QChartView* view() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Drawn {
        QString measure;
        double away = 0;
        double home = 0;
    };
    void build();
    void apply();

    std::optional<Drawn> m_drawn;
    QChartView* m_view = nullptr;
    QChart* m_chart = nullptr;
    QBarSet* m_away = nullptr;
    QBarSet* m_home = nullptr;
    QValueAxis* m_axis = nullptr;
};

} // namespace tv::matchup
